#pragma once

#include "core/prelude.hpp"
#include "data/wallet/money_transaction_info.hpp"

namespace game {

/// Reports the wallet's changes. One of coins is reported only if it says where and why.
class AnalyticsLogMoneyOnChanged final : public Component {
public:
    static void OnMoneyTransaction(const MoneyTransactionInfo& transactionInfo);
    static void LogCoin(const MoneyTransactionInfo& transactionInfo);
    static void LogGem(const MoneyTransactionInfo& transactionInfo);

private:
    void OnStart() override;
};

}  // namespace game
