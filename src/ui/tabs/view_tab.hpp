#pragma once

#include <array>
#include <deque>
#include <string>

#include "ui/tabs/element_button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

class ViewTab;

/// One tab. Once its set is running, change the button and the view only through the set.
struct TabInfo {
    std::string id;
    Ref<ElementButton> button;
    Ref<ViewAnim> view;
    Ref<ViewTab> child;

    // The listeners that the set has attached.
    Callback<> buttonOnClick;
    std::array<Callback<ViewAnim&>, 4> viewListeners;
};

/// Adding a tab leaves references to the others valid.
using TabList = std::deque<TabInfo>;
using ViewTabEvent = TransitionEvents<TabInfo>;
using ViewTabAction = TransitionEvents<TabInfo>;

/// Has its say before every opening of a tab.
class ViewTabPreHandle : public Component {
public:
    virtual void PreOpenInternalWithTabInfo(ViewTab& viewTab, TabList& listTab, TabInfo& tabInfo) = 0;
    virtual void PreOpenInternalWithId(ViewTab& viewTab, TabList& listTab, const std::string& id) = 0;
};

/// A set of views of which one is open: whichever starts opening closes the others, and its button looks selected.
class ViewTab final : public Component {
public:
    struct FirstAction {
        WhenType when = WhenType::BeforeFirstFrame;
        std::string openTab;  ///< Empty for none.
        bool fireEvent = true;
        float delay = 0;  ///< Seconds.
        bool ignoreTimeScaleDelay = true;
    };

    FirstAction m_firstAction;
    TabList m_listTab;
    Ref<ViewTabPreHandle> m_viewTabPreHandle;

    ViewTabEvent& TabEvent() { return m_tabEvent; }
    /// Listeners that hear one occurrence.
    ViewTabAction& TabActionOnce() { return m_tabActionOnce; }

    void Open(int index) { Open(m_listTab.at(static_cast<std::size_t>(index))); }
    void Open(TabInfo& tabInfo) { OpenInternal(tabInfo, true, 0, true); }
    void Open(const std::string& id) { OpenInternal(id, true, 0, true); }
    void OpenSilent(TabInfo& tabInfo) { OpenInternal(tabInfo, false, 0, true); }
    void OpenSilent(const std::string& id) { OpenInternal(id, false, 0, true); }
    /// Silent too.
    void OpenDelay(TabInfo& tabInfo, float delay, bool ignoreTimeScaleDelay);
    void OpenDelay(const std::string& id, float delay, bool ignoreTimeScaleDelay);

    /// Null if there is none. Letter case matters.
    TabInfo* GetTab(const std::string& id);
    /// Of the first tab that is opening or open, or -1.
    int GetCurrentIndex() const;
    int CountTab() const { return static_cast<int>(m_listTab.size()); }

    void AddTab(const std::string& id, Ref<ElementButton> button, Ref<ViewAnim> view, Ref<ViewTab> child = {});
    void SetButton(TabInfo& tabInfo, Ref<ElementButton> newButton);
    void SetButton(const std::string& id, Ref<ElementButton> newButton);
    void SetView(TabInfo& tabInfo, Ref<ViewAnim> newView);
    void SetView(const std::string& id, Ref<ViewAnim> newView);
    void UpdateButtonWithView();

private:
    void OnCreate() override;
    void OnEnable() override { RunFirstAction(WhenType::OnFirstEnable); }
    void OnStart() override { RunFirstAction(WhenType::BeforeFirstFrame); }

    void InitIfNot();
    void RunFirstAction(WhenType moment);
    void OpenInternal(const std::string& id, bool fireEvent, float delay, bool ignoreTimeScaleDelay);
    void OpenInternal(TabInfo& tabInfo, bool fireEvent, float delay, bool ignoreTimeScaleDelay);

    void OnViewOpen(TabInfo& tabInfo);
    void OnViewOpened(TabInfo& tabInfo);
    void OnViewClose(TabInfo& tabInfo);
    void OnViewClosed(TabInfo& tabInfo);
    void Raise(ViewTabEvent::Point point, TabInfo& tabInfo);

    ViewTabEvent m_tabEvent;
    ViewTabAction m_tabActionOnce;
    bool m_executedFirstAction = false;
    bool m_inited = false;
    bool m_fireEvent = false;  ///< A silent open clears it, until the next transition of any tab ends.
};

}  // namespace game
