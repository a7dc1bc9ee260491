#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/language/language_group.hpp"

namespace game {

/// A parameter that is itself a localised text.
struct KeyChild {
    std::string key;
    LanguageGroup group = LanguageGroup::UI;

    std::string ToString() const;
};

/// What fills a placeholder such as {0}: a text, a number or a KeyChild.
struct TextParameter {
    std::variant<std::string, KeyChild> value;

    TextParameter(std::string text) : value(std::move(text)) {}
    TextParameter(const char* text) : value(std::string(text)) {}
    TextParameter(KeyChild child) : value(std::move(child)) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    TextParameter(Number number) : value(fmt::to_string(number)) {}

    std::string ToString() const;
};

using TextParameters = std::vector<TextParameter>;

/// Throws if the text has a placeholder that there is no parameter for.
std::string FormatText(const std::string& text, const TextParameters& parameters);

}  // namespace game
