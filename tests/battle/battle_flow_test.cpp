#include "ads/facade/ads_manager.hpp"
#include "battle/maps/map_info.hpp"
#include "battle/modes/one_player_game_mode_manager_v2.hpp"
#include "battle/modes/two_player_game_mode_manager_v2.hpp"
#include "battle/pickups/collectables.hpp"
#include "battle/pickups/pickup_spawners.hpp"
#include "content/fighter/fighter_template.hpp"
#include "core/components/component_manager.hpp"
#include "data/config/game_config_library.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "ragdoll/assembly/ragdoll_builder.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/damage/collision_send_damage.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/looks/ragdoll_ui_updater.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "support/fingers.hpp"
#include "support/held_ads.hpp"
#include "support/player_test.hpp"
#include "support/scripted_firebase.hpp"
#include "support/skill_recorder.hpp"
#include "ui/music/background_music_controller.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class BattleFlow : public PlayerTest {
protected:
    // The base set-up comes first. The advert service is put in place in the initialiser of the
    // manager, which also fills the ads reference that EndAd uses later.
    void SetUp() override {
        PlayerTest::SetUp();
        Spawn<BackgroundMusicController>();
        Spawn<AdsManager>(
            [this](AdsManager& facade) { facade.listAdsService = {ads = facade.GetObject().Add<HeldAds>()}; });
        // An empty scene takes the menu's name, so the tests that go home can complete their load
        // without building a real menu.
        State<engine::Scenes>().Register("Main Menu", [](SceneObject&) {});
        // Names are kept in the order in which the scenes load, and tests compare the whole list.
        // A second load caused by a repeated press therefore fails them.
        State<engine::Scenes>().onLoaded.Add([this](const std::string& scene) {
            loads.push_back(scene);
            // A coin that fell on the player would upset the sums.
            if (scene == "One Player") All<CoinSpawner>().at(0)->min = All<CoinSpawner>().at(0)->max = 0;
        });
    }

    // Searches the scene graph afresh on each call, so the result fits the scene now loaded.
    // Callers mostly index it with at(), which throws when the object is absent instead of reading
    // past the end.
    template <class T>
    static std::vector<Ref<T>> All() {
        return State<engine::SceneGraph>().FindAll<T>();
    }

    // The index follows the order in which the search yields the hit points: 0 is the first
    // player, 1 is the computer or the second player.
    static SceneObject& Fighter(int index) { return All<CharacterHp>().at(index)->GetObject(); }
    // Compares whole texts, so a label that merely contains the wanted words does not count.
    static bool Shows(const std::string& text) { return std::ranges::count(engine::Inspection::Texts(), text) > 0; }
    static float Coins() { return MoneyDI::Coin(); }

    /// Up to the moment at which the fighters may act. The computer is left standing.
    void Start(const std::string& scene) {
        // Once the fighters exist the second one loses its target, and only then does the wait for
        // "Fight!" begin. At that text the first fighter is not yet under the player's control;
        // 0.55 seconds later it must be. A failed ASSERT here returns from this method alone, and
        // the calling test goes on.
        SceneTransitioner::Default().LoadSceneAsync(scene);
        ASSERT_TRUE(RunUntil([] { return !All<CharacterHp>().empty(); }));
        GetComponentManaged<RagdollAI>(Fighter(1))->target = nullptr;
        ASSERT_TRUE(RunUntil([] { return Shows("Fight!"); }));
        EXPECT_FALSE(GetComponentManaged<PlayerInputOrAISwitcher>(Fighter(0))->IsPlayer());
        RunSeconds(0.55);
        EXPECT_TRUE(GetComponentManaged<PlayerInputOrAISwitcher>(Fighter(0))->IsPlayer());
        // Forgets the load of the battle itself, so that a test afterwards sees only the scenes
        // that the way out has loaded.
        loads.clear();
    }

    // Taps as soon as the button can be pressed, without any pause afterwards. Two calls in a row
    // with one name thus act as a repeated press, which several tests use to show that a choice
    // counts once.
    void TapWhenThere(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return engine::Inspection::FindPressable(name) != nullptr; })) << name;
        Fingers(GetEngine()).Tap(name);
    }

    // Hands the result to the last advert, then lets four seconds go by for what follows it, such
    // as a payment or a change of scene.
    void EndAd(ShowAdsResult result) {
        ads->last.SetResult(result);
        RunSeconds(4);
    }

    Ref<HeldAds> ads;
    Texts loads;
};

