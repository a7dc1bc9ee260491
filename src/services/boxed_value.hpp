#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

/// A plain value whose type is known only at run time, or none.
using BoxedValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Values by name, in the order they were written.
using BoxedTable = std::vector<std::pair<std::string, BoxedValue>>;

inline bool IsAbsent(const BoxedValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

inline std::string TypeName(const BoxedValue& value) {
    return std::array{"null", "Boolean", "Int32", "Int64", "Single", "Double", "String"}.at(value.index());
}

}  // namespace game
