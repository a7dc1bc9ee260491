/*
 * Tells the player by a toast how a transaction ended. The methods for coins and gems differ only
 * in the text for too little money and share Notify for the rest.
 */
#include "data/wallet/money_di.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {
namespace {

void Notify(TransactionResult result, bool notifyWhenSuccess, const char* notEnoughKey) {
    // The texts passed to this are keys in the UI language group, so they must match its entries
    // exactly.
    const auto show = [](const char* key) { ToastMultiple::Show_L(key, LanguageGroup::UI); };
    switch (result) {
        case TransactionResult::Success:
            if (notifyWhenSuccess) show("thanh toan thanh cong");
            return;
        case TransactionResult::NotEnough:
            return show(notEnoughKey);
        case TransactionResult::Cancel:
            return show("giao dich bi huy");
        case TransactionResult::Error:
            return show("da co loi xay ra, thu lai sau");
        // Null ends up here, as in an info whose result was never filled in. It is logged and the
        // player sees nothing.
        default:
            return Log::Error("Chưa code loại MoneyChangeResult này: " + ToString(result));
    }
}

}  // namespace

// The info's moneyType isn't looked at: a gem transaction passed here would be reported as a lack
// of coins.
void MoneyDI::NotifyCoinTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess) {
    Notify(info.result, notifyWhenSuccess, "ban khong du coin");
}

void MoneyDI::NotifyGemTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess) {
    Notify(info.result, notifyWhenSuccess, "ban khong du gem");
}

void MoneyDI::NotifyMoneyTransactionInfo(const MoneyTransactionInfo& info, bool notifyWhenSuccess) {
    if (info.moneyType == MoneyType::Coin) return NotifyCoinTransactionInfo(info, notifyWhenSuccess);
    if (info.moneyType == MoneyType::Gem) return NotifyGemTransactionInfo(info, notifyWhenSuccess);
    Log::Error("Chưa code loại MoneyType này: " + ToString(info.moneyType));
}

}  // namespace game
