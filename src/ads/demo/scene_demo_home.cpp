/*
 * Drives the home screen of the ad demo. Each full-screen kind has a show button, a reload button
 * and a loading icon: a reload's start event turns the icon on, and the reload's callback turns it
 * off and enables either show or reload. Showing an ad puts up the loading popup, which the
 * matching ended handler takes down. Apart from the logged outcome, handlers trust AdUtils's
 * readiness checks for the state of the buttons.
 */
#include "ads/demo/scene_demo_home.hpp"

#include "ads/demo/demo_settings.hpp"
#include "ads/demo/yf_popup_loading.hpp"
#include "ads/demo/yf_popup_message.hpp"
#include "ads/mediation/ad_utils.hpp"
#include "core/util/simple_log.hpp"
#include "engine/scene/scenes.hpp"
#include "services/partner/jq_game_log.hpp"

namespace game {
namespace {

BoxedTable SampleData() {
    return {{"string", std::string("abc")}, {"integer", 2}, {"float", 3.0f}};
}

void ShowLoading(SceneObject& icon, SceneObject& reload) {
    icon.SetActive(true);
    reload.SetActive(false);
}

// Exactly one way forward is left: ready enables show and hides reload, while not ready disables
// show and brings reload back.
void ShowReloaded(SceneObject& icon, SceneObject& reload, engine::Button& show, bool ready) {
    icon.SetActive(false);
    reload.SetActive(!ready);
    show.SetInteractable(ready);
}

}  // namespace

void SceneDemoHome::OnStart() {
    // Gives the buttons a correct state at once, before any reload has reported.
    m_BtnShowInterstitial->SetInteractable(AdUtils::CanShowInterstitial());
    m_BtnShowRewardedVideo->SetInteractable(AdUtils::CanShowRewardedVideo());
    // The module announces every reload, this scene's own too.
    AdUtils::getInstance().m_OnStartReloadInterstitial.Add(
        this, [this] { ShowLoading(*m_IcLoadingInterstitial, *m_BtnReloadInterstitial); });
    AdUtils::getInstance().m_OnStartReloadRewarded.Add(
        this, [this] { ShowLoading(*m_IcLoadingRewardedVideo, *m_BtnReloadRewardedVideo); });
    // Must follow the two subscriptions above, or the start of these first reloads would go unseen
    // and the icons would stay as they were.
    ReloadInterstitial();
    ReloadRewardedVideo();
    ShowBanner();
    // Set before the handler is added, so that restoring the saved choice is not taken for a
    // click.
    toggle->SetOn(AdDemo::IsBannerWanted());
    toggle->onValueChanged.Add(this, [](bool on) {
        SimpleLog::Log("Click show banner", on);
        // Saves 1 or 0 for the next read of IsBannerWanted; the banner on screen is left as it is.
        GamePlayerPrefs::SetInt(AdDemo::kShowBanner, on);
    });
}

void SceneDemoHome::ReloadInterstitial() {
    AdUtils::ReloadInterstitial({this, &SceneDemoHome::OnInterstitialReloaded});
}

// Takes no outcome and asks AdUtils instead. It derives the whole button state on each call, so it
// can run more than once for one reload.
void SceneDemoHome::OnInterstitialReloaded() {
    const bool ready = AdUtils::CanShowInterstitial();
    SimpleLog::Log("Reload interstitial: ", ready);
    ShowReloaded(*m_IcLoadingInterstitial, *m_BtnReloadInterstitial, *m_BtnShowInterstitial, ready);
}

void SceneDemoHome::ReloadRewardedVideo() {
    AdUtils::ReloadRewardedVideo({this, &SceneDemoHome::OnRewardedVideoReloaded});
}

void SceneDemoHome::OnRewardedVideoReloaded() {
    const bool ready = AdUtils::CanShowRewardedVideo();
    SimpleLog::Log("Reload rewarded video: ", ready);
    ShowReloaded(*m_IcLoadingRewardedVideo, *m_BtnReloadRewardedVideo, *m_BtnShowRewardedVideo, ready);
}

// The popup goes up before the request, so that a callback made during the call finds it there to
// hide.
void SceneDemoHome::ShowInterstitial() {
    YFPopupLoading::getInstance().Show();
    AdUtils::ShowInterstitial("home_interstitial", {this, &SceneDemoHome::OnInterstitialEnded});
}

void SceneDemoHome::OnInterstitialEnded(bool shown) {
    SimpleLog::Log("Interstitial success: ", shown);
    YFPopupLoading::getInstance().Hide();
    m_BtnShowInterstitial->SetInteractable(AdUtils::CanShowInterstitial());
}

void SceneDemoHome::ShowRewardedVideo() {
    YFPopupLoading::getInstance().Show();
    AdUtils::ShowRewardedVideo("home_reward", {this, &SceneDemoHome::OnRewardedVideoEnded}, SampleData());
}

// Hides the cover before the result message opens. The message has no title and a null callback,
// so its OK button only closes it.
void SceneDemoHome::OnRewardedVideoEnded(bool earned) {
    SimpleLog::Log("Reward success: ", earned);
    YFPopupLoading::getInstance().Hide();
    m_BtnShowRewardedVideo->SetInteractable(AdUtils::CanShowRewardedVideo());
    YFPopupMessage::Show("Rewarded result: " + BoolText(earned), "", "OK", nullptr, false);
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
    State<engine::Scenes>().Load(AdDemo::kGamePlayScene);
}

}  // namespace game
