/*
 * Listens to the buttons and views of its tabs and keeps one view open. A click or an Open call
 * ends in the view's own Open; the view's events then come back to the handlers here, which close
 * the other views, update the buttons and pass the event on. The listeners hold references to list
 * entries, so an entry must stay in the list while they are attached. m_fireEvent carries the
 * choice between loud and silent from the request to those events.
 */
#include "ui/tabs/view_tab.hpp"

#include <algorithm>

namespace game {
namespace {

bool IsShown(const TabInfo& tab) {
    return tab.view && tab.view->IsOpeningOrOpened();
}

}  // namespace

void ViewTab::OpenDelay(TabInfo& tabInfo, float delay, bool ignoreTimeScaleDelay) {
    OpenInternal(tabInfo, false, delay, ignoreTimeScaleDelay);
}

void ViewTab::OpenDelay(const std::string& id, float delay, bool ignoreTimeScaleDelay) {
    OpenInternal(id, false, delay, ignoreTimeScaleDelay);
}

TabInfo* ViewTab::GetTab(const std::string& id) {
    const auto found = std::ranges::find(m_listTab, id, &TabInfo::id);
    return found == m_listTab.end() ? nullptr : &*found;
}

int ViewTab::GetCurrentIndex() const {
    const auto found = std::ranges::find_if(m_listTab, IsShown);
    return found == m_listTab.end() ? -1 : static_cast<int>(found - m_listTab.begin());
}

void ViewTab::AddTab(const std::string& id, Ref<ElementButton> button, Ref<ViewAnim> view, Ref<ViewTab> child) {
    if (GetTab(id)) return Log::Error("tab with the same id already exists: " + id);
    // The entry goes into the list before its button and view are set, because their listeners
    // capture its address.
    TabInfo& tab = m_listTab.emplace_back(TabInfo{.id = id, .child = std::move(child)});
    SetButton(tab, std::move(button));
    SetView(tab, std::move(view));
}

void ViewTab::SetButton(TabInfo& tabInfo, Ref<ElementButton> newButton) {
    const Callback<> old = std::exchange(tabInfo.buttonOnClick, nullptr);
    if (tabInfo.button) {
        tabInfo.button->onClick.Remove(old);
    } else if (old) {
        Log::Error("event không null mà button null -> button có thể đã bị xóa hoặc sai đâu đó");
    }

    tabInfo.button = std::move(newButton);
    if (tabInfo.button) tabInfo.buttonOnClick = tabInfo.button->onClick.Add(this, [this, &tabInfo] { Open(tabInfo); });
}

void ViewTab::SetButton(const std::string& id, Ref<ElementButton> newButton) {
    TabInfo* tab = GetTab(id);
    tab ? SetButton(*tab, std::move(newButton)) : Log::Error("Tab not exist to set button: " + id);
}

void ViewTab::SetView(TabInfo& tabInfo, Ref<ViewAnim> newView) {
    // Paired by index with ViewEvent::kPoints, so both must keep the same order.
    constexpr std::array kHandlers{&ViewTab::OnViewOpen, &ViewTab::OnViewOpened, &ViewTab::OnViewClose,
                                   &ViewTab::OnViewClosed};
    const auto old = std::exchange(tabInfo.viewListeners, {});
    if (!tabInfo.view && old.front()) {
        Log::Error("event không null mà view null -> view có thể đã bị xóa hoặc sai đâu đó");
    }

    for (std::size_t index = 0; index < kHandlers.size(); ++index) {
        const ViewEvent::Point point = ViewEvent::kPoints[index];
        // The old listener goes before the new one is added, so setting the same view again does
        // not make it report twice.
        if (tabInfo.view) (tabInfo.view->ViewEvent().*point).Remove(old[index]);
        if (!newView) continue;
        const auto handle = [this, &tabInfo, handler = kHandlers[index]] { (this->*handler)(tabInfo); };
        tabInfo.viewListeners[index] = (newView->ViewEvent().*point).Add(this, handle);
    }
    tabInfo.view = std::move(newView);
}

void ViewTab::SetView(const std::string& id, Ref<ViewAnim> newView) {
    TabInfo* tab = GetTab(id);
    tab ? SetView(*tab, std::move(newView)) : Log::Error("Tab not exist to set view: " + id);
}

void ViewTab::UpdateButtonWithView() {
    for (const TabInfo& tab : m_listTab) {
        if (!tab.button) continue;
        // Written straight into the button, so no GroupButton raises an event for it.
        tab.button->m_state = IsShown(tab) ? ElementButton::ELState::Selected : ElementButton::ELState::UnSelected;
        tab.button->UpdateState();
    }
}

void ViewTab::OnCreate() {
    InitIfNot();
    RunFirstAction(WhenType::WhenCreated);
}

void ViewTab::InitIfNot() {
    // Runs once, from OnCreate or from an earlier open, and attaches listeners to what the fields
    // already hold.
    if (std::exchange(m_inited, true)) return;
    for (TabInfo& tab : m_listTab) {
        SetView(tab, tab.view);
        SetButton(tab, tab.button);
    }
}

void ViewTab::RunFirstAction(WhenType moment) {
    const FirstAction& first = m_firstAction;
    // The moment is tested before the flag is set, so with BeforeFirstFrame the calls from
    // OnCreate and OnEnable do not use up the action.
    if (first.when != moment || std::exchange(m_executedFirstAction, true) || first.openTab.empty()) return;
    OpenInternal(first.openTab, first.fireEvent, first.delay, first.ignoreTimeScaleDelay);
}

void ViewTab::OpenInternal(const std::string& id, bool fireEvent, float delay, bool ignoreTimeScaleDelay) {
    // Runs before the lookup, so it can still add the tab that is asked for.
    if (m_viewTabPreHandle) m_viewTabPreHandle->PreOpenInternalWithId(*this, m_listTab, id);
    TabInfo* tab = GetTab(id);
    if (!tab) return Log::Error("Cannot found tab with id: " + id);
    OpenInternal(*tab, fireEvent, delay, ignoreTimeScaleDelay);
}

void ViewTab::OpenInternal(TabInfo& tabInfo, bool fireEvent, float delay, bool ignoreTimeScaleDelay) {
    if (m_viewTabPreHandle) m_viewTabPreHandle->PreOpenInternalWithTabInfo(*this, m_listTab, tabInfo);
    InitIfNot();
    // An open that gets here, even one still waiting for its delay, takes the place of the first
    // action.
    m_executedFirstAction = true;
    if (delay != 0) {
        // The second pass comes with a delay of 0, so the pre-handler is called again when the
        // time is up.
        const auto open = [=, this, &tabInfo] { OpenInternal(tabInfo, fireEvent, 0, ignoreTimeScaleDelay); };
        return ThreadUtility::ExecuteInMainThread({this, open}, delay, ignoreTimeScaleDelay);
    }
    if (!tabInfo.view) return Log::Error("TabInfo missing view");
    m_fireEvent = fireEvent;
    tabInfo.view->Open();
}

void ViewTab::OnViewOpen(TabInfo& tabInfo) {
    // By index, since a listener may add a tab.
    for (std::size_t index = 0; index < m_listTab.size(); ++index) {
        const TabInfo& other = m_listTab[index];
        if (&other != &tabInfo && other.view) other.view->Close();
    }
    // Before the event, so listeners find the buttons already matching the views.
    UpdateButtonWithView();
    Raise(&ViewTabEvent::OnOpen, tabInfo);
}

void ViewTab::OnViewOpened(TabInfo& tabInfo) {
    Raise(&ViewTabEvent::OnOpened, tabInfo);
    // After the event, so the end of a silent transition is silent too.
    m_fireEvent = true;
}

void ViewTab::OnViewClose(TabInfo& tabInfo) {
    UpdateButtonWithView();
    Raise(&ViewTabEvent::OnClose, tabInfo);
}

void ViewTab::OnViewClosed(TabInfo& tabInfo) {
    Raise(&ViewTabEvent::OnClosed, tabInfo);
    m_fireEvent = true;
}

void ViewTab::Raise(ViewTabEvent::Point point, TabInfo& tabInfo) {
    // While silent, the one-time listeners are not called either and wait for a later occurrence.
    if (m_fireEvent) RaisePoint(m_tabEvent.*point, m_tabActionOnce.*point, tabInfo);
}

}  // namespace game
