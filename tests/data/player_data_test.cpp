/*
 * Drives the player's records (money, keys, unlocks, missions, setup, settings, history, time
 * online) through their static functions and checks what the store holds and which listeners hear
 * of it. Sample tables are registered before the start, so tests can count on the ids free, coin,
 * ad and epic. RestartAndLogIn separates what was saved from what lived only in memory. Other
 * tests plant raw text or rows in the store first, to see how loading copes with them.
 */
#include <nlohmann/json.hpp>

#include <limits>

#include "content/service_managers.hpp"
#include "data/history/time_online_di.hpp"
#include "data/history/time_online_manager.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/inventory/watch_ads_history_di.hpp"
#include "data/profile/counters.hpp"
#include "data/profile/setting_di.hpp"
#include "data/profile/skin_mission_di.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/store/stored_amount.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/inspection.hpp"
#include "sample_tables.hpp"
#include "save/rira_daduv.hpp"
#include "support/player_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;
namespace History = UserActionHistoryDI;

class PlayerData : public PlayerTest {
protected:
    void BeforeStart() override {
        PlayerTest::BeforeStart();
        RegisterSampleTables();
    }

    // Writes text past the record's own code, so that it can be malformed or hold values the game
    // would not save itself.
    static void Store(const std::string& path, const std::string& text) { RiraDaduv::UD()->Save(path, text); }
    // The disk is keyed by lower-cased path, and a path that was never saved throws. Comparing
    // parsed JSON leaves key order and spacing out of the result.
    static Json Stored(const std::string& path) {
        return Json::parse(RiraDaduv::UD()->VituralDisk().at(engine::ToLower(path)).dataJson);
    }
};

TEST_F(PlayerData, SurvivesARestart) {
    MoneyDI::PlusCoin(30);
    MoneyDI::MinusCoin(10);
    // A default amount counts only while nothing is stored: this 4 holds, and the 9 given after
    // the restart changes nothing.
    MoneyDI::SetDefaultGem(4);
    KeyPrizeDI::PlusKey(2);
    RagdollSkinDI::UnlockSkin("ad");
    RagdollWeaponDI::UnlockWeapon("epic");
    WatchAdsHistoryDI::IncreaseWatchAds("skin", "epic");
    CharacterSetupDI::SetSkinId(1, "ad");
    CharacterSetupDI::SetColorId(0, "c7");
    SettingDI::Save({.musicVolume = 0.5f, .sfxVolume = 0});
    SkinMissionDI::CompleteOneProgress();
    RateGameDI::IncreaseOpenCount();
    const std::string reward = SkinMissionDI::GetCurrentSkinRewardId();
    CpuLevelDI::IncreaseCpuLevel();
    // The joystick side is the one choice here that is not saved: it is Left now and Right again
    // after the restart.
    CharacterSetupDI::SwitchJoystickPositionOnePlayer();
    EXPECT_EQ(CharacterSetupDI::JoystickPositionOnePlayerType(), JoystickPositionType::Left);

    RestartAndLogIn();
    MoneyDI::SetDefaultGem(9);
    EXPECT_EQ(StoredAmount({"Money", "coin"}).Find(), 20);
    EXPECT_EQ(MoneyDI::Gem(), 4);
    EXPECT_EQ(StoredAmount({"Key Prize", "key prize"}).Find(), 2);
    // Only "ad" was unlocked. The free row is missing from the locked list here and from the
    // unlocked list below, since it needs no unlocking.
    EXPECT_THAT(RagdollSkinDI::GetListSkinNotUnlocked(), ElementsAre("coin", "epic"));
    EXPECT_THAT(RagdollWeaponDI::GetListWeaponUnlocked(), ElementsAre("epic"));
    // The count returned includes this call: one before the restart plus one now makes 2. Counts
    // are kept by kind and id together, so the weapon "epic" is still at 0.
    EXPECT_EQ(WatchAdsHistoryDI::IncreaseWatchAds("skin", "epic"), 2);
    EXPECT_EQ(WatchAdsHistoryDI::CountWatchAds("weapon", "epic"), 0);
    EXPECT_EQ(CharacterSetupDI::GetSkinId(1), "ad");
    EXPECT_EQ(CharacterSetupDI::GetColorId(0), "c7");
    EXPECT_EQ(SkinMissionDI::Load().currentProgress, 1);
    EXPECT_EQ(SkinMissionDI::GetCurrentSkinRewardId(), reward);
    EXPECT_EQ(RateGameDI::GetOpenCount(), 1);
    // The history holds gross flows, 30 gained and 10 spent, and not the balance of 20.
    EXPECT_EQ(History::GetTotalValue("thu thap/vang"), 30);
    EXPECT_EQ(History::GetValueToday("su dung/vang"), 10);
    EXPECT_EQ(CpuLevelDI::currentLevel(), 1);
    EXPECT_EQ(CharacterSetupDI::JoystickPositionOnePlayerType(), JoystickPositionType::Right);

    engine::AudioMixer mixer;
    SettingDI::LoadSettingSound(mixer);
    // The mixer takes levels, not the stored fractions: 0.5 becomes -15 and 0 becomes -80. The UI
    // volume was left out of the save, so it has its default of 1, which is level 0.
    EXPECT_EQ(mixer.GetFloat("Music"), -15);
    EXPECT_EQ(mixer.GetFloat("SFX"), -80);
    EXPECT_EQ(mixer.GetFloat("UI"), 0);
}

