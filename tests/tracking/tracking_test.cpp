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
    static void SendPropertiesUnseen() {
        AnalyticsSetUserProperty::SetAll();
        TakeJournal();
    }
};

TEST_F(Tracking, TheFirstEventButTheFetchTimeBringsEveryProperty) {
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    Events::LoadFirebaseDone(0.5f);
    Events::LoadGameDone(2.5f);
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
    MoneyDI::PlusCoin(20.7f, "end popup", "double");
    MoneyDI::PlusCoin(1, "battle", "");
    MoneyDI::MinusCoin(99, "shop", "too dear");
    MoneyDI::MinusCoin(5, "shop", "buy");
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
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::start_play_1_player, 1);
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
}

}  // namespace
}  // namespace game
