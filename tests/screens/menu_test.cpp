/*
 * Uses the main menu and the Developer screen as a player would, with taps, back presses and a
 * lost connection, and checks the visible texts, what can be tapped and what was stored. Coins,
 * keys, settings and win counts live outside the scene, so a test can set them before `GoTo`
 * builds the screen and read them back afterwards. Running time between the steps lets popups move
 * and delays run out.
 */
#include "battle/modes/one_player_game_mode_manager_v2.hpp"
#include "battle/modes/two_player_game_mode_manager_v2.hpp"
#include "core/events/event_dispatcher.hpp"
#include "core/events/event_id.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/profile/counters.hpp"
#include "data/profile/setting_di.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_graph.hpp"
#include "screen_test.hpp"
#include "screens/connection/popup_loading_overlay_all.hpp"
#include "screens/menu/main_menu_view_manager.hpp"
#include "screens/menu/popup_rate_manager.hpp"
#include "screens/settings/popup_setting_manager.hpp"
#include "screens/settings/popup_setting_simple.hpp"
#include "screens/top_bars/popup_key_top.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

float Decibels(const std::string& parameter) {
    // The mixer must have the parameter, as the result is dereferenced directly.
    return *State<engine::AudioMixer>().GetFloat(parameter);
}

class MainMenu : public ScreenTest {
protected:
    void PressBack() { Fingers(GetEngine()).Back(); }

    // Sets the state first and then lets time pass, because the game learns of a change only when
    // it next checks the connection.
    void StayOnline(bool online, double seconds) {
        State<engine::Device>().internetReachable = online;
        RunSeconds(seconds);
    }

    static int KeysShown() {
        return static_cast<int>(std::ranges::count_if(PopupKeyTop::Instance().listKeyFill, [](const auto& fill) {
            return engine::Inspection::IsShown(fill->GetObject());
        }));
    }
};

TEST_F(MainMenu, QuitsAtASecondBackPressWithinASecond) {
    GoTo("Main Menu");
    PressBack();
    // Longer than the one second allowed, so the press below counts as a first press again. The
    // third press comes 0.8 s after that one and quits.
    RunSeconds(1.2);
    PressBack();
    RunSeconds(0.8);
    EXPECT_THAT(Shown(), Contains("Click again to exit game"));
    EXPECT_EQ(engine::Application::ExitStatus(), std::nullopt);
    PressBack();
    EXPECT_EQ(engine::Application::ExitStatus(), 0);
}

TEST_F(MainMenu, TheBackKeyClosesAnOpenScreenOrPopupBeforeItOffersToQuit) {
    GoTo("Main Menu");
    Tap("1 Player");
    const Ref<ViewAnim> setup = ViewResources::Instance().GetView(MainMenuViewManager::kOnePlayerSetup);
    ASSERT_TRUE(setup->IsOpened());
    PressBack();
    RunSeconds(0.5);
    EXPECT_TRUE(setup->IsClosed());
    EXPECT_THAT(Shown(), Not(Contains("Click again to exit game")));

    Tap("Settings");
    ASSERT_TRUE(CanTap("Music"));
    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("Music"));
    EXPECT_THAT(Shown(), Not(Contains("Click again to exit game")));
    // Nothing is open any more, so this third press is the first to reach the menu's own offer to
    // quit.
    PressBack();
    EXPECT_THAT(Shown(), Contains("Click again to exit game"));
}

TEST_F(MainMenu, TheTwoPlayerSetupIsInLandscapeUntilItCloses) {
    GoTo("Main Menu");
    const Ref<ViewAnim> setup = ViewResources::Instance().GetView("choose character two player");
    EXPECT_TRUE(setup->IsClosed());
    Tap("2 Players");
    EXPECT_TRUE(setup->IsOpened());
    EXPECT_EQ(engine::Screen::GetOrientation(), engine::Orientation::Landscape);
    EXPECT_THAT(TakeJournal(), Contains(HasSubstr("button_click_two_player")));
    setup->Close();
    RunFrames();
    EXPECT_EQ(engine::Screen::GetOrientation(), engine::Orientation::Portrait);
}