TEST_F(PlayerData, ADamagedDocumentIsReplacedByItsDefault) {
    // Each row pairs a stored path with a call that loads it and the JSON that must be in the
    // store afterwards. The function type drops results, so a getter such as GetOpenCount serves
    // as a loader too.
    const struct {
        const char* path;
        std::function<void()> load;
        const char* expected;
    } documents[] = {
        {"Character Setup", CharacterSetupDI::Load,
         R"({"listSkinId": ["", ""], "listColorId": ["c1", "c2"], "listWeaponId": ["", ""]})"},
        {"Open Game", OpenGameDI::Load, R"({"numberOfTimeOpenGame": 0, "numberOfDayOpenGame": 0})"},
        {"Rate Game", RateGameDI::GetOpenCount, R"({"openCount": 0})"},
        {"Ragdoll Skin", RagdollSkinDI::Load, R"({"listUnlocked": []})"},
        {"Ragdoll Weapon", RagdollWeaponDI::Load, R"({"listUnlocked": []})"},
        {"Setting", SettingDI::Load, R"({"musicVolume": 1, "sfxVolume": 1, "uiVolume": 1, "language": ""})"},
        {"Time Online", TimeOnlineDI::Load, R"({"timeOnlineInDay": 0, "dayOfRecord": "01-01-2000"})"},
        {"UserActionHistiory", History::Load, R"({"totalCollection": {"actionHistory": []}, "daysCollection": []})"},
        {"Skin Mission", SkinMissionDI::Load,
         R"({"totalProgress": 2, "currentProgress": 0, "skinId": "coin", "refreshCount": 1})"},
    };
    // The first text is not JSON at all; the others parse but are not objects, which a loader has
    // to treat as damage as well.
    for (const char* damage : {"\x01 garbage", "[1, 2]", "null", "\"text\""}) {
        RestartAndLogIn();
        // The default mission draws its reward from the skins still locked. With a single row
        // left, that can only be "coin", so the expected text is fixed.
        RagdollSkinTable::InitTable({RagdollSkinTable::GetRowById("coin")});
        for (const auto& document : documents) {
            Store(document.path, damage);
            document.load();
            // Nothing here saves explicitly: loading a damaged document must itself write the
            // default back.
            EXPECT_EQ(Stored(document.path), Json::parse(document.expected)) << document.path << ": " << damage;
        }
    }
}

