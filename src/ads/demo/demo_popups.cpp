/*
 * Fills the one message popup and shows it. The ShowWith methods set the labels and callbacks of
 * their own layout and then hand over to Open, which picks the visible buttons and activates the
 * popup; a later button press comes back through Click.
 */
#include "ads/demo/demo_popups.hpp"

#include <cctype>

namespace game {

void YFPopupMessage::Show2Btns(Text msg, Text title, Text lbLeft, Callback<> onClickLeft, Text lbRight,
                               Callback<> onClickRight, bool disableHide) {
    // The overload without a title does not touch m_LbTitle, so the title is set afterwards on the
    // same instance.
    Show2Btns(msg, lbLeft, onClickLeft, lbRight, onClickRight, disableHide);
    getInstance().m_LbTitle->SetText(title);
}

void YFPopupMessage::ShowWithMsg(Text msg, std::string title, Text lbMiddle, Callback<> onClickMiddle,
                                 bool disableHide) {
    // The title is taken by value because it is changed in place. The cast to unsigned char is
    // needed because std::toupper is undefined for negative char values other than EOF.
    for (char& letter : title) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    m_LbTitle->GetObject().SetActive(!title.empty());
    m_LbTitle->SetText(title);
    m_LbMiddle->SetText(lbMiddle);
    m_onClickMiddle = std::move(onClickMiddle);
    Open(msg, false, disableHide);
}

void YFPopupMessage::ShowWith2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                                   bool disableHide) {
    m_LbLeft->SetText(lbLeft);
    m_LbRight->SetText(lbRight);
    m_onClickLeft = std::move(onClickLeft);
    m_onClickRight = std::move(onClickRight);
    m_onClickMiddle = nullptr;
    Open(msg, true, disableHide);
}

// Sets the text, the buttons and the flag before Show, so the popup never appears with the last
// message's layout.
void YFPopupMessage::Open(Text msg, bool twoButtons, bool disableHide) {
    m_LbMsg->SetText(msg);
    m_BtnLeft->GetObject().SetActive(twoButtons);
    m_BtnRight->GetObject().SetActive(twoButtons);
    m_BtnMiddle->GetObject().SetActive(!twoButtons);
    m_disableHide = disableHide;
    Show();
}

// An empty callback is allowed: the button then only closes the popup, unless m_disableHide is
// set.
void YFPopupMessage::Click(const Callback<>& callback) {
    if (callback) callback();
    if (!m_disableHide) Hide();
}

}  // namespace game
