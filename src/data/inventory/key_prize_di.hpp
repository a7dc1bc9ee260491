#pragma once

/// The keys that open prize chests. A change posts EventID::Inventory::OnKeyPrizeChanged on both dispatchers.
namespace game::KeyPrizeDI {

/// Whoever holds this many gets no more. An addition that passes it is not cut.
inline constexpr int kFull = 3;

/// False only if the store refuses it.
bool PlusKey(int amount);
/// False if there are too few.
bool MinusKey(int amount);
int GetAmount();

}  // namespace game::KeyPrizeDI
