/*
 * Adds to and spends from a stored amount. Plus and Minus both go through Transact, where
 * ChangeRow checks the request and writes the row. A refusal is reported in the returned info's
 * result, not by an exception of its own.
 */
#include "data/wallet/money.hpp"

#include <cmath>

#include "data/history/user_action_history_di.hpp"

namespace game {

void IMoney_UR::SetDefaultAmount(float amount) const {
    if (!Row().Find()) Row().Add(amount);
}

MoneyTransactionInfo IMoney_UR::Plus(float amount, const TrackingParameters& parameters) const {
    return Transact(MoneyTransactionType::Increase, amount, parameters);
}

MoneyTransactionInfo IMoney_UR::Minus(float amount, const TrackingParameters& parameters) const {
    return Transact(MoneyTransactionType::Decrease, amount, parameters);
}

MoneyTransactionInfo IMoney_UR::Transact(MoneyTransactionType type, float amount,
                                         const TrackingParameters& parameters) const {
    // ChangeRow runs inside this initializer, so the store is already changed when the history and
    // the listeners hear of it.
    const MoneyTransactionInfo info{MoneyType(), type, ChangeRow(type, amount), amount, parameters};
    // A zero amount succeeds without a write, so there is nothing to count or announce.
    if (info.result == TransactionResult::Success && amount != 0) {
        const bool earned = type == MoneyTransactionType::Increase;
        UserActionHistoryDI::PlusValueToday(earned ? uahActionPlusId() : uahActionMinusId(), amount);
        PostOnTransaction(info);
    }
    return info;
}

TransactionResult IMoney_UR::ChangeRow(MoneyTransactionType type, float amount) const {
    const bool spending = type == MoneyTransactionType::Decrease;
    if (amount == 0) return TransactionResult::Success;
    if (!std::isfinite(amount) || (spending && amount < 0)) return TransactionResult::Error;
    // With 30 in store, spending 30 passes, while spending 31 stops here and leaves the row
    // untouched.
    if (spending && !IsEnough(amount)) return TransactionResult::NotEnough;
    return Row().Add(spending ? -amount : amount) ? TransactionResult::Success : TransactionResult::Error;
}

}  // namespace game
