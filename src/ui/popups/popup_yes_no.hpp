#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/label.hpp"
#include "ui/language/language_group.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Which template the default PopupYesNo is made of.
struct PopupYesNoSetting {
    Template m_default;

    /// Null if there is none.
    static std::shared_ptr<PopupYesNoSetting> Instance();
};

/// Asks a question, and calls back once with the answer.
class PopupYesNo : public Component {
public:
    /// One of its labels, and what it shows unless a message says otherwise.
    struct ElementTextUI {
        Ref<engine::Label> m_textUI;
        std::string m_textDefault;
        bool m_isKeyLanguage = false;  ///< The default text is a key.
        LanguageGroup m_languageGroupDefault = LanguageGroup::UI;
        Color m_colorDefault;
    };

    struct ElementText {
        std::string text;
        Color color;
    };

    struct Message {
        ElementText textTitle;
        ElementText textContent;
        ElementText textNo;
        ElementText textYes;
        Callback<> actionYes;
        Callback<> actionNo;
    };

    Ref<ViewAnim> m_viewAnimOfThis;
    ElementTextUI m_textTitle;
    ElementTextUI m_textContent;
    ElementTextUI m_textNo;
    ElementTextUI m_textYes;
    bool m_isDefault = false;  ///< It then outlives scene loads.

    static PopupYesNo& Default();
    ViewAnim& ViewAnimAttached() const { return *m_viewAnimOfThis; }

    /// With the default texts and colours.
    Message CreateMessage() const;
    static ElementText CreateElementText(const ElementTextUI& elementTextUI);

    virtual void ButtonYes_OnClick() { Answer(&Message::actionYes); }
    virtual void ButtonNo_OnClick() { Answer(&Message::actionNo); }
    virtual void PrepareTextUI(const ElementTextUI& elementTextUI, const ElementText& elementText);

    virtual void Show(Message message);
    virtual void Show(std::string content, Callback<> actionYes, Callback<> actionNo);
    virtual void Show(std::string title, std::string content, Callback<> actionYes, Callback<> actionNo);
    virtual void Show_L(const std::string& keyContent, Callback<> actionYes, LanguageGroup languageGroup,
                        Callback<> actionNo);
    virtual void Show_L(const std::string& keyTitle, const std::string& keyContent, Callback<> actionYes,
                        LanguageGroup languageGroup, Callback<> actionNo);
    /// Without an answer.
    virtual void Close();

protected:
    void OnCreate() override;

private:
    void Answer(Callback<> Message::* action);

    std::optional<Message> m_messageShowing;
};

}  // namespace game
