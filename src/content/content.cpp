/*
 * Calls the registration function of each content module in turn, from the configuration and
 * tables to the scenes. Content is then found by name or path, so a module that is not called here
 * cannot be looked up, even though it compiles and links.
 */
#include "content/content.hpp"

#include "content/ads/ads.hpp"
#include "content/ads/demo_scenes.hpp"
#include "content/battle/battle_scenes.hpp"
#include "content/common/languages.hpp"
#include "content/common/loading_view.hpp"
#include "content/common/message_popups.hpp"
#include "content/common/toasts.hpp"
#include "content/fighter/fighter_template.hpp"
#include "content/fighter/skins.hpp"
#include "content/maps/maps.hpp"
#include "content/maps/pickups.hpp"
#include "content/menu/service_popups.hpp"
#include "content/menu/top_bars.hpp"
#include "content/preview/weapon_previews.hpp"
#include "content/rewards/reward_popups.hpp"
#include "content/scenes/developer_scene.hpp"
#include "content/scenes/gate_scene.hpp"
#include "content/scenes/main_menu_scene.hpp"
#include "content/scenes/splash_scene.hpp"
#include "content/scenes/view_test_scene.hpp"
#include "content/setup/setup_views.hpp"
#include "content/shop/shop_view.hpp"
#include "content/weapons/weapons.hpp"
#include "core/config/build_configs.hpp"
#include "data/tables/table_files.hpp"
#include "save/rira_daduv.hpp"

namespace game {

void RegisterContent() {
    BuildConfigs::Register("settings/build_configs.json");
    RiraDaduv::RegisterTemplate();
    RegisterGameTables();
    RegisterLanguages();
    RegisterFighter();
    RegisterSkins();
    RegisterWeapons();
    RegisterWeaponPreviews();
    RegisterMaps();
    RegisterPickups();
    // This stores builder functions and runs none of them. The templates they name, such as
    // "Pickup/Coin", must be registered before a battle is built, not before this call.
    RegisterBattleScenes();
    // Registers the transitioner's template and setting together, so scene changes need this done
    // before the first of them.
    RegisterLoadingView();
    RegisterMessagePopups();
    RegisterToasts();
    RegisterKeyBar();
    RegisterPrizePopup();
    RegisterAds();
    RegisterAdDemoScenes();
    RegisterServicePopups();
    RegisterSetupViews();
    RegisterShopView();
    RegisterGateScene();
    RegisterMainMenuScene();
    RegisterDeveloperScene();
    RegisterViewTestScene();
    RegisterSplashScene();
}

}  // namespace game