// Follows the coins through one victory. If the pickup brings 10, the reward of 20 makes 30 and
// the doubling makes 60; a second doubling would leave more than that.
TEST_F(BattleFlow, AWinPaysItsPickupsAndRewardAndDoublesThemOnce) {
    // Even with the map left to chance, this battle has to take place on map 3.
    MapSetupDI::mapIndex() = MapSetupDI::kRandom;
    Start("One Player");
    EXPECT_EQ(All<MapInfo>().at(0)->mapId, "map 3");
    Template("Pickup/Coin").InstantiateAt(Fighter(0).Get<RagdollPartManager>()->BodyPoint());
    RunSeconds(0.2);
    const float picked = Coins();
    EXPECT_GT(picked, 0);

    // The fighter has 100 hit points, so 62.5 of damage leaves 37.5, and the figure in the journal
    // must begin with 37.
    Fighter(0).Get<CharacterHp>()->TakeDamage(62.5f);
    TakeJournal();
    // The computer falls first and the winner directly after it. The result must stand as it was
    // at the first death: one entry, p1 as the winner, with the hit points it had before its own
    // fall.
    Fighter(1).Get<CharacterHp>()->Dead();
    Fighter(0).Get<CharacterHp>()->Dead();
    EXPECT_THAT(TakeJournal(), Contains(testing::AllOf(HasSubstr("\"winner_id_eop\":\"p1\""),
                                                       HasSubstr("\"winner_remaining_hp_eop\":37")))
                                   .Times(1));
    // At 0.9 seconds the battle still runs in slow motion and nothing has been paid. By 1.6
    // seconds the 20 coins are in the wallet.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_EQ(Coins(), picked);
    RunSeconds(0.7);
    EXPECT_EQ(Coins(), picked + 20);
    EXPECT_EQ(OnePlayerGameModeManagerV2::winsContinuously(), 1);

    // A skipped advert pays nothing and leaves the offer open, as the next wait for the same
    // button shows. The finished one pays, although the button was pressed twice.
    TapWhenThere("Double");
    EndAd(ShowAdsResult::Skipped);
    TapWhenThere("Double");
    TapWhenThere("Double");
    EndAd(ShowAdsResult::Finished);
    EXPECT_EQ(Coins(), 2 * (picked + 20));
    EXPECT_TRUE(Shows(fmt::format("{}", Coins())) && Shows("Next Battle") && !Shows("Double"));
}

// The scene changes while the advert is open, so the popup that asked for it no longer exists when
// the result comes. The wallet must still reach 20 for the win plus 20 for the doubling.
TEST_F(BattleFlow, AnAdThatEndsAfterItsPopupHasGoneStillPays) {
    Start("One Player");
    Fighter(1).Get<CharacterHp>()->Dead();
    TapWhenThere("Double");
    ChangeScene();
    EndAd(ShowAdsResult::Finished);
    EXPECT_EQ(Coins(), 40);
}

// A streak of four is set beforehand so that its fall to zero can be seen. The defeat still pays
// one coin but offers no doubling.
TEST_F(BattleFlow, ADefeatEndsTheStreakAndTheBattleIsLeftOnce) {
    OnePlayerGameModeManagerV2::winsContinuously() = 4;
    Start("One Player");
    Fighter(0).Get<CharacterHp>()->Dead();
    TapWhenThere("Play Again");
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(OnePlayerGameModeManagerV2::winsContinuously(), 0);
    EXPECT_TRUE(Shows("Defeated") && !Shows("Double"));

    // With the earlier press this makes three, the last of them on the other button. The first
    // choice stands: one advert, one load. The failed advert does not keep the player in the
    // battle.
    TapWhenThere("Play Again");
    TapWhenThere("Home");
    EndAd(ShowAdsResult::Failed);
    EXPECT_THAT(ads->shown, ElementsAre("interstitial: button play again"));
    EXPECT_THAT(loads, ElementsAre("One Player"));
}

