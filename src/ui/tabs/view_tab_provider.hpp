/*
 * Pairs tab ids with view templates, so that a view is instantiated only when its tab is opened.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/tabs/view_tab.hpp"

namespace game {

/// Creates a tab's view when the tab is first opened.
class ViewTabProvider final : public ViewTabPreHandle {
public:
    struct ProviderData {
        std::string id;
        Template viewPrefab;
    };

    Ref<engine::RectTransform> viewContainer;
    // Searched from the front, so of two entries with the same id the later one is not used.
    std::vector<ProviderData> listData;

    static bool CompareId(const std::string& a, const std::string& b) { return a == b; }

    void PreOpenInternalWithTabInfo(ViewTab& viewTab, TabList& listTab, TabInfo& tabInfo) override;
    void PreOpenInternalWithId(ViewTab&, TabList&, const std::string&) override {}
};

}  // namespace game