TEST_F(PlayerData, AFieldThatCannotBeReadTakesItsDefaultAndTheOtherFieldsKeepTheirValues) {
    // Each row stores a text, loads and saves the record, and compares the result. For Open Game
    // the call also adds one: "seven" reads as 0 and is stored as 1, while the 3 beside it stays.
    // A false volume gives the default 1, not 0. In a list, an entry that is no record is dropped,
    // so [7] becomes [], but a record with one bad field stays with that field at its default.
    const struct {
        const char* path;
        std::function<void()> loadAndSave;
        const char* stored;
        const char* expected;
    } documents[] = {
        {"Setting", [] { SettingDI::Save(SettingDI::Load()); },
         R"({"musicVolume": null, "sfxVolume": 0.5, "uiVolume": "loud", "language": "vi"})",
         R"({"musicVolume": 1, "sfxVolume": 0.5, "uiVolume": 1, "language": "vi"})"},
        {"Open Game", OpenGameDI::IncreaseNumberOfTimeOpenGame,
         R"({"numberOfTimeOpenGame": "seven", "numberOfDayOpenGame": 3})",
         R"({"numberOfTimeOpenGame": 1, "numberOfDayOpenGame": 3})"},
        // Numbers beyond their field's range, and switches for numbers.
        {"Setting", [] { SettingDI::Save(SettingDI::Load()); },
         R"({"musicVolume": 1e300, "sfxVolume": false, "uiVolume": 0.25, "language": "vi"})",
         R"({"musicVolume": 1, "sfxVolume": 1, "uiVolume": 0.25, "language": "vi"})"},
        {"Open Game", OpenGameDI::IncreaseNumberOfTimeOpenGame,
         R"({"numberOfTimeOpenGame": 1e300, "numberOfDayOpenGame": 4294967296})",
         R"({"numberOfTimeOpenGame": 1, "numberOfDayOpenGame": 0})"},
        {"Skin Mission", [] { SkinMissionDI::Save(SkinMissionDI::Load()); },
         R"({"totalProgress": 4, "currentProgress": [], "skinId": "epic", "refreshCount": 2})",
         R"({"totalProgress": 4, "currentProgress": 0, "skinId": "epic", "refreshCount": 2})"},
        {"Time Online", [] { TimeOnlineDI::Save(TimeOnlineDI::Load()); },
         R"({"timeOnlineInDay": 60, "dayOfRecord": 5})", R"({"timeOnlineInDay": 60, "dayOfRecord": "01-01-2000"})"},
        // Within a list of records too.
        {"UserActionHistiory", [] { History::Save(History::Load()); },
         R"({"totalCollection": {"actionHistory": [{"id": "a", "value": null}, {"id": "b", "value": 3}]},
             "daysCollection": [7]})",
         R"({"totalCollection": {"actionHistory": [{"id": "a", "value": 0}, {"id": "b", "value": 3}]},
             "daysCollection": []})"},
    };
    // There is no restart between rows, and Setting and Open Game occur twice, so a load has to
    // see the text just stored and not an earlier copy.
    for (const auto& document : documents) {
        Store(document.path, document.stored);
        document.loadAndSave();
        EXPECT_EQ(Stored(document.path), Json::parse(document.expected)) << document.path;
    }
}

TEST_F(PlayerData, ANumberThatJsonCannotHoldIsStoredAsItsFieldsDefault) {
    // JSON has no form for NaN or infinity, so saving puts the field's default in their place and
    // reports it.
    SettingDI::Save({.musicVolume = std::numeric_limits<float>::quiet_NaN(), .sfxVolume = 0.5f, .language = "vi"});
    History::PlusValueToday("a", 2);
    History::PlusValueToday("b", std::numeric_limits<float>::infinity());
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({"SettingDM.musicVolume is nan, and is stored as 1",
                                                     "UserAction.value is inf, and is stored as 0"}));
    RestartAndLogIn();
    const SettingDM settings = SettingDI::Load();
    EXPECT_EQ(settings.musicVolume, 1);
    EXPECT_EQ(settings.sfxVolume, 0.5f);
    EXPECT_EQ(settings.language, "vi");
    // Both entries live in one document, and the infinite value of "b" must not cost "a" its 2.
    EXPECT_EQ(History::GetTotalValue("a"), 2);
    EXPECT_EQ(History::GetTotalValue("b"), 0);
}