// With three keys in hand, pressing Home opens the prizes first, and no advert has been shown by
// then. Closing them lets the interstitial follow, and the menu loads after its result.
TEST_F(BattleFlow, ThreeKeysOpenThePrizesBeforeTheInterstitial) {
    KeyPrizeDI::PlusKey(3);
    Start("One Player");
    Fighter(0).Get<CharacterHp>()->Dead();
    TapWhenThere("Home");
    RunSeconds(2);
    EXPECT_TRUE(PopupPrizeManagerV2::Instance().viewAnim->IsOpened() && ads->shown.empty());
    PopupPrizeManagerV2::Instance().viewAnim->Close();
    RunFrames();
    EndAd(ShowAdsResult::Finished);
    EXPECT_THAT(loads, ElementsAre("Main Menu"));
}

TEST_F(BattleFlow, AnAdForMoreKeysSparesThePlayerTheInterstitial) {
    KeyPrizeDI::PlusKey(3);
    Start("One Player");
    Fighter(0).Get<CharacterHp>()->Dead();
    // The three keys go on the first three chests, after which the rewarded advert is asked for.
    // Each name is waited for, so the order of the list is also the order in which the popup must
    // offer its buttons.
    for (const char* button : {"Play Again", "Chest 1", "Chest 2", "Chest 3", "+3 keys"}) TapWhenThere(button);
    EndAd(ShowAdsResult::Finished);
    for (const char* button : {"Chest 4", "Chest 5", "Chest 6", "No thanks"}) TapWhenThere(button);
    // The load has to come without another call to EndAd, because no second advert may stand in
    // the way.
    ASSERT_TRUE(RunUntil([this] { return !loads.empty(); }));
    EXPECT_THAT(ads->shown, ElementsAre("rewarded: popup prize"));
}

// Loads 24 battles in a row, so that a clash which turns up only now and then has many chances to
// show itself.
TEST_F(BattleFlow, TheComputerNeverWearsThePlayersColourOrSkin) {
    CharacterSetupDI::SetColorId(0, "c4");
    CharacterSetupDI::SetSkinId(0, "robot");
    const Color players = RagdollColorTable::GetColorById("c4");
    const auto skinOf = [](int fighter) {
        return Fighter(fighter).Get<SkinManager>()->CurrentSkin()->GetObject().name;
    };
    for (int battle = 0; battle < 24; ++battle) {
        loads.clear();
        SceneTransitioner::Default().LoadSceneAsync("One Player");
        // The count of fighters alone would not do, since the two from the previous round satisfy
        // it before the new scene is there. The list emptied at the top of the round tells the
        // scenes apart.
        ASSERT_TRUE(RunUntil([this] { return !loads.empty() && All<CharacterHp>().size() == 2; }));
        EXPECT_EQ(Fighter(0).Get<RagdollPartGraphicManager>()->MainColor(), players);
        EXPECT_NE(Fighter(1).Get<RagdollPartGraphicManager>()->MainColor(), players) << battle;
        EXPECT_NE(skinOf(1), skinOf(0)) << battle;
    }
}

// Loads the scene itself instead of calling Start, because the first press has to fall within the
// countdown, while "2" is on the screen.
TEST_F(BattleFlow, ALonePlayersStickIsOnTheChosenSideAndIdleUntilTheCountdownEnds) {
    for (const auto side : {JoystickPositionType::Left, JoystickPositionType::Right}) {
        CharacterSetupDI::JoystickPositionOnePlayerType() = side;
        SceneTransitioner::Default().LoadSceneAsync("One Player");
        ASSERT_TRUE(RunUntil([] { return Shows("2"); }));
        ASSERT_EQ(All<Joystick>().size(), 1u);
        const Vec2 point = All<Joystick>()[0]->ScreenPointOf({});
        EXPECT_EQ(point.x > engine::Screen::Size().x / 2, side == JoystickPositionType::Right);

        auto& recorder = Spawn<SkillRecorder>();
        Fighter(0).Get<WeaponManager>()->currentWeapon = recorder;
        const Fingers fingers(GetEngine());
        // The loop value is the number of skills expected so far: none after the press during the
        // countdown, one after the press that comes 1.6 seconds later. Each side gets a new
        // recorder, so its count starts at zero.
        for (const std::size_t skills : {0, 1}) {
            fingers.Down(point);
            fingers.Up(point);
            EXPECT_EQ(recorder.skills.size(), skills);
            RunSeconds(1.6);
        }
    }
}