TEST_F(MainMenu, TheBarsFollowTheWalletAndTheKeys) {
    // These amounts exist before the screen does, so the bars must read them when they open. The
    // later ones arrive while it is open and must show without a reload: 120 + 999,880 makes
    // 1,000,000, and 2 + 5 = 7 keys fill no more than the three places.
    MoneyDI::PlusCoin(120);
    KeyPrizeDI::PlusKey(2);
    GoTo("Main Menu");
    EXPECT_THAT(Shown(), Contains("120"));
    EXPECT_EQ(KeysShown(), 2);
    MoneyDI::PlusCoin(999'880);
    KeyPrizeDI::PlusKey(5);
    EXPECT_THAT(Shown(), Contains("1000000"));
    EXPECT_EQ(KeysShown(), 3);
}

TEST_F(MainMenu, FeaturesThatAreSwitchedOffAreHidden) {
    KeyPrizeDI::PlusKey(2);
    Settings().enableCoin = Settings().enableKeyPrize = Settings().enableButtonSurvival = false;
    GoTo("Main Menu");
    // Lists everything that may be on the screen, so one extra text of a hidden feature is enough
    // to fail.
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("TUMBLE", "DUEL", "1 Player", "2 Players"));
    EXPECT_EQ(KeysShown(), 0);
}

TEST_F(MainMenu, AClosedKeyBarShowsAPickupBrieflyAndAnOpenOneStays) {
    // Posts a pickup, waits and tells whether the bar is open afterwards.
    const auto pickUp = [this](double thenSeconds) {
        EventDispatcher::Persistent().PostEvent(EventID::Battle::OnCollectKeyPrize);
        RunSeconds(thenSeconds);
        return PopupKeyTop::Instance().viewAnim->IsOpened();
    };
    GoTo("Main Menu");
    EXPECT_TRUE(pickUp(2));
    PopupKeyTop::Instance().Close();
    ChangeScene();
    EXPECT_TRUE(pickUp(1));
    // This pickup comes 1 s after the one before, while the bar is still open from it. The bar is
    // closed 0.6 s later, so a further pickup does not start its time anew.
    EXPECT_FALSE(pickUp(0.6));
}

TEST_F(MainMenu, TheSoundSwitchesWorkTheMixerAndAreStored) {
    // Stored before the menu opens: 0.4 must count as switched on and 0 as switched off.
    SettingDI::Save({.musicVolume = 0.4f, .sfxVolume = 0});
    GoTo("Main Menu");
    Tap("Settings");
    const auto& popup = The<PopupSettingSimple>();
    EXPECT_NE(popup.imageMusic->sprite, popup.iconMusicOff);
    EXPECT_EQ(popup.imageSFX->sprite, popup.iconSfxOff);

    Tap("Music");
    Tap("Sound");
    EXPECT_THAT(SettingDI::Load(), testing::FieldsAre(0, 1, 1, ""));
    EXPECT_EQ(Decibels("Music"), -80);
    EXPECT_EQ(popup.imageMusic->sprite, popup.iconMusicOff);
    EXPECT_NE(popup.imageSFX->sprite, popup.iconSfxOff);

    // A switch knows only full and silent. The music went from 0.4 to 0 and now comes back as 1,
    // not as 0.4.
    Tap("Music");
    Tap("Sound");
    EXPECT_THAT(SettingDI::Load(), testing::FieldsAre(1, 0, 0, ""));
    // Volume 1 is 0 dB and volume 0 is -80 dB. The one Sound switch moves both SFX and UI.
    EXPECT_THAT((std::array{Decibels("Music"), Decibels("SFX"), Decibels("UI")}), testing::ElementsAre(0, -80, -80));
}

TEST_F(MainMenu, AsksForARatingOnceAfterThreeWins) {
    for (const auto wins :
         {OnePlayerGameModeManagerV2::winsContinuously, TwoPlayerGameModeManagerV2::winsContinuously}) {
        // Each function returns a reference to its counter, so this writes the stored value. Two
        // wins in each mode make four together but must not ask for a rating, so the modes are not
        // added up.
        wins() = 2;
    }
    GoTo("Main Menu");
    EXPECT_FALSE(CanTap("Rate"));
    OnePlayerGameModeManagerV2::winsContinuously() = 3;
    GoTo("Main Menu");
    Tap("Star 4");
    Tap("Rate");
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("market://"))));
    // The count still stands at three wins, so only the memory of the first request keeps the
    // popup away.
    GoTo("Main Menu");
    EXPECT_FALSE(CanTap("Rate"));
    EXPECT_EQ(RateGameDI::GetOpenCount(), 1);

    // Opened directly, which passes over the rule of asking once. No star is tapped this time, and
    // the rating it starts with leads to the store, unlike the four stars above.
    PopupRateManager::Open();
    RunSeconds(0.4);
    Tap("Rate");
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("market://details?id=")));
    EXPECT_TRUE(CanTap("1 Player"));
}

