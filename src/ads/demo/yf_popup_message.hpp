/*
 * Declares the message popup. The static Show and Show2Btns are the entry points for callers: they
 * fetch the instance, creating it if needed, and forward to the ShowWith methods. The OnClick
 * methods pass the stored callback of their button to Click.
 */
#pragma once

#include <utility>

#include "ads/demo/yf_popup.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A message with one button or two.
class YFPopupMessage final : public YFPopup<YFPopupMessage> {
public:
    using Text = const std::string&;
    static constexpr const char* kObjectName = "YFPopupMessage";

    Ref<engine::Label> m_LbMsg, m_LbTitle, m_LbMiddle, m_LbLeft, m_LbRight;
    Ref<engine::Button> m_BtnRight, m_BtnLeft, m_BtnMiddle;
    // Each may be null, for a button that has nothing to do but close the popup.
    Callback<> m_OnClickRight, m_OnClickLeft, m_OnClickMiddle;
    bool disableHide = false;  ///< Stays open after a click.

    using YFPopup::Show;
    // Takes the callback by value and moves it on, down to the member. The using line above keeps
    // the inherited Show without arguments from being hidden by this overload.
    static void Show(Text msg, Text title, Text lbMiddle, Callback<> onClickMiddle, bool staysOpen) {
        getInstance().ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), staysOpen);
    }
    static void Show2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                          bool staysOpen) {
        getInstance().ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), staysOpen);
    }
    static void Show2Btns(Text msg, Text title, Text lbLeft, Callback<> onClickLeft, Text lbRight,
                          Callback<> onClickRight, bool staysOpen);

    void ShowWithMsg(Text msg, Text title, Text lbMiddle, Callback<> onClickMiddle, bool staysOpen);
    void ShowWith2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                       bool staysOpen);
    void OnClickMiddle() { Click(m_OnClickMiddle); }
    void OnClickLeft() { Click(m_OnClickLeft); }
    void OnClickRight() { Click(m_OnClickRight); }

private:
    void Open(Text msg, bool twoButtons, bool staysOpen);
    void Click(const Callback<>& callback);
};

}  // namespace game
