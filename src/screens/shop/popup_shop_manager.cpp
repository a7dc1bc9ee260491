/*
 * Gets the shop's view by name, opens it, and then opens the tab with the given id.
 */
#include "screens/shop/popup_shop_manager.hpp"

#include "ui/views/view_resources.hpp"

namespace game {

void PopupShopManager::OpenTab(const std::string& id) {
    const auto shop = ViewResources::Instance().GetViewForce(kViewName)->GetObject().Get<PopupShopManager>();
    shop->viewAnim->Open();
    shop->viewTab->Open(id);
}

}  // namespace game
