/*
 * Reads a remote text as a boolean, a whole number or a floating-point number. Spaces around the
 * value are trimmed first, and whatever is left must fit completely, or the reading throws with
 * the text quoted.
 */
#include "sdk/firebase/config_value.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/strings.hpp"

namespace game::sdk {
namespace {

[[noreturn]] void ThrowNotA(const std::string& kind, const std::string& text) {
    throw std::invalid_argument('"' + text + "\" is not " + kind);
}

template <class Number>
Number Parse(const std::string& text, const char* kind) {
    const std::string_view digits = engine::Trim(text);
    const char* first = digits.data();
    const char* last = first + digits.size();
    Number number{};
    const auto [end, error] = std::from_chars(first, last, number);
    // The end check refuses leftovers: "12abc" stops after 12, and "1.5" read as a whole number
    // stops at the point. Empty text and numbers out of range come back as errors, while "inf" and
    // "nan" do parse as double and are caught by isfinite.
    if (error != std::errc() || end != last || !std::isfinite(number)) ThrowNotA(kind, text);
    return number;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    const std::string word = engine::ToLower(engine::Trim(m_text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    ThrowNotA("true or false", m_text);
}

std::int64_t ConfigValue::LongValue() const {
    return Parse<std::int64_t>(m_text, "a whole number");
}

double ConfigValue::DoubleValue() const {
    return Parse<double>(m_text, "a number");
}

}  // namespace game::sdk
