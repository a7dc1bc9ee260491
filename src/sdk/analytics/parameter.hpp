#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game::sdk {

/// A named value that goes with an event.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const Parameter&) const = default;
};

using Parameters = std::vector<Parameter>;

}  // namespace game::sdk
