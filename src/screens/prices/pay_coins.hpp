#pragma once

#include <string>

#include "data/wallet/money_di.hpp"
#include "engine/sound/sound_manager.hpp"

namespace game {

/// Takes the price from the wallet, with the sound of the till or of a refusal.
inline TransactionResult PayCoins(int price, const std::string& where, const std::string& reason) {
    const TransactionResult result = MoneyDI::MinusCoin(static_cast<float>(price), where, reason).result;
    engine::SoundManager::Play(
        {.clip = result == TransactionResult::Success ? "ui/purchase" : "ui/refusal", .group = engine::SoundGroup::Ui});
    return result;
}

}  // namespace game
