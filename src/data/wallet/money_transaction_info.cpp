/*
 * Turns the wallet's enums into text and handles the where and reason of a transaction. Both are
 * ordinary entries among the tracking parameters, under the two keys below, so there is no second
 * copy to keep in step.
 */
#include "data/wallet/money_transaction_info.hpp"

#include <vector>

namespace game {
namespace {

constexpr const char* kWhere = "where";
constexpr const char* kReason = "reason";

/// The names begin with that of -1.
template <class Enum>
std::string NameOf(Enum value, const std::vector<const char*>& names) {
    const int number = static_cast<int>(value);
    // Coin is 0 and takes index 1. Null is -1, which wraps to the largest size_t, and adding 1
    // brings it to index 0. A number outside the list, such as 7, is written as digits.
    const std::size_t index = static_cast<std::size_t>(number) + 1;
    return index < names.size() ? names[index] : std::to_string(number);
}

// Nothing means that the key is absent; a text that is present but empty is still returned.
std::optional<std::string> Find(const TrackingParameters& parameters, const char* key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

// The names here and below must follow the order of their enum.
std::string ToString(MoneyType type) {
    return NameOf(type, {"Null", "Coin", "Gem"});
}

std::string ToString(MoneyTransactionType type) {
    return NameOf(type, {"Null", "Increase", "Decrease"});
}

std::string ToString(TransactionResult result) {
    return NameOf(result, {"Null", "Success", "NotEnough", "Cancel", "Error"});
}

TrackingParameters ParametersWhereReason::Create(const std::string& where, const std::string& reason) {
    TrackingParameters parameters;
    if (!where.empty()) parameters[kWhere] = where;
    if (!reason.empty()) parameters[kReason] = reason;
    return parameters;
}

std::optional<std::string> MoneyTransactionInfo::where() const {
    return Find(parameters, kWhere);
}

std::optional<std::string> MoneyTransactionInfo::reason() const {
    return Find(parameters, kReason);
}

// Stores an empty text too, which Create would leave out.
void MoneyTransactionInfo::SetWhere(std::string where) {
    parameters[kWhere] = std::move(where);
}

void MoneyTransactionInfo::SetReason(std::string reason) {
    parameters[kReason] = std::move(reason);
}

}  // namespace game