// The round without a pause is the control: the same push and release must fire once. Without it,
// a stick that did nothing at all would pass the first round too.
TEST_F(BattleFlow, AStickLetGoDuringAPauseFiresNothingAtTheResume) {
    Start("One Player");
    auto& recorder = Spawn<SkillRecorder>();
    Fighter(0).Get<WeaponManager>()->currentWeapon = recorder;
    const Fingers fingers(GetEngine());
    const Vec2 stick = All<Joystick>().at(0)->ScreenPointOf({1, 0});
    for (const bool paused : {true, false}) {
        fingers.Down(stick, 1);
        RunFrames(3);
        if (paused) TapWhenThere("Pause");
        fingers.Up(stick, 1);
        if (paused) TapWhenThere("Resume");
        RunSeconds(0.5);
        EXPECT_EQ(recorder.skills.size(), paused ? 0u : 1u);
    }
}

TEST_F(BattleFlow, APauseStopsTimeUntilResumeOrHome) {
    Start("Two Player");
    TapWhenThere("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    TapWhenThere("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    TapWhenThere("Pause");
    // Leaves from the pause popup with two presses. One load and one journal entry must result,
    // and time must run again, or the next scene would start frozen.
    TapWhenThere("Home");
    TapWhenThere("Home");
    EndAd(ShowAdsResult::Finished);
    EXPECT_THAT(loads, ElementsAre("Main Menu"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(engine::Screen::GetOrientation(), engine::Orientation::Portrait);
    EXPECT_THAT(TakeJournal(), Contains(testing::StartsWith("quit_battle_to_home")).Times(1));
}

TEST_F(BattleFlow, TheBackKeyPausesAndResumes) {
    Start("One Player");
    ASSERT_TRUE(RunUntil([] { return engine::Inspection::FindPressable("Pause") != nullptr; }));
    // The same key does both: the first press stops time and brings up the Resume button, the
    // second undoes both.
    for (const float scale : {0.0f, 1.0f}) {
        Fingers(GetEngine()).Back();
        RunSeconds(0.5);
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_EQ(Shows("Resume"), scale == 0);
    }
}

TEST_F(BattleFlow, TwoPlayersSteerAtOnceAndNothingIsPaidAtTheEnd) {
    // Must be set before the scene is built, since the check is that no coin lies in the battle at
    // all.
    State<GameConfigLibrary>().enableCoinInTwoPlayer = false;
    MapSetupDI::mapIndex() = 2;
    Start("Two Player");
    EXPECT_THAT(All<CoinItem>(), testing::IsEmpty());
    const auto gap = [] {
        return Fighter(1).Get<RagdollPartManager>()->BodyPoint().x -
               Fighter(0).Get<RagdollPartManager>()->BodyPoint().x;
    };
    const float before = gap();
    auto& recorder = Spawn<SkillRecorder>();
    Fighter(1).Get<WeaponManager>()->currentWeapon = recorder;

    const Fingers fingers(GetEngine());
    const Vec2 right = All<Joystick>().at(1)->ScreenPointOf({1, 0});
    // The first fighter is steered by the A key and the second by its stick, during the same
    // second. They move apart, so the gap between them has to grow by more than 15.
    State<engine::Input>().Push(engine::KeyEvent{engine::Key::A, true});
    fingers.Down(right);
    RunSeconds(1);
    fingers.Up(right);
    EXPECT_GT(gap(), before + 15);
    // Letting go of the stick fires exactly one skill, aimed where the stick pointed.
    EXPECT_THAT(recorder.skills, ElementsAre(IsNear(Vec2(1, 0), 1e-3)));

    Fighter(0).Get<CharacterHp>()->Dead();
    TapWhenThere("Home");
    EXPECT_TRUE(Shows("Player 2 wins!") && !Shows("Reward"));
    EndAd(ShowAdsResult::Finished);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TwoPlayerGameModeManagerV2::winsContinuously(), 1);
    EXPECT_EQ(engine::Screen::GetOrientation(), engine::Orientation::Portrait);
}

TEST_F(BattleFlow, TheClassicBattleShowsABannerAndPlaysAgainOnce) {
    Start("Two Player Classic");
    TapWhenThere("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    TapWhenThere("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    Fighter(1).Get<CharacterHp>()->Dead();
    RunFrames();
    // Right after the death the banner is up and the sticks are gone, but the buttons are still
    // held back.
    EXPECT_TRUE(Shows("P1 Win") && All<Joystick>().empty() && !Shows("Play Again"));
    // The way on comes in real time, paused or not.
    TapWhenThere("Pause");
    // The pause has stopped game time, yet the buttons must appear between 1.9 and 2.1 seconds
    // later.
    RunSeconds(1.9);
    EXPECT_FALSE(Shows("Play Again"));
    RunSeconds(0.2);
    EXPECT_TRUE(Shows("Play Again"));
    TapWhenThere("Play Again");
    TapWhenThere("Play Again");
    EndAd(ShowAdsResult::Finished);
    EXPECT_THAT(loads, ElementsAre("Two Player Classic"));
}

TEST_F(BattleFlow, OnlyAFirmPushUpwardsChargesAJump) {
    Start("One Player");
    const Fingers fingers(GetEngine());
    // The upward part of the push decides, not its length: (0.85, 0.47) is about 0.97 long and
    // charges nothing, while (-0.8, 0.5) is shorter and does. The limit lies above 0.49 and no
    // higher than 0.5.
    for (const auto& [axis, charges] :
         {std::pair{Vec2(0, 0.6f), true}, {{0, 0.49f}, false}, {{0.85f, 0.47f}, false}, {{-0.8f, 0.5f}, true}}) {
        const Vec2 point = All<Joystick>().at(0)->ScreenPointOf(axis);
        Fighter(0).Get<WeaponManager>()->currentWeapon = Spawn<SkillRecorder>();
        fingers.Down(point);
        RunFrames(3);
        EXPECT_EQ(GetComponentManaged<RagdollUIUpdater>(Fighter(0))->chargeJumpBar->fillAmount > 0, charges) << axis.x;
        fingers.Up(point);
    }
}

TEST_F(BattleFlow, TheHitPointBarShowsForThreeSecondsAfterAHit) {
    Start("One Player");
    const auto bars = GetComponentManaged<RagdollUIUpdater>(Fighter(0));
    EXPECT_FALSE(bars->hpBar->GetObject().IsActive());
    Fighter(0).Get<CharacterHp>()->TakeDamage(75);
    RunSeconds(2.9);
    EXPECT_TRUE(bars->hpBar->GetObject().IsActive());
    // 75 of 100 points are gone, which leaves a quarter. The fraction 0.25 has an exact float
    // form, so a plain comparison holds.
    EXPECT_EQ(bars->hpFill->fillAmount, 0.25f);
    RunSeconds(0.2);
    EXPECT_FALSE(bars->hpBar->GetObject().IsActive());
}

TEST_F(BattleFlow, TheBuilderScalesTheComputerByLevelAndSurvivesBadChoices) {
    auto& builder = Spawn<RagdollBuilder>([](RagdollBuilder& it) { it.listVariant = {Template(kFighterTemplate)}; });
    State<GameConfigLibrary>().enemyHpMulti = 1.5f;
    // The expected 255 equals 100 × 1.5 × 1.7: the configured multiplier times the same 1.7 that
    // the damage of this level carries.
    SceneObject& hardest = builder.BuildRagdollAI(9, "robot", "c2", "sword", nullptr, {});
    EXPECT_FLOAT_EQ(hardest.Get<CharacterHp>()->maxHp, 255);
    EXPECT_FLOAT_EQ(hardest.GetInChildren<CollisionSendDamage>()->multiplyDamage, 1.7f);
    EXPECT_TRUE(hardest.Get<RagdollPartGraphicManager>()->skeletalSkin->GetObject().IsActive());
    EXPECT_FALSE(GetComponentManaged<PlayerInputOrAISwitcher>(hardest)->itemCollector->IsActive());

    // The list holds a single variant, so index 5 has no entry, and the skin asked for is unknown
    // too. The builder reports both, in this order, and still delivers a fighter with a weapon in
    // hand.
    State<GameConfigLibrary>().ragdollCharacterVariant = 5;
    TakeErrors();
    SceneObject& player = builder.BuildRagdollPlayer(0, "unheard of", "", "", Spawn<Joystick>(), {});
    EXPECT_TRUE(player.Get<WeaponManager>()->currentWeapon);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Không có variant cho ragdoll character này:5", "Không tìm thấy row skin: unheard of"));
}

}  // namespace
}  // namespace game
