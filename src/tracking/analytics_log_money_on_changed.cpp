/*
 * Turns wallet transactions into analytics events. The component registers its handler on start,
 * and each successful transaction is routed by currency to LogCoin or LogGem. Report then picks
 * the plus or the minus event by the transaction's type.
 */
#include "tracking/analytics_log_money_on_changed.hpp"

#include "data/wallet/money_di.hpp"
#include "tracking/analytics_log_event_library.hpp"

namespace game {
namespace {

using MoneyEvent = decltype(AnalyticsLogEventLibrary::PlusCoin);

// An increase of 50 coins calls plus, here PlusCoin, with 50. A type that is neither increase nor
// decrease sends nothing and logs an error, so a new type needs its own line.
void Report(const MoneyTransactionInfo& info, MoneyEvent plus, MoneyEvent minus) {
    if (info.transactionType == MoneyTransactionType::Increase) return plus(info.amount, info.where(), info.reason());
    if (info.transactionType == MoneyTransactionType::Decrease) return minus(info.amount, info.where(), info.reason());
    Log::Error("Chưa code loại transaction type này: " + ToString(info.transactionType));
}

}  // namespace

void AnalyticsLogMoneyOnChanged::OnStart() {
    MoneyDI::RegisterPersistentOnTransaction({this, OnMoneyTransaction});
}

void AnalyticsLogMoneyOnChanged::OnMoneyTransaction(const MoneyTransactionInfo& transactionInfo) {
    if (transactionInfo.result != TransactionResult::Success) return;
    if (transactionInfo.moneyType == MoneyType::Coin) return LogCoin(transactionInfo);
    if (transactionInfo.moneyType == MoneyType::Gem) return LogGem(transactionInfo);
    Log::Error("Chưa code loại money này: " + ToString(transactionInfo.moneyType));
}

void AnalyticsLogMoneyOnChanged::LogCoin(const MoneyTransactionInfo& transactionInfo) {
    // Leaves without a log if either text is absent; LogGem has no such test and passes the
    // absence on.
    if (!transactionInfo.where() || !transactionInfo.reason()) return;
    Report(transactionInfo, AnalyticsLogEventLibrary::PlusCoin, AnalyticsLogEventLibrary::MinusCoin);
}

void AnalyticsLogMoneyOnChanged::LogGem(const MoneyTransactionInfo& transactionInfo) {
    Report(transactionInfo, AnalyticsLogEventLibrary::PlusGem, AnalyticsLogEventLibrary::MinusGem);
}

}  // namespace game