TEST_F(MainMenu, TwoOfflineChecksFreezeTheGameUntilTheConnectionIsBack) {
    Settings().requireInternet = true;
    GoTo("Main Menu");
    GoTo("Main Menu");  // Its second watchdog gives way to the first.
    // An unusual value, so that the end of the outage must bring back the scale from before it and
    // not simply 1.
    Time::SetScale(0.1f);
    // Each outage lasts only 1 s, too short for two failed checks. The second online in between
    // must clear the count, or the second outage would freeze the game.
    for (int outage = 0; outage < 2; ++outage) {
        StayOnline(false, 1);
        EXPECT_EQ(Time::Scale(), 0.1f);
        StayOnline(true, 1);
    }
    StayOnline(false, 5);
    EXPECT_EQ(Time::Scale(), 0);
    // Exactly one message, although the menu was loaded twice.
    EXPECT_THAT(Shown(), Contains("No connection").Times(1));
    EXPECT_FALSE(CanTap("1 Player"));
    StayOnline(true, 1.5);
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(CanTap("1 Player"));
}

TEST_F(MainMenu, NeedsNoInternetUnlessTheSettingsSaySo) {
    GoTo("Main Menu");
    StayOnline(false, 5);
    EXPECT_TRUE(CanTap("1 Player"));
}

TEST_F(MainMenu, TheOverlayBlocksItAndRunsItsDotsAnewEachTime) {
    GoTo("Main Menu");
    for (int opening = 0; opening < 2; ++opening) {
        PopupLoadingOverlayAll::Instance().Open();
        // Moves the readings away from the changes, which come every 0.5 s. They fall at 0.3, 0.8,
        // 1.3, 1.8 and 2.3 s, and the last finds the dots back at none. The overlay closes at 2.8
        // s in the middle of a round, so the second opening must reset them.
        RunSeconds(0.3);
        for (const std::string dots : {"", ".", "..", "...", ""}) {
            EXPECT_THAT(Shown(), Contains("Connecting to server" + dots));
            RunSeconds(0.5);
        }
        EXPECT_FALSE(CanTap("1 Player"));
        PopupLoadingOverlayAll::Instance().Close();
        RunSeconds(0.4);
    }
}

using DeveloperScene = ScreenTest;

TEST_F(DeveloperScene, TheSlidersAndTheLanguageAreStoredOnClosing) {
    SettingDI::Save({.musicVolume = 0.5f});
    GoTo("Developer");
    Tap("Settings");
    // Half volume is -15 dB. The scale is no straight line from -80 to 0, whose middle would be
    // -40.
    EXPECT_EQ(Decibels("Music"), -15);
    The<PopupSettingManager>().m_sliderAmThanh->SetValue(0.25f);
    Tap("Tiếng Việt");
    EXPECT_THAT(Shown(), Contains(testing::StartsWith("Phiên bản 1")));
    // The slider already stands at 0.25, but the store keeps its old 1 until the popup closes.
    // Closing then writes the slider's value to two fields, along with the language.
    EXPECT_EQ(SettingDI::Load().sfxVolume, 1);
    Tap("Close");
    EXPECT_THAT(SettingDI::Load(), testing::FieldsAre(0.5f, 0.25f, 0.25f, "vi"));
}

TEST_F(DeveloperScene, TheCheatsPay) {
    GoTo("Developer");
    // The order matters, as the other buttons appear only after "Cheats". The mission's caption
    // contains its count, so it can be tapped under this name just once and reads 1/2 afterwards.
    for (const char* button : {"Cheats", "+1000 coins", "All weapons", "Skin Mission: 0/2", "+1 key"}) Tap(button);
    EXPECT_EQ(MoneyDI::Coin(), 1000);
    // Coins from a cheat must reach the wallet without an entry in the journal.
    EXPECT_THAT(TakeJournal(), Not(Contains(HasSubstr("plus_coin "))));
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 1);
    EXPECT_TRUE(PopupKeyTop::Instance().viewAnim->IsOpened());
    EXPECT_THAT(Shown(), Contains("Skin Mission: 1/2"));
    for (const auto& row : RagdollWeaponTable::Rows()) EXPECT_TRUE(RagdollWeaponDI::IsUnlockedOrFree(row->id));
}

}  // namespace
}  // namespace game