TEST_F(PlayerData, OnlyAMoneyChangeThatHappensIsCountedAndAnnounced) {
    // Collects the listener's name followed by the place of the transaction, if one was given.
    Texts heard;
    const auto listener = [&](const std::string& name) {
        return [&heard, name](const MoneyTransactionInfo& info) { heard.push_back(name + info.where().value_or("")); };
    };
    MoneyDI::RegisterPersistentOnTransaction(listener("persistent"));
    const auto handle = MoneyDI::RegisterOnTransaction(listener("scene"));

    using enum TransactionResult;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The balance runs 0, 20, 15, 0. Adding -5 is a valid change and takes 20 to 15, but
    // subtracting -5 is an error, as are NaN and infinity. An amount of 0 succeeds without
    // counting as a change. Taking 16 from 15 is refused, and taking exactly 15 empties the
    // wallet.
    const struct {
        bool plus;
        float amount;
        TransactionResult result;
        float balance;
    } steps[] = {{false, 1, NotEnough, 0},   {true, 0, Success, 0},   {false, 0, Success, 0},
                 {true, 20, Success, 20},    {true, -5, Success, 15}, {false, -5, Error, 15},
                 {true, NAN, Error, 15},     {false, NAN, Error, 15}, {true, kInfinity, Error, 15},
                 {false, 16, NotEnough, 15}, {false, 15, Success, 0}};
    for (const auto& step : steps) {
        // Has to be worked out before the call, while the old balance can still be read.
        const bool changes = step.balance != MoneyDI::Coin();
        const auto info = step.plus ? MoneyDI::PlusCoin(step.amount) : MoneyDI::MinusCoin(step.amount);
        EXPECT_EQ(info.result, step.result) << step.amount;
        EXPECT_EQ(MoneyDI::Coin(), step.balance);
        // Emptying the list here lets each step see only its own posts. Scene listeners hear a
        // change before persistent ones, although the persistent one was registered first.
        EXPECT_EQ(std::exchange(heard, {}), (changes ? Texts{"scene", "persistent"} : Texts{}));
    }
    // Gains come to 20 - 5 = 15 and spending to 15, which makes 30; the refused steps add nothing.
    EXPECT_EQ(History::GetTotalValue({UserActionLibrary::plus_coin, UserActionLibrary::minus_coin}), 30);

    MoneyDI::RemoveOnTransaction(handle);
    // Only the place appears among the parameters: the empty last argument is left out.
    EXPECT_EQ(MoneyDI::PlusMoney("gem", 3e38f, " shop", "").parameters, (TrackingParameters{{"where", " shop"}}));
    // The amount is finite, but 3e38 + 3e38 passes the largest float, about 3.4e38, so the sum is
    // refused. That leaves one announcement for the two calls, heard by the persistent listener
    // alone, as the scene one was removed.
    EXPECT_EQ(MoneyDI::PlusMoney(MoneyType::Gem, 3e38f).result, Error);
    EXPECT_THAT(heard, ElementsAre("persistent shop"));
    // Names must match exactly: "gem" was accepted above, but "Coin" with a capital throws.
    EXPECT_EQ(ThrownBy([] { MoneyDI::PlusMoney("Coin", 1); }), "Not support this money: Coin");
    EXPECT_EQ(ThrownBy([] { MoneyDI::MinusMoney(MoneyType::Null, 1); }), "Not code this money: Null");
}

