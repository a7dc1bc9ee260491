/*
 * Gives static access to both currencies, so callers need not hold an IMoney. Each request picks
 * its currency, directly or through Find, and passes the rest on to that object's Plus or Minus.
 * The transaction event can be posted and listened to from here as well, and a finished
 * transaction's info can be handed to the Notify methods to tell the player.
 */
#pragma once

#include "data/wallet/money.hpp"

namespace game {

/// The player's coins and gems. A request's `tracking` is nothing, a where and a reason, or TrackingParameters.
/// Naming another money than these two throws std::invalid_argument.
class MoneyDI {
public:
    static float Coin() { return Coins().Amount(); }
    static float Gem() { return Gems().Amount(); }
    static void SetDefaultCoin(float amount) { Coins().SetDefaultAmount(amount); }
    static void SetDefaultGem(float amount) { Gems().SetDefaultAmount(amount); }
    static bool IsEnoughCoin(float amount) { return Coins().IsEnough(amount); }
    static bool IsEnoughGem(float amount) { return Gems().IsEnough(amount); }
    // An unsupported type throws here; it doesn't count as having too little.
    static bool IsEnoughMoney(MoneyType type, float amount) { return Find(type, kNotSupported).IsEnough(amount); }

    // The number and types of the `tracking` arguments choose the overload of IMoney::Plus. A
    // braced list can't be deduced for them, so TrackingParameters must be named at the call.
    static auto PlusCoin(float amount, const auto&... tracking) { return Coins().Plus(amount, tracking...); }
    static auto PlusGem(float amount, const auto&... tracking) { return Gems().Plus(amount, tracking...); }
    static auto MinusCoin(float amount, const auto&... tracking) { return Coins().Minus(amount, tracking...); }
    static auto MinusGem(float amount, const auto&... tracking) { return Gems().Minus(amount, tracking...); }

    // An unknown id throws before any amount is touched.
    static auto PlusMoney(const std::string& id, float amount, const auto&... tracking) {
        return Find(id).Plus(amount, tracking...);
    }
    static auto MinusMoney(const std::string& id, float amount, const auto&... tracking) {
        return Find(id).Minus(amount, tracking...);
    }
    static auto PlusMoney(MoneyType type, float amount, const auto&... tracking) {
        return Find(type, "Not code this MoneyType: ").Plus(amount, tracking...);
    }
    static auto MinusMoney(MoneyType type, float amount, const auto&... tracking) {
        return Find(type, "Not code this money: ").Minus(amount, tracking...);
    }

    // These name the event's own functions, so listening here and listening on
    // MoneyTransactionEvent are the same thing.
    static constexpr auto PostOnTransaction = MoneyTransactionEvent::PostOnBoth;
    static constexpr auto RegisterOnTransaction = MoneyTransactionEvent::Register;
    static constexpr auto RegisterPersistentOnTransaction = MoneyTransactionEvent::RegisterPersistent;
    static constexpr auto RemoveOnTransaction = MoneyTransactionEvent::Remove;
    static constexpr auto RemovePersistentOnTransaction = MoneyTransactionEvent::RemovePersistent;

    /// These show the result as a toast.
    static void NotifyCoinTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess);
    static void NotifyGemTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess);
    // Chooses between the two above by the info's moneyType, and logs an error for another type.
    static void NotifyMoneyTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess);

private:
    static constexpr const char* kNotSupported = "Not support this money: ";

    static const IMoney& Coins();
    static const IMoney& Gems();
    static const IMoney& Find(const std::string& id);
    // `refusal` is the start of the message thrown when the type is neither coin nor gem.
    static const IMoney& Find(MoneyType type, const char* refusal);
};

}  // namespace game
