/*
 * Checks what the game reports to analytics by calling the event, money and counter functions and
 * comparing the lines that land in the Firebase journal. TakeJournal empties what it returns, so
 * an expectation covers just what was sent since the journal was last taken. Order counts, because
 * changed properties are written ahead of the event that follows them. Refused events show up as
 * logged errors instead, which the tests collect separately.
 */
#include "data/history/user_action_history_di.hpp"
#include "data/profile/counters.hpp"
#include "data/wallet/money_di.hpp"
#include "support/player_test.hpp"
#include "support/scripted_firebase.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "tracking/analytics_set_user_property.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using Events = AnalyticsLogEventLibrary;

class Tracking : public PlayerTest {
protected:
    // Sends all the properties once and throws the lines away. After this a property appears in
    // the journal only when its value has changed, so a test sees its own lines and not the
    // opening batch.
    static void SendPropertiesUnseen() {
        AnalyticsSetUserProperty::SetAll();
        TakeJournal();
    }
};

TEST_F(Tracking, TheFirstEventButTheFetchTimeBringsEveryProperty) {
    // Accounts for `session_count=1` below. The other properties are still at zero, and are sent
    // all the same.
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    // The fetch time goes out alone. The next event, `load_game_done`, is the one that brings the
    // 15 properties, written just ahead of it.
    Events::LoadFirebaseDone(0.5f);
    Events::LoadGameDone(2.5f);
    // No property has changed since the last event, so this one adds a single line.
    Events::PopupShowPause();
    EXPECT_THAT(TakeJournal(),
                ElementsAre(R"(load_firebase_done {"load_time":0.5})", "rv_watched=0", "inter_watched=0",
                            "session_count=1", "login_day_count=0", "coin=0", "coin_consumed=0", "total_coin=0",
                            "gem=0", "gem_consumed=0", "total_gem=0", "total_start_1_player=0", "total_end_1_player=0",
                            "total_start_2_player=0", "total_end_2_player=0", "total_start_battle=0",
                            R"(load_game_done {"load_time":2.5})", "popup_show_pause {}"));
}

TEST_F(Tracking, MoneyIsReportedAfterThePropertiesItChangedIfItSaysWhereAndWhy) {
    SendPropertiesUnseen();
    ChangeScene();
    // The fraction is dropped: 20.7 counts as 20 in the balance, in the total and in the event.
    MoneyDI::PlusCoin(20.7f, "end popup", "double");
    // An empty reason holds back the report but not the coin. The balance rises to 21 silently,
    // and `total_coin=21` comes out with the next event that is sent.
    MoneyDI::PlusCoin(1, "battle", "");
    // Costs more than the 21 coins held, so nothing is spent and nothing is logged.
    MoneyDI::MinusCoin(99, "shop", "too dear");
    // Leaves 21 - 5 = 16 coins, which shows that the refused purchase took nothing.
    MoneyDI::MinusCoin(5, "shop", "buy");
    // With neither place nor reason the gem still counts and its two properties go out, but the
    // event is refused with the error about `where`.
    MoneyDI::PlusGem(1);
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre("coin=20", "total_coin=20", R"(plus_coin {"where":"end popup","reason":"double","amount":20})",
                    "coin=16", "coin_consumed=5", "total_coin=21",
                    R"(minus_coin {"where":"shop","reason":"buy","amount":5})", "gem=1", "total_gem=1"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Analytics - Parameter value cannot null: where"));
}

TEST_F(Tracking, BattleEventsNameTheChoicesLeftOpen) {
    SendPropertiesUnseen();
    // One started battle raises two counters, its own kind and the sum of all battles, and both
    // precede the event.
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::start_play_1_player, 1);
    // Map and weapon left open are reported as `random`, and a skin as `no skin`. A colour has no
    // such replacement, so the two-player start below, which lacks the second player's colour, is
    // dropped with an error.
    Events::StartOnePlayer({.colorIdP1 = "c1"});
    Events::StartTwoPlayer({.colorIdP1 = "c1"});
    Events::EndTwoPlayer({"map 3", "axe", "", "p2", 40});
    EXPECT_THAT(TakeJournal(),
                ElementsAre("total_start_1_player=1", "total_start_battle=1",
                            R"(start_one_player {"map_id_sop":"random","color_id_p1_sop":"c1",)"
                            R"("skin_id_p1_sop":"no skin","weapon_id_p1_sop":"random"})",
                            R"(end_two_player {"map_id_etp":"map 3","weapon_id_p1_etp":"axe",)"
                            R"("weapon_id_p2_etp":"random","winner_id_etp":"p2","winner_remaining_hp_etp":40})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Analytics - Parameter value string cannot empty: color_id_p2_stp"));

    StringHandleEmpty skin("no skin");
    // An empty value brings back the default instead of keeping the previous value: after `suit`,
    // the empty string gives `no skin`.
    for (const auto& [given, kept] : {std::pair{"suit", "suit"}, {"", "no skin"}}) {
        skin.SetValue(given);
        EXPECT_EQ(skin.Value(), kept);
    }
}

