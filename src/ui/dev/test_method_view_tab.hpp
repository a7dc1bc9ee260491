#pragma once

#include "ui/tabs/view_tab.hpp"

namespace game {

/// For developers: listeners that log what a tab set does.
class TestMethodViewTab final : public Component {
public:
    void OnTabOpen(TabInfo& tabInfo) const { Log::Info("OnTabOpen: " + tabInfo.id); }
    void OnTabOpened(TabInfo& tabInfo) const { Log::Info("OnTabOpened: " + tabInfo.id); }
    void OnTabClose(TabInfo& tabInfo) const { Log::Info("OnTabClose: " + tabInfo.id); }
    void OnTabClosed(TabInfo& tabInfo) const { Log::Info("OnTabClosed: " + tabInfo.id); }
};

}  // namespace game
