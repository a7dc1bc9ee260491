/*
 * Plays a five-second countdown and then leaves the scene through an interstitial. OnStart
 * requests both full-screen ad kinds at once, so that the countdown gives them time to load;
 * LeaveFor reloads only if no interstitial is ready by then, and loads the target scene even when
 * that fails.
 */
#include "ads/demo/scene_demo_game_play.hpp"

#include "ads/demo/yf_popup_loading.hpp"
#include "ads/mediation/ad_utils.hpp"
#include "core/util/simple_log.hpp"
#include "engine/scene/scenes.hpp"

namespace game {

void SceneDemoGamePlay::OnStart() {
    AdUtils::ReloadInterstitial([](bool loaded) { SimpleLog::Log("SceneDemoGamePlayReload interstitial: ", loaded); });
    AdUtils::ReloadRewardedVideo(
        [](bool loaded) { SimpleLog::Log("SceneDemoGamePlayReload rewarded video: ", loaded); });
    StartRoutine(PlayMockGame());
}

Routine SceneDemoGamePlay::PlayMockGame() {
    m_PanelPlaying->SetActive(true);
    m_PanelEndGame->SetActive(false);
    // Five passes with a one-second wait each; the label ends on 1, not 0.
    for (int left = 5; left > 0; --left) {
        m_LbCoolDown->SetText(std::to_string(left));
        co_await engine::Seconds(1);
    }
    m_PanelPlaying->SetActive(false);
    m_PanelEndGame->SetActive(true);
}

Routine SceneDemoGamePlay::LeaveFor(std::string scene) {
    // Holds its own copy of the name, as ShowInterstitial may call it after this coroutine has
    // finished.
    const AdListener leave{this, [scene] { State<engine::Scenes>().Load(scene); }};
    if (!AdUtils::CanShowInterstitial()) {
        YFPopupLoading::getInstance().Show();
        const TokenWait<bool> loaded;
        // A reload reports once for each unit: only the first report counts.
        AdUtils::ReloadInterstitial([loaded](bool outcome) {
            if (!loaded.IsFinished()) loaded.SetResult(outcome);
        });
        co_await loaded;
        YFPopupLoading::getInstance().Hide();
        if (!loaded.Result()) co_return leave(false);
    }
    AdUtils::ShowInterstitial("game_to_home", leave);
}

}  // namespace game
