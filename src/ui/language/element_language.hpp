#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "ui/language/localised_component.hpp"
#include "ui/language/text_parameter.hpp"

namespace game {

/// Keeps a localised text in the label on its object. If the key has no text, the label keeps what it shows.
class ElementLanguage : public LocalisedComponent {
public:
    LanguageGroup m_group = LanguageGroup::UI;
    bool m_camel = false;  ///< Every word begins with a capital.
    bool m_upperCaseFirstChar = false;
    bool AutoUpdateTextAfterChangeProperties = true;  ///< Whether the setters redraw.

    engine::Label& LabelAttached() const { return *GetObject().Get<engine::Label>(); }
    const std::string& Text() const { return LabelAttached().Text(); }

    void UpdateText();

    void SetKey(std::string key);
    void SetKey(std::string key, const TextParameter& parameter) {
        SetKey(std::move(key), TextParameters(1, parameter));
    }
    void SetKey(std::string key, std::optional<TextParameters> parameters);
    void SetGroup(LanguageGroup languageGroup);
    void SetParameter(const TextParameter& parameter) { SetParameter(TextParameters(1, parameter)); }
    /// With none the text is shown as it stands, placeholders and all.
    void SetParameter(std::optional<TextParameters> parameters);
    const std::optional<TextParameters>& GetParameter() const { return m_paramters; }
    /// Gives every KeyChild among them this component's group.
    void SetGroupForParameterKeyChild(TextParameters& parameters) const;

    static std::string ConvertToCamel(std::string_view input);
    static std::string UpperCaseFirstChar(std::string_view input);

protected:
    std::optional<TextParameters> m_paramters;

private:
    void Redraw() override { UpdateText(); }
    void OnPropertyChanged();
};

/// An ElementLanguage whose first drawing is formatted already.
class ElementLanguageStartParameter final : public ElementLanguage {
public:
    std::vector<std::string> m_startParameter;

private:
    void OnCreate() override { m_paramters.emplace(m_startParameter.begin(), m_startParameter.end()); }
};

}  // namespace game
