/*
 * Initialises Firebase, starts the SDKs, loads the ads config and opens the home scene, in that
 * order.
 */
#include "ads/demo/scene_demo_splash.hpp"

#include "ads/demo/demo_settings.hpp"
#include "ads/mediation/my_ads_manager.hpp"
#include "ads/vym_initter.hpp"
#include "core/util/simple_log.hpp"
#include "engine/scene/scenes.hpp"

namespace game {

Routine SceneDemoSplash::Run() {
    m_LbState->SetText("Init firebase...");
    try {
        const std::string status = ToString((co_await VymInitter::InitFirebaseWithLimit()).lastFetchStatus);
        SimpleLog::Log("Firebase: " + status);
        m_LbState->SetText("Init firebase complete: " + status);
    } catch (const std::exception& error) {
        // The error is only logged, and execution goes on below the try block, so a failed
        // Firebase start does not keep the player on the splash.
        SimpleLog::Log(error.what());
    }
    VymInitter::StartSdks(AdDemo::IsBannerWanted());
    Log::Info("Saved show Banner " + BoolText(MyAdsManager::ShouldShowBanner()));
    MyAdsManager::getInstance().LoadAdsConfig();
    State<engine::Scenes>().Load(AdDemo::kHomeScene);
}

}  // namespace game
