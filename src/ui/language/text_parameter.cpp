/*
 * Turns parameters into strings and has fmt put them into the placeholders of a text. A KeyChild
 * is looked up anew at each formatting, so stored parameters follow a change of language.
 */
#include "ui/language/text_parameter.hpp"

#include <fmt/args.h>

#include "ui/language/language_manager.hpp"

namespace game {

std::string KeyChild::ToString() const {
    return LanguageManager::GetTextOrEmpty(group, key);
}

std::string TextParameter::ToString() const {
    const auto* child = std::get_if<KeyChild>(&value);
    return child ? child->ToString() : std::get<std::string>(value);
}

std::string FormatText(const std::string& text, const TextParameters& parameters) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // Numbers are strings by now, so a placeholder with a number format, such as {0:.2f}, makes
    // vformat throw.
    for (const TextParameter& parameter : parameters) arguments.push_back(parameter.ToString());
    return fmt::vformat(text, arguments);
}

}  // namespace game