TEST_F(PlayerData, AChangeThatTheStoreCannotTakeIsRefusedAndNeitherCountedNorAnnounced) {
    // As a damaged or downloaded row may hold.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Rows are put straight into the store, since PlusCoin would refuse an infinite amount.
    ASSERT_TRUE(RiraDaduv::UR()->Insert({"Money", "coin", kInfinity}));
    ASSERT_TRUE(RiraDaduv::UR()->Insert({"Key Prize", "key prize", kInfinity}));
    int posts = 0;
    MoneyDI::RegisterPersistentOnTransaction([&](const MoneyTransactionInfo&) { ++posts; });
    EventDispatcher::Persistent().RegisterListener(EventID::Inventory::OnKeyPrizeChanged, [&] { ++posts; });

    // Infinity minus 1 is still infinity, so the new balance is no finite number. The result is
    // Error rather than NotEnough, and the stored row stays as it was.
    EXPECT_EQ(MoneyDI::MinusCoin(1, "shop", "skin").result, TransactionResult::Error);
    EXPECT_EQ(MoneyDI::PlusCoin(1).result, TransactionResult::Error);
    EXPECT_FALSE(KeyPrizeDI::MinusKey(1));
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(History::GetTotalValue(
                  {UserActionLibrary::plus_coin, UserActionLibrary::minus_coin, UserActionLibrary::minus_key_prize}),
              0);
    EXPECT_EQ(MoneyDI::Coin(), kInfinity);
}

TEST_F(PlayerData, AToastTellsOfARefusalAndOfSuccessOnlyIfAsked) {
    // The expected toasts are in Vietnamese, so the language has to be set and loaded before any
    // is shown.
    SettingDI::SetLanguage("vi");
    SettingDI::LoadSettingLanguage();
    // A success with the flag off shows nothing. The gem refusal shows although its flag is off
    // too, and the last call spends the one coin and asks for its success toast.
    MoneyDI::NotifyMoneyTransactionInfo(MoneyDI::PlusCoin(1), false);
    MoneyDI::NotifyMoneyTransactionInfo(MoneyDI::MinusGem(1), false);
    MoneyDI::NotifyMoneyTransactionInfo(MoneyDI::MinusCoin(1), true);
    RunSeconds(0.5);
    EXPECT_THAT(engine::Inspection::Texts(),
                testing::UnorderedElementsAre("Bạn không đủ kim cương", "Thanh toán thành công"));
}

TEST_F(PlayerData, TheKeyCapIsTestedBeforeTheAddition) {
    int posts = 0;
    EventDispatcher::Persistent().RegisterListener(EventID::Inventory::OnKeyPrizeChanged, [&] { ++posts; });
    // From 0 the first two calls reach 2 and then 4. At 4 the further 1 still returns true and
    // enters the history, which makes 5 there, but the amount stays at 4.
    for (const int amount : {2, 2, 1, 0}) EXPECT_TRUE(KeyPrizeDI::PlusKey(amount));
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 4);
    EXPECT_EQ(History::GetTotalValue("plus key prize"), 5);
    // Asking for more than the 4 held, or for a negative number, is refused whole: the next call
    // can still take all 4.
    EXPECT_FALSE(KeyPrizeDI::MinusKey(5));
    EXPECT_FALSE(KeyPrizeDI::MinusKey(-1));
    EXPECT_TRUE(KeyPrizeDI::MinusKey(4));
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 0);
    EXPECT_EQ(posts, 4);
}

