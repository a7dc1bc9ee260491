/*
 * Builds two message popups, a notice with one button and a question with two, and registers each
 * as a template with a setting that refers to it. The builders create the kit's popup frame, add
 * the component that runs it, and hand over the texts and the view through its fields. Titles and
 * contents start empty, as the component fills them in.
 */
#include "content/common/message_popups.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/assets/resources.hpp"
#include "ui/popups/popup_notify_small.hpp"
#include "ui/popups/popup_yes_no.hpp"

namespace game {
namespace {

/// They speak for other popups and for the top bars, so they lie over both.
constexpr int kOrder = kit::Order::TopBar + 50;
constexpr Vec2 kAnswerSize{350, 148};

void BuildNotifyPopup(SceneObject& root) {
    const auto popup = kit::Popup(root, "", kit::Sky, kOrder);
    auto& notify = root.Add<PopupNotifySmall>();
    notify.m_isDefault = true;
    notify.m_viewAnimOfThis = popup.view;
    notify.m_textTitle = popup.title;
    notify.m_textContent = kit::Paragraph(popup.column, "");
    // The listener captures the popup by reference, and the back key is bound to the same button,
    // so both ways of leaving close the view through one path.
    kit::OnBackKey(kit::Button(popup.column, "answer_ok", kit::Leaf, kAnswerSize)).onClick.Add(notify, [&notify] {
        notify.viewAnim().Close();
    });
}

void BuildYesNoPopup(SceneObject& root) {
    const auto popup = kit::Popup(root, "", kit::Grape, kOrder);
    auto& question = root.Add<PopupYesNo>();
    question.m_isDefault = true;
    question.m_viewAnimOfThis = popup.view;
    question.m_textTitle = {popup.title, "question", true};
    question.m_textContent = {.m_textUI = kit::Paragraph(popup.column, "", {740, 240}, palette::White),
                              .m_colorDefault = palette::Ink};

    SceneObject& answers = kit::Row(popup.column, kAnswerSize.y);
    // The caption is left empty and the language key is kept as the object's name, where textOf
    // reads it back. One string thus names the button and gives PopupYesNo the key to write on it.
    const auto addAnswer = [&](const char* key, kit::Tone tone, void (PopupYesNo::*onClick)()) -> engine::Button& {
        engine::Button& button = kit::Button(answers, "", tone, kAnswerSize);
        button.GetObject().name = key;
        button.onClick.Add(&question, onClick);
        return button;
    };
    const auto textOf = [](const engine::Button& button) {
        return PopupYesNo::ElementTextUI{kit::LabelOf(button), button.GetObject().name, true};
    };
    // The back key answers no, as it closes every other popup.
    question.m_textNo = textOf(kit::OnBackKey(addAnswer("answer_no", kit::Coral, &PopupYesNo::ButtonNo_OnClick)));
    question.m_textYes = textOf(addAnswer("answer_yes", kit::Leaf, &PopupYesNo::ButtonYes_OnClick));
}

}  // namespace

// The same Template value gives the registered name and goes into the setting, so the two cannot
// drift apart.
void RegisterMessagePopups() {
    const Template notify("Tovan/PopupNotifySample/Popup Notify Small");
    Template::Register(notify.Name(), BuildNotifyPopup);
    engine::Resources::Register("Tovan/Popup Notify/Popup Notify Small Setting", PopupNotifySmallSetting{notify});

    const Template yesNo("Tovan/PopupYesNoSample/Popup Yes No");
    Template::Register(yesNo.Name(), BuildYesNoPopup);
    engine::Resources::Register("Tovan/Popup Notify/Popup Yes No Setting", PopupYesNoSetting{yesNo});
}

}  // namespace game
