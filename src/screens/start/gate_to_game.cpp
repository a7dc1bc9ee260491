/*
 * Leads from the loading view to the first playable scene. Loader waits in turn for the view, the
 * remote configuration and the login that the splash scene began; only a successful login reaches
 * EnterGame, and otherwise the failure view opens. EnterGame starts the services and counts this
 * opening, and LoadSceneWithConfig then chooses the scene. The stopwatch started in the splash
 * scene is stopped and reported once a scene has loaded.
 */
#include "screens/start/gate_to_game.hpp"

#include "ads/timing/check_and_handle_ads.hpp"
#include "ads/vym_initter.hpp"
#include "data/config/game_config_library.hpp"
#include "data/profile/counters.hpp"
#include "data/profile/setting_di.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "engine/application.hpp"
#include "screens/connection/popup_check_internet_manager.hpp"
#include "screens/start/splash_scene_load_async.hpp"
#include "screens/top_bars/popup_key_top.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "tracking/analytics_set_user_property.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"

namespace game {
namespace {

constexpr const char* kMainMenu = "Main Menu";
constexpr const char* kOnePlayer = "One Player";
constexpr int kFramesBeforeWork = 15;
constexpr float kFetchLimitSeconds = 3;
/// The least that a transition takes, which is no loading time.
constexpr float kTransitionSeconds = 2;

// Both players get a colour and an empty skin id, but only player 0 gets a weapon id: "screpter"
// for OnePlayWeaponScrepter, and an empty one for any other type.
void SetUpFirstBattle(FirstPlayType type) {
    MapSetupDI::mapIndex() = MapSetupDI::kRandom;
    CharacterSetupDI::SetColorId(0, "c1");
    CharacterSetupDI::SetColorId(1, "c2");
    CharacterSetupDI::SetSkinId(0, "");
    CharacterSetupDI::SetSkinId(1, "");
    CharacterSetupDI::SetWeaponId(0, type == FirstPlayType::OnePlayWeaponScrepter ? "screpter" : "");
}

void ReportLoadTime(const std::string& sceneName) {
    Stopwatch& stopwatch = SplashSceneLoadAsync::stopWatchLoadGame();
    stopwatch.Stop();
    // If the stopwatch shows 6.5 seconds, 4.5 are reported.
    const float seconds = stopwatch.ElapsedSeconds() - kTransitionSeconds;
    AnalyticsLogEventLibrary::LoadGameDone(seconds);
    if (sceneName == kMainMenu) {
        AnalyticsLogEventLibrary::LoadSplashToHomeDone(seconds);
    } else if (sceneName == kOnePlayer) {
        AnalyticsLogEventLibrary::LoadSplashToBattleDone(seconds);
    } else {
        // Another scene, such as one set through requestedScene, has been reported by LoadGameDone
        // above but has no event of its own.
        Log::Error("Chưa code log load time từ splash đến scene này: " + sceneName);
    }
}

/// Behind the loading view, so that no screen has to.
void CacheSomeTable() {
    RagdollSkinTable::Rows();
    RagdollWeaponTable::Rows();
    MapTable::Rows();
}

}  // namespace

Routine GateToGame::Loader() {
    co_await engine::EndsOfFrames(kFramesBeforeWork);
    // Opening takes several frames, so the loop below looks again at the end of each one. The
    // waiting and loading start only behind an opened view.
    viewAnim->Open();
    while (!viewAnim->IsOpened()) co_await engine::EndOfFrame();

    const TokenWait<FetchResult> fetch = RemoteConfigManager::WaitFetchConfigFinished(kFetchLimitSeconds);
    co_await fetch;
    // A fetch that does not succeed does not stop the game: this start of Firebase is skipped, and
    // the login is awaited all the same.
    if (fetch.Result() == FetchResult::Success) co_await VymInitter::InitFirebaseAsync();

    const TokenWait<bool> login = SplashSceneLoadAsync::twLogin();
    co_await login;
    // The exception is tested first, so that the result is read only from a login that ended
    // without one.
    if (!login.Exception() && login.Result()) co_return EnterGame();

    viewAnim->Close();
    viewLoginFailed->Open();
}

void GateToGame::QuitWithoutASave() {
    engine::Application::Fail("The game cannot start, because the save could not be opened");
}

void GateToGame::EnterGame() {
    timeOnlineTemplate.Instantiate();
    VymInitter::InitAfterInitFirebase(false);
    CheckAndHandleAds_Vym::InitInstanceIfNot();
    // Must come before LoadSceneWithConfig, which reads this count: the first opening is already 1
    // there, hence its test for more than 1.
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    AnalyticsSetUserProperty::SetAll();
    SettingDI::LoadSettingSound(State<engine::AudioMixer>());
    LoadSceneWithConfig();
    SwitchOrientationScreen::SwitchToPortrait();
    sceneTransitioner->Event().OnLoadDone.Add(ReportLoadTime);  // Without an owner: the gate is gone by then.
    CacheSomeTable();
}

void GateToGame::LoadSceneWithConfig() {
    // A requested scene goes before all else, even on the first opening, and then none of the
    // first battle's selections are written.
    if (!requestedScene().empty()) return sceneTransitioner->LoadSceneAsync(requestedScene());

    const FirstPlayType firstPlay = GameConfigLibrary::Get().firstPlayType;
    // The first battle needs both a first opening and a configured type other than Normal. A
    // second opening under the same configuration goes to the main menu.
    if (OpenGameDI::Load().numberOfTimeOpenGame > 1 || firstPlay == FirstPlayType::Normal) {
        return sceneTransitioner->LoadSceneAsync(kMainMenu);
    }
    // Written before the load is requested, so that the battle scene finds its setup in place.
    SetUpFirstBattle(firstPlay);
    sceneTransitioner->LoadSceneAsync(kOnePlayer);
    PopupKeyTop::Instance().Close();
    PopupCheckInternetManager::InitInstanceIfNot();
}

}  // namespace game