TEST_F(PlayerData, ARandomWeaponIsFreeOrUnlocked) {
    Texts unlocked;
    EventDispatcher::Instance().RegisterListener<std::string>(EventID::Inventory::OnWeaponUnlocked,
                                                              [&](const std::string& id) { unlocked.push_back(id); });
    // Only the first unlock returns true and raises the event; repeating it does neither.
    EXPECT_TRUE(RagdollWeaponDI::UnlockWeapon("ad"));
    EXPECT_FALSE(RagdollWeaponDI::UnlockWeapon("ad"));
    EXPECT_THAT(unlocked, ElementsAre("ad"));
    std::set<std::string> drawn;
    // Each sample weapon's prefab is named after its row, so the name tells which was drawn. With
    // two candidates, 40 draws make it very unlikely that one is missed, and the locked "coin" and
    // "epic" must not turn up.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(RagdollWeaponDI::GetWeaponPrefabUnlockedRandom(1).Name());
    EXPECT_THAT(drawn, ElementsAre("ad", "free"));
}

TEST_F(PlayerData, MissionsGrowLongerAndNeverOfferAnOwnedSkin) {
    // The steps needed by successive missions. The inner loop goes one past the target to show
    // that a mission stays complete, and the refresh then moves on to the next.
    for (const int target : {2, 3, 3, 4, 5, 5}) {
        for (int step = 1; step <= target + 1; ++step) {
            SkinMissionDI::CompleteOneProgress();
            EXPECT_EQ(SkinMissionDI::IsCompleteMission(), step >= target);
        }
        SkinMissionDI::RefreshMission();
    }
    // Gives the running mission a progress of 1 before the skins run out.
    SkinMissionDI::CompleteOneProgress();
    // Each unlock takes the current reward, so the mission must offer another locked skin the next
    // time. Three rounds use up coin, ad and epic.
    for (int skin = 0; skin < 3; ++skin)
        EXPECT_TRUE(RagdollSkinDI::UnlockSkin(SkinMissionDI::GetCurrentSkinRewardId()));
    // With no skin left to win, the step is not counted: progress stays at 1 and the reward is
    // empty.
    SkinMissionDI::CompleteOneProgress();
    EXPECT_EQ(SkinMissionDI::GetCurrentSkinRewardId(), "");
    EXPECT_EQ(SkinMissionDI::Load().currentProgress, 1);

    RestartAndLogIn();
    // A copy of the "ad" row under a new id is the only locked skin, so the mission that had no
    // reward must pick it.
    auto added = std::make_shared<RagdollSkinRow>(RagdollSkinTable::RequireRow("ad"));
    added->id = "new";
    RagdollSkinTable::PatchTable_AddRow(added);
    EXPECT_EQ(SkinMissionDI::GetCurrentSkinRewardId(), "new");
}

TEST_F(PlayerData, AMissionWhoseSkinHasLeftTheTableKeepsItsProgressForAnother) {
    // The id "gone" is in no table. Only the reward is replaced; the 3 of 4 steps stay.
    SkinMissionDI::Save({.totalProgress = 4, .currentProgress = 3, .skinId = "gone", .refreshCount = 4});
    RestartAndLogIn();
    EXPECT_THAT(RagdollSkinDI::GetListSkinNotUnlocked(), testing::Contains(SkinMissionDI::GetCurrentSkinRewardId()));
    EXPECT_EQ(SkinMissionDI::Load().currentProgress, 3);
}

TEST_F(PlayerData, AStoredChoiceThatCannotBeUsedReadsAsItsDefault) {
    // Two entries are kept per list. The single skin is padded with "", the third colour is cut
    // off, and the unknown "gone" gives way to the default of its own position, "c2". The unknown
    // weapon "x" becomes "".
    Store("Character Setup", R"({"listSkinId": ["ad"], "listColorId": ["c5", "gone", "c6"], "listWeaponId": ["x"]})");
    EXPECT_THAT(CharacterSetupDI::Load().listSkinId, ElementsAre("ad", ""));
    EXPECT_THAT(CharacterSetupDI::Load().listColorId, ElementsAre("c5", "c2"));
    EXPECT_THAT(CharacterSetupDI::Load().listWeaponId, ElementsAre("", ""));
    EXPECT_THROW(CharacterSetupDI::GetSkinId(2), std::out_of_range);

    Texts heard;
    // Only weapon changes are heard here, with the player's index, so the skin set for player 0
    // leaves no trace in the list.
    CharacterSetupDI::RegisterOnSetWeapon(
        [&](int player, const std::string& id) { heard.push_back(std::to_string(player) + id); });
    CharacterSetupDI::SetSkinId(0, "free");
    CharacterSetupDI::SetWeaponId(1, "free");
    EXPECT_THAT(heard, ElementsAre("1free"));

    // The empty id is kept through the restart, unlike an unknown one, which would read as "c2".
    CharacterSetupDI::SetColorId(1, "");
    RestartAndLogIn();
    EXPECT_EQ(CharacterSetupDI::GetColorId(1), "") << "No colour is a choice too";
}