TEST_F(Tracking, EveryEventGoesOutUnderItsOwnNameWithItsOwnParameters) {
    SendPropertiesUnseen();
    // Each pair holds a call and the exact line it must write. Amounts are cut toward zero, so 2.9
    // becomes 2 and -2.9 becomes -2, where rounding down would give -3. The battle events also
    // show the replacements for blank choices under each event's own parameter suffix.
    const std::vector<std::pair<std::function<void()>, std::string>> events = {
        {[] { Events::MinusCoin(3, "shop", "buy"); }, R"(minus_coin {"where":"shop","reason":"buy","amount":3})"},
        {[] { Events::PlusGem(2.9f, "chest", "open"); }, R"(plus_gem {"where":"chest","reason":"open","amount":2})"},
        {[] { Events::MinusGem(-2.9f, "shop", "undo"); }, R"(minus_gem {"where":"shop","reason":"undo","amount":-2})"},
        {[] { Events::RewardAdsClick("shop", "coins"); },
         R"(ad_rv_click {"rv_click_location":"shop","rv_click_button_name":"coins"})"},
        {[] { Events::RewardAdsGot("shop", "coins"); },
         R"(ad_rv_success {"rv_success_location":"shop","rv_success_button_name":"coins"})"},
        {[] { Events::EndOnePlayer({"", "", "", 3, "cpu", 40, 12, 5, 61}); },
         R"(end_one_player {"map_id_eop":"random","weapon_id_p1_eop":"random","weapon_id_cpu_eop":"random",)"
         R"("level_cpu_eop":3,"winner_id_eop":"cpu","winner_remaining_hp_eop":40,"coin_collected":12,)"
         R"("coin_collect_count":5,"battle_time":61})"},
        {[] { Events::StartTwoPlayer({"map 2", "c1", "", "", "c2", "suit", "bow"}); },
         R"(start_two_player {"map_id_stp":"map 2","color_id_p1_stp":"c1","skin_id_p1_stp":"no skin",)"
         R"("weapon_id_p1_stp":"random","color_id_p2_stp":"c2","skin_id_p2_stp":"suit","weapon_id_p2_stp":"bow"})"},
        {[] { Events::LoadSplashToHomeDone(1.25f); }, R"(load_splash_to_home_done {"load_time":1.25})"},
        {[] { Events::LoadSplashToBattleDone(0.5f); }, R"(load_splash_to_battle_done {"load_time":0.5})"},
        {Events::RewardAdsShowSuccess, "ad_rv_show_success {}"},
        {Events::RewardAdsShowFailed, "ad_rv_show_fail {}"},
        {Events::RewardAdsSkipped, "ad_rv_skip {}"},
        {Events::InterstitialShow, "ad_interstitial_show {}"},
        {Events::InterstitialShowSuccess, "ad_interstitial_show_success {}"},
        {Events::InterstitialShowFailed, "ad_interstitial_show_failed {}"},
        {Events::BannerAdsShow, "ad_banner_show {}"},
        {Events::ButtonClickOnePlayer, "button_click_one_player {}"},
        {Events::ButtonClickTwoPlayer, "button_click_two_player {}"},
        {Events::ButtonClickSurvival, "button_click_survival {}"},
        {Events::PopupShowSetupCharacterOnePlayer, "popup_show_setup_character_one_player {}"},
        {Events::PopupCloseSetupCharacterOnePlayer, "popup_close_setup_character_one_player {}"},
        {Events::PopupShowSetupCharacterTwoPlayer, "popup_show_setup_character_two_player {}"},
        {Events::PopupCloseSetupCharacterTwoPlayer, "popup_close_setup_character_two_player {}"},
        {Events::RewardedAdsPending, "rewarded_ads_pending {}"},
        {Events::InterAdsPending, "inter_ads_pending {}"},
        {Events::QuitBattleToHome, "quit_battle_to_home {}"},
    };
    for (const auto& [send, line] : events) {
        send();
        // Taking the journal after each call ties a line to its sender, and an extra event or a
        // stray property fails the match.
        EXPECT_THAT(TakeJournal(), ElementsAre(line));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Other messages may be logged as well, so only these four are required.
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"LoadSplashToHomeDone: 1.25", "LoadSplashToBattleDone: 0.5",
                                                    "Rewarded ads pending", "Inter ads pending"}));
}

}  // namespace
}  // namespace game
