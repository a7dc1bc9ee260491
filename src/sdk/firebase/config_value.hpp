#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game::sdk {

/// A remote value: a text, read as whatever its user expects. A reading that doesn't fit throws std::invalid_argument.
class ConfigValue {
public:
    explicit ConfigValue(std::string text) : m_text(std::move(text)) {}

    const std::string& StringValue() const { return m_text; }
    /// "true" and "false" in any letter case, "1" and "0".
    bool BooleanValue() const;
    std::int64_t LongValue() const;
    /// Always finite.
    double DoubleValue() const;

private:
    std::string m_text;
};

}  // namespace game::sdk