TEST_F(PlayerData, TheHistoryKeepsTheTotalsAndTheLatestDay) {
    using namespace std::chrono;
    // Monday is at 23:00 and tuesday two hours later, at 01:00 of the next day, so the pair
    // crosses midnight.
    const DateTime monday = local_days(2024y / March / 4) + 23h, tuesday = monday + 2h;
    History::PlusValue("a", 20, monday);
    History::PlusValue("a", 1, tuesday);
    // Setting moves the total by the difference: Tuesday goes from 1 to 5, so the total goes from
    // 21 to 25. Monday's 20 lives on only in that total, as its day was dropped when Tuesday's
    // began.
    History::SetValue("a", 5, tuesday + 1h);
    EXPECT_EQ(Stored("UserActionHistiory"), Json::parse(R"({
        "totalCollection": {"actionHistory": [{"id": "a", "value": 25}]},
        "daysCollection": [{"ticks": 638451936000000000, "collection": {"actionHistory": [{"id": "a", "value": 5}]}}]})"));
    History::PlusValue("b", 2, tuesday);
    EXPECT_EQ(History::GetValue("a", monday), 0);
    // Monday adds nothing and Tuesday gives 5 for "a" and 2 for "b". An id listed twice counts
    // once, and the unknown "c" counts as 0.
    EXPECT_EQ(History::GetValue({"a", "b", "a", "c"}, monday, tuesday), 7);
}

TEST_F(PlayerData, TimeOnlineIsCountedByTheDay) {
    // The day cannot be read, so the 500 seconds are not carried into today.
    Store("Time Online", R"({"timeOnlineInDay": 500, "dayOfRecord": "someday"})");
    // Time online must go on counting while the game is paused.
    Time::SetScale(0);
    TimeOnlineTemplate().Instantiate();
    RunSeconds(25.5);
    EXPECT_EQ(TimeOnlineManager::GetSecondsOnline(), 25);
    // The history is behind the live count: 20 of the 25 seconds have been entered so far.
    EXPECT_EQ(History::GetValueToday("online"), 20);

    RestartAndLogIn();
    TimeOnlineTemplate().Instantiate();
    // A second instance and a scene change must neither double nor stop the count. The 20 seconds
    // saved before the restart plus 5 new ones give 25; counting twice would give 30.
    TimeOnlineTemplate().Instantiate();
    ChangeScene();
    RunSeconds(5.5);
    EXPECT_EQ(TimeOnlineManager::GetSecondsOnline(), 25);
    // Restarting on the same day does not count another day.
    EXPECT_EQ(OpenGameDI::Load().numberOfDayOpenGame, 1);

    int resets = 0;
    EventDispatcher::Instance().RegisterListener(EventID::UserData::OnResetDay, [&] { ++resets; });
    // Moves the clock one day ahead. The count starts again from zero, the day counter goes to 2,
    // and the reset is announced once although several seconds follow.
    State<engine::Clock>().SetUtc(Time::UtcNow() + 24 * 3600);
    RunSeconds(3);
    EXPECT_EQ(TimeOnlineManager::GetSecondsOnline(), 2);
    EXPECT_EQ(OpenGameDI::Load().numberOfDayOpenGame, 2);
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace game
