/*
 * Looks up the component's key in its group, fills in the parameters, applies the chosen capitals
 * and writes the result to the label. The setters store their value first and then go through
 * OnPropertyChanged, which may redraw at once. Capitals follow the locale kept in State<Casing>.
 */
#include "ui/language/element_language.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <locale>

#include "engine/platform/device.hpp"
#include "ui/language/language_manager.hpp"

namespace game {
namespace {

/// The device's rules for letters, in UTF-8, as far as they are installed.
struct Casing {
    std::locale locale = std::locale::classic();

    Casing() {
        // std::locale throws std::runtime_error for a name the system doesn't know, so the names
        // are tried in turn. If both fail, the classic locale stays.
        for (const std::string& name : {State<engine::Device>().language + ".UTF-8", std::string("C.UTF-8")}) {
            try {
                locale = std::locale(name);
                return;
            } catch (const std::runtime_error&) {
                continue;
            }
        }
    }
};

}  // namespace

void ElementLanguage::UpdateText() {
    if (IsDestroyed("Element")) return;
    if (m_key.empty()) return Log::Info("Chưa nhập key cho text này: " + Text());

    std::string text = LanguageManager::GetTextOrEmpty(m_group, m_key);
    if (m_paramters) text = FormatText(text, *m_paramters);
    if (text.empty()) return;
    LabelAttached().SetText(m_camel ? ConvertToCamel(text) : m_upperCaseFirstChar ? UpperCaseFirstChar(text) : text);
}

void ElementLanguage::SetKey(std::string key) {
    m_key = std::move(key);
    OnPropertyChanged();
}

void ElementLanguage::SetKey(std::string key, std::optional<TextParameters> parameters) {
    // The parameters go in before the key because SetKey may redraw: the other order would format
    // the new text with the old parameters.
    m_paramters = std::move(parameters);
    SetKey(std::move(key));
}

void ElementLanguage::SetGroup(LanguageGroup languageGroup) {
    m_group = languageGroup;
    OnPropertyChanged();
}

void ElementLanguage::SetParameter(std::optional<TextParameters> parameters) {
    m_paramters = std::move(parameters);
    OnPropertyChanged();
}

void ElementLanguage::SetGroupForParameterKeyChild(TextParameters& parameters) const {
    for (TextParameter& parameter : parameters) {
        if (auto* child = std::get_if<KeyChild>(&parameter.value)) child->group = m_group;
    }
}

std::string ElementLanguage::ConvertToCamel(std::string_view input) {
    std::string result;
    while (!input.empty()) {
        // Without a space find returns npos, and the minimum then takes the whole rest. "ab cd" is
        // cut into lengths 3 and 2, "ab " and "cd", so the spaces stay with the word before them.
        const std::size_t length = std::min(input.find(' '), input.size() - 1) + 1;
        result += UpperCaseFirstChar(input.substr(0, length));
        input.remove_prefix(length);
    }
    return result;
}

std::string ElementLanguage::UpperCaseFirstChar(std::string_view input) {
    const std::locale& locale = State<Casing>().locale;
    const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(locale);
    const char* begin = input.data();
    const char* end = begin + input.size();
    std::mbstate_t state{};

    wchar_t letter = 0;
    wchar_t* decoded = nullptr;
    const char* rest = nullptr;
    codec.in(state, begin, end, rest, &letter, &letter + 1, decoded);
    // Nothing was decoded, as happens with an empty text or a malformed first character, so the
    // text goes back unchanged.
    if (decoded == &letter) return std::string(input);

    letter = std::toupper(letter, locale);
    std::array<char, MB_LEN_MAX> bytes{};
    const wchar_t* encoded = nullptr;
    char* bytesEnd = nullptr;
    codec.out(state, &letter, &letter + 1, encoded, bytes.data(), bytes.data() + bytes.size(), bytesEnd);
    // The capital may need another number of bytes than the small letter. It is therefore encoded
    // apart, and the text goes on from rest, just after the decoded letter.
    return std::string(bytes.data(), bytesEnd).append(rest, end);
}

void ElementLanguage::OnPropertyChanged() {
    if (AutoUpdateTextAfterChangeProperties) UpdateText();
}

}  // namespace game
