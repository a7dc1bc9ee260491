/*
 * Puts texts and callbacks into the single message popup, lets Open choose between the one-button
 * and two-button layout, and runs the stored callback when a button is clicked.
 */
#include "ads/demo/yf_popup_message.hpp"

#include <utility>

#include "ui/language/element_language.hpp"

namespace game {
namespace {

// Upper-cases whole UTF-8 characters rather than bytes. A byte of the form 10xxxxxx continues the
// character before it, so "é" (C3 A9) is passed on as one piece. The search starts at letter + 1,
// so each pass consumes at least one byte; empty text returns an empty string.
std::string UpperCase(std::string_view text) {
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::string upper;
    for (auto letter = text.begin(); letter != text.end();) {
        const auto next = std::find_if_not(letter + 1, text.end(), continuesLetter);
        upper += ElementLanguage::UpperCaseFirstChar({letter, next});
        letter = next;
    }
    return upper;
}

}  // namespace

void YFPopupMessage::Show2Btns(Text msg, Text title, Text lbLeft, Callback<> onClickLeft, Text lbRight,
                               Callback<> onClickRight, bool staysOpen) {
    Show2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), staysOpen);
    getInstance().m_LbTitle->SetText(title);
}

void YFPopupMessage::ShowWithMsg(Text msg, Text title, Text lbMiddle, Callback<> onClickMiddle, bool staysOpen) {
    // Tests the title as given; an empty one hides its label.
    m_LbTitle->GetObject().SetActive(!title.empty());
    m_LbTitle->SetText(UpperCase(title));
    m_LbMiddle->SetText(lbMiddle);
    m_OnClickMiddle = std::move(onClickMiddle);
    Open(msg, false, staysOpen);
}

void YFPopupMessage::ShowWith2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                                   bool staysOpen) {
    m_LbLeft->SetText(lbLeft);
    m_LbRight->SetText(lbRight);
    m_OnClickLeft = std::move(onClickLeft);
    m_OnClickRight = std::move(onClickRight);
    m_OnClickMiddle = nullptr;
    Open(msg, true, staysOpen);
}

void YFPopupMessage::Open(Text msg, bool twoButtons, bool staysOpen) {
    m_LbMsg->SetText(msg);
    m_BtnLeft->GetObject().SetActive(twoButtons);
    m_BtnRight->GetObject().SetActive(twoButtons);
    m_BtnMiddle->GetObject().SetActive(!twoButtons);
    disableHide = staysOpen;
    Show();
}

// A null callback is skipped, and the popup still closes unless disableHide is set.
void YFPopupMessage::Click(const Callback<>& callback) {
    if (callback) callback();
    if (!disableHide) Hide();
}

}  // namespace game
