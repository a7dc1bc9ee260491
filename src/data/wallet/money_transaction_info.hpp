#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

enum class MoneyType { Null = -1, Coin, Gem };
enum class MoneyTransactionType { Null = -1, Increase, Decrease };
enum class TransactionResult { Null = -1, Success, NotEnough, Cancel, Error };
enum class MoneyEventId { OnTransaction };

std::string ToString(MoneyType type);
std::string ToString(MoneyTransactionType type);
std::string ToString(TransactionResult result);

/// What the analytics are told about a request.
using TrackingParameters = std::map<std::string, std::string>;

namespace ParametersWhereReason {

/// Leaves out an empty text.
TrackingParameters Create(const std::string& where, const std::string& reason);

}  // namespace ParametersWhereReason

/// A request to add or spend money, and what came of it.
struct MoneyTransactionInfo {
    MoneyType moneyType = MoneyType::Null;
    MoneyTransactionType transactionType = MoneyTransactionType::Null;
    TransactionResult result = TransactionResult::Null;
    float amount = 0;
    TrackingParameters parameters;

    std::optional<std::string> where() const;
    std::optional<std::string> reason() const;
    void SetWhere(std::string where);
    void SetReason(std::string reason);
};

}  // namespace game
