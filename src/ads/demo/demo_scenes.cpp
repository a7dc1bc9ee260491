/*
 * Runs three demo scenes in a chain: the splash initialises the services and loads the home scene,
 * home offers the ad and tracking operations, and the game scene plays a countdown and then leaves
 * through an interstitial. Ad results arrive in callbacks, which refresh the buttons from
 * AdUtils's own readiness checks. A loading popup covers the scene while an ad is shown or
 * awaited, so each path that shows it must also hide it. The banner choice is kept in the player
 * prefs and read by both splash and home.
 */
#include "ads/demo/demo_scenes.hpp"

#include "ads/demo/demo_popups.hpp"
#include "ads/mediation/ad_utils.hpp"
#include "ads/vym_initter.hpp"
#include "core/config/game_player_prefs.hpp"
#include "core/util/simple_log.hpp"
#include "engine/scene/scenes.hpp"
#include "services/partner/jq_game_log.hpp"

namespace game {
namespace {

constexpr const char* kShowBanner = "show_banner";

// With nothing saved the default of 1 applies, so the banner is wanted until the toggle stores 0.
bool IsBannerWanted() {
    return GamePlayerPrefs::GetInt(kShowBanner, 1) > 0;
}

BoxedTable SampleData() {
    return {{"string", std::string("abc")}, {"integer", 2}, {"float", 3.0f}};
}

void ShowLoading(const SceneDemoHome::Controls& controls) {
    controls.loading->SetActive(true);
    controls.reload->SetActive(false);
}

// The reload button is the opposite of the show button: after a successful reload show can be
// pressed and reload is hidden, and after a failed one reload comes back for another try.
void ShowReloaded(const SceneDemoHome::Controls& controls, const char* line, bool ready) {
    SimpleLog::Log(line, ready);
    controls.loading->SetActive(false);
    controls.reload->SetActive(!ready);
    controls.show->SetInteractable(ready);
}

}  // namespace

// A standard exception from the Firebase step is logged and swallowed, so the splash still starts
// the rest and moves on to home.
Routine SceneDemoSplash::Run() {
    m_LbState->SetText("Init firebase...");
    try {
        const std::string status = ToString((co_await VymInitter::InitFirebaseWithLimit()).lastFetchStatus);
        SimpleLog::Log("Firebase: " + status);
        m_LbState->SetText("Init firebase complete: " + status);
    } catch (const std::exception& error) {
        SimpleLog::Log(error.what());
    }
    Log::Info("Saved show Banner " + BoolText(IsBannerWanted()));
    // The argument is the negated choice: with nothing saved, IsBannerWanted is true and false is
    // passed.
    VymInitter::InitAfterInitFirebase(!IsBannerWanted());
    State<engine::Scenes>().Load(kDemoHome);
}

void SceneDemoHome::OnStart() {
    interstitial.show->SetInteractable(AdUtils::CanShowInterstitial());
    rewarded.show->SetInteractable(AdUtils::CanShowRewardedVideo());
    // Both handlers are added before the first reloads below, so that a start event raised by
    // those reloads already switches the icons.
    AdUtils::getInstance().m_OnStartReloadInterstitial.Add(this, [this] { ShowLoading(interstitial); });
    AdUtils::getInstance().m_OnStartReloadRewarded.Add(this, [this] { ShowLoading(rewarded); });
    ReloadInterstitial();
    ReloadRewardedVideo();
    ShowBanner();
    // The saved value is set before the handler is added, so restoring it cannot log a click or
    // write the pref again.
    toggle->SetOn(IsBannerWanted());
    toggle->onValueChanged.Add(this, [](bool on) {
        SimpleLog::Log("Click show banner", on);
        // Stores the bool as 1 or 0. The toggle changes only the saved choice; it neither shows
        // nor hides the banner at once.
        GamePlayerPrefs::SetInt(kShowBanner, on);
    });
}

void SceneDemoHome::ReloadInterstitial() {
    AdUtils::ReloadInterstitial(
        {this, [this] { ShowReloaded(interstitial, "Reload interstitial: ", AdUtils::CanShowInterstitial()); }});
}

void SceneDemoHome::ReloadRewardedVideo() {
    AdUtils::ReloadRewardedVideo(
        {this, [this] { ShowReloaded(rewarded, "Reload rewarded video: ", AdUtils::CanShowRewardedVideo()); }});
}

void SceneDemoHome::ShowInterstitial() {
    YFPopupLoading::getInstance().Show();
    // The cover stays up until this callback runs. Readiness is then asked afresh, because the
    // earlier answer may no longer hold after the request.
    AdUtils::ShowInterstitial("home_interstitial",
                              {this, [this](bool shown) {
                                   SimpleLog::Log("Interstitial success: ", shown);
                                   YFPopupLoading::getInstance().Hide();
                                   interstitial.show->SetInteractable(AdUtils::CanShowInterstitial());
                               }});
}

void SceneDemoHome::ShowRewardedVideo() {
    YFPopupLoading::getInstance().Show();
    const AdListener onResult{this, [this](bool earned) {
                                  SimpleLog::Log("Reward success: ", earned);
                                  YFPopupLoading::getInstance().Hide();
                                  rewarded.show->SetInteractable(AdUtils::CanShowRewardedVideo());
                                  // The empty title hides the title label, and the null callback
                                  // makes OK a plain close button.
                                  YFPopupMessage::Show("Rewarded result: " + BoolText(earned), "", "OK", nullptr,
                                                       false);
                              }};
    AdUtils::ShowRewardedVideo("home_reward", onResult, SampleData());
}

void SceneDemoHome::ShowBanner() {
    AdUtils::ShowBanner([](bool shown) { SimpleLog::Log("Show banner: ", shown); });
}

void SceneDemoHome::HideBanner() {
    AdUtils::HideBanner();
}

void SceneDemoHome::TrackEvent() {
    JQGameLog::LogEvent("event_name", SampleData());
}

void SceneDemoHome::TrackUserProperty() {
    JQGameLog::LogUserProperty("property_name", "property_value");
}

void SceneDemoHome::Play() {
    State<engine::Scenes>().Load(kDemoGamePlay);
}

void SceneDemoGamePlay::OnStart() {
    AdUtils::ReloadInterstitial([](bool loaded) { SimpleLog::Log("SceneDemoGamePlayReload interstitial: ", loaded); });
    AdUtils::ReloadRewardedVideo(
        [](bool loaded) { SimpleLog::Log("SceneDemoGamePlayReload rewarded video: ", loaded); });
    StartRoutine(PlayMockGame());
}

Routine SceneDemoGamePlay::PlayMockGame() {
    m_PanelPlaying->SetActive(true);
    m_PanelEndGame->SetActive(false);
    // Shows 5, 4, 3, 2, 1 for a second each. Zero is never shown: the end panel replaces the
    // countdown after the fifth wait.
    for (int left = 5; left > 0; --left) {
        m_LbCoolDown->SetText(std::to_string(left));
        co_await engine::Seconds(1);
    }
    m_PanelPlaying->SetActive(false);
    m_PanelEndGame->SetActive(true);
}

// The scene name is taken by value so that it lives in the coroutine frame; a reference to the
// caller's temporary string would dangle after the first suspension.
Routine SceneDemoGamePlay::LeaveFor(std::string scene) {
    // Loads the scene whatever the outcome, since the lambda takes no result. It copies the name
    // because the ad may end after this routine has returned.
    const AdListener leave{this, [scene] { State<engine::Scenes>().Load(scene); }};
    if (!AdUtils::CanShowInterstitial()) {
        YFPopupLoading::getInstance().Show();
        // The callback holds a copy of this token, so the wait relies on copies sharing one
        // result.
        const TokenWait<bool> loaded;
        // A reload reports once for each unit: only the first report counts.
        AdUtils::ReloadInterstitial([loaded](bool outcome) {
            if (!loaded.IsFinished()) loaded.SetResult(outcome);
        });
        co_await loaded;
        YFPopupLoading::getInstance().Hide();
        // With no ad to show after the reload, the player still has to leave, so the listener is
        // called directly.
        if (!loaded.Result()) co_return leave(false);
    }
    AdUtils::ShowInterstitial("game_to_home", leave);
}

}  // namespace game
