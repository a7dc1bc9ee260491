/*
 * Declares a base for popups that have one instance each, and two popups built on it. A caller
 * goes through getInstance, which finds the live instance or instantiates the template named by
 * T::kObjectName, and then toggles its scene object with Show and Hide. The message popup adds
 * static entry points that forward to the instance and keeps the callbacks until a button is
 * pressed.
 */
#pragma once

#include "core/persistent_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A popup with one instance, which is made from its template on first use.
template <class T>
class YFPopup : public PersistentManager<T> {
public:
    // For YFPopupLoading this gives "Prefabs/UI/Common/YFPopupLoading", so kObjectName must match
    // the template's name in that folder.
    static std::string TemplatePath() { return std::string("Prefabs/UI/Common/") + T::kObjectName; }
    static T& getInstance() {
        const Ref<T> instance = SingleInstance<T>::Get();
        return instance ? *instance : Template(TemplatePath()).Instantiate<T>();
    }

    void Show() { this->GetObject().SetActive(true); }
    void Hide() { this->GetObject().SetActive(false); }
};

/// Covers a demo scene while it waits.
class YFPopupLoading final : public YFPopup<YFPopupLoading> {
public:
    static constexpr const char* kObjectName = "YFPopupLoading";
};

/// A message with one button or two.
class YFPopupMessage final : public YFPopup<YFPopupMessage> {
public:
    using Text = const std::string&;
    static constexpr const char* kObjectName = "YFPopupMessage";

    Ref<engine::Label> m_LbMsg, m_LbTitle, m_LbMiddle, m_LbLeft, m_LbRight;
    Ref<engine::Button> m_BtnRight, m_BtnLeft, m_BtnMiddle;

    using YFPopup::Show;
    // A static Show in this class would hide the inherited Show without arguments; the using line
    // above keeps it visible, and Open depends on it.
    static void Show(Text msg, Text title, Text lbMiddle, Callback<> onClickMiddle, bool disableHide) {
        getInstance().ShowWithMsg(msg, title, lbMiddle, onClickMiddle, disableHide);
    }
    static void Show2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                          bool disableHide) {
        getInstance().ShowWith2Btns(msg, lbLeft, onClickLeft, lbRight, onClickRight, disableHide);
    }
    // Differs from the overload above only by the extra title after the message, so the number of
    // arguments decides which one is called.
    static void Show2Btns(Text msg, Text title, Text lbLeft, Callback<> onClickLeft, Text lbRight,
                          Callback<> onClickRight, bool disableHide);

    void ShowWithMsg(Text msg, std::string title, Text lbMiddle, Callback<> onClickMiddle, bool disableHide);
    void ShowWith2Btns(Text msg, Text lbLeft, Callback<> onClickLeft, Text lbRight, Callback<> onClickRight,
                       bool disableHide);
    void OnClickMiddle() { Click(m_onClickMiddle); }
    void OnClickLeft() { Click(m_onClickLeft); }
    void OnClickRight() { Click(m_onClickRight); }

private:
    void Open(Text msg, bool twoButtons, bool disableHide);
    void Click(const Callback<>& callback);

    Callback<> m_onClickRight, m_onClickLeft, m_onClickMiddle;
    // Written by Open for every message, so the choice of one message does not carry over to the
    // next.
    bool m_disableHide = false;
};

}  // namespace game
