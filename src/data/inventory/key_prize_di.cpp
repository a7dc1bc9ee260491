/*
 * Changes the stored number of keys, then adds the amount to today's history and posts the change.
 * A call for 0 succeeds without any of this.
 */
#include "data/inventory/key_prize_di.hpp"

#include "data/history/user_action_history_di.hpp"
#include "data/store/stored_amount.hpp"

namespace game::KeyPrizeDI {
namespace {

const StoredAmount kKeys{"Key Prize", "key prize"};

void CountAndAnnounce(const char* action, int amount) {
    UserActionHistoryDI::PlusValueToday(action, static_cast<float>(amount));
    EventDispatcher::PostOnBoth(EventID::Inventory::OnKeyPrizeChanged);
}

}  // namespace

bool PlusKey(int amount) {
    if (amount == 0) return true;
    // With 2 keys, adding 2 makes 4. At kFull or above the store is skipped, but the amount is
    // still counted and announced.
    if (GetAmount() < kFull && !kKeys.Add(static_cast<float>(amount))) return false;
    CountAndAnnounce(UserActionLibrary::plus_key_prize, amount);
    return true;
}

bool MinusKey(int amount) {
    if (amount == 0) return true;
    // A negative amount would add keys, so it is refused first.
    if (amount < 0 || GetAmount() < amount || !kKeys.Add(static_cast<float>(-amount))) return false;
    CountAndAnnounce(UserActionLibrary::minus_key_prize, amount);
    return true;
}

int GetAmount() {
    return Truncate(kKeys.Get());
}

}  // namespace game::KeyPrizeDI
