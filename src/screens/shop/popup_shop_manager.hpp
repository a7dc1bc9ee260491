#pragma once

#include <string>

#include "ui/tabs/view_tab.hpp"

namespace game {

/// The shop of epic skins and weapons.
class PopupShopManager final : public Component {
public:
    static constexpr const char* kViewName = "popup shop";

    Ref<ViewAnim> viewAnim;
    Ref<ViewTab> viewTab;

    static void OpenTabSkin() { OpenTab("skin"); }
    static void OpenTabWeapon() { OpenTab("weapon"); }

private:
    static void OpenTab(const std::string& id);
};

}  // namespace game
