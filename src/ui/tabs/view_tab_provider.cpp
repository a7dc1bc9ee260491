/*
 * Gives a tab its view on first opening, by looking up the tab's id and instantiating the matching
 * template under the container.
 */
#include "ui/tabs/view_tab_provider.hpp"

#include <algorithm>

namespace game {

void ViewTabProvider::PreOpenInternalWithTabInfo(ViewTab& viewTab, TabList& /*listTab*/, TabInfo& tabInfo) {
    // A tab that already has a view keeps it, so reopening does not create a second one.
    if (tabInfo.view) return;
    const auto data = std::ranges::find_if(listData, [&](auto& entry) { return CompareId(entry.id, tabInfo.id); });
    if (data == listData.end()) return;
    if (!data->viewPrefab) return Log::Error("The view template of a provider entry must not be missing: " + data->id);
    viewTab.SetView(tabInfo, data->viewPrefab.Instantiate<ViewAnim>(&viewContainer->GetObject()));
}

}  // namespace game
