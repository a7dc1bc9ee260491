/*
 * Keeps the player's user properties up to date in the analytics. Each setter reads a current
 * value and hands it to a remembered property, which sends it only if it differs. Totals come from
 * the action history, which is cached until a change is announced; coins, gems and session counts
 * are read afresh.
 */
#include "tracking/analytics_set_user_property.hpp"

#include "data/history/user_action_history_di.hpp"
#include "data/profile/counters.hpp"
#include "data/wallet/money_di.hpp"
#include "services/analytics/analytics_config_library.hpp"
#include "services/analytics/user_property.hpp"

namespace game::AnalyticsSetUserProperty {
namespace {

namespace Action = UserActionLibrary;

// Stands for the last sent value before there is one, so that a first count of 0 still differs and
// is sent. A real value of -999 would look unchanged.
constexpr int kNeverSent = -999;

struct Properties {
    UserProperty<std::string> testSegment{"test_segment", AnalyticsConfigLibrary::kLocalSegment};
    std::map<std::string, UserProperty<int>> numbers;
};

// The constructor registers the listener once, when the state is first made. A change only drops
// the record, and the next reader loads it, so several changes in a row cost one load.
struct CachedHistory {
    CachedHistory() {
        UserActionHistoryDI::RegisterPersistentOnChanged([] { State<CachedHistory>().record.reset(); });
    }

    std::optional<UserActionHistoryDM> record;
};

void Set(const char* name, int value) {
    // The first call for a name creates its entry and later calls find the same one. Set("coin",
    // 120) twice therefore sends 120 once: the entry goes from -999 to 120, then already matches.
    State<Properties>().numbers.try_emplace(name, name, kNeverSent).first->second.SetIfChanged(value);
}

int Total(const char* action) {
    return Truncate(GetUserActionHistoryDM().GetTotalValue(action));
}

}  // namespace

void SetAll() {
    SetTestSegment();
    SetTotalRewardAdsWatched();
    SetTotalInterstitialAdsWatched();
    SetSoLanVaSoNgayMoGame();
    SetCoin();
    SetCoinConsumed();
    SetTotalCoin();
    SetGem();
    SetGemConsumed();
    SetTotalGem();
    SetTotalStartEnd1Player();
    SetTotalStartEnd2Player();
    SetTotalStartBattle();
}

void SetTestSegment() {
    State<Properties>().testSegment.SetIfChanged(AnalyticsConfigLibrary::testSegment());
}

void SetTotalRewardAdsWatched() {
    Set("rv_watched", Total(Action::xemRewardVideo));
}

void SetTotalInterstitialAdsWatched() {
    Set("inter_watched", Total(Action::xemInterstitialVideo));
}

void SetSoLanVaSoNgayMoGame() {
    // One load serves both counts, so they belong to the same moment.
    const OpenGameDM opened = OpenGameDI::Load();
    Set("session_count", opened.numberOfTimeOpenGame);
    Set("login_day_count", opened.numberOfDayOpenGame);
}

void SetCoin() {
    Set("coin", Truncate(MoneyDI::Coin()));
}

void SetCoinConsumed() {
    Set("coin_consumed", Total(Action::minus_coin));
}

void SetTotalCoin() {
    Set("total_coin", Total(Action::plus_coin));
}

void SetGem() {
    Set("gem", Truncate(MoneyDI::Gem()));
}

void SetGemConsumed() {
    Set("gem_consumed", Total(Action::minus_gem));
}

void SetTotalGem() {
    Set("total_gem", Total(Action::plus_gem));
}

void SetTotalStartEnd1Player() {
    Set("total_start_1_player", Total(Action::start_play_1_player));
    Set("total_end_1_player", Total(Action::end_play_1_player));
}

void SetTotalStartEnd2Player() {
    Set("total_start_2_player", Total(Action::start_play_2_player));
    Set("total_end_2_player", Total(Action::end_play_2_player));
}

void SetTotalStartBattle() {
    // Adds the starts of both modes: 3 one-player and 2 two-player starts give 5. Ends aren't
    // counted.
    Set("total_start_battle", Total(Action::start_play_1_player) + Total(Action::start_play_2_player));
}

// The reference points into the cache, which the next change of the history empties. Use it at
// once and don't keep it.
const UserActionHistoryDM& GetUserActionHistoryDM() {
    auto& record = State<CachedHistory>().record;
    if (!record) record = UserActionHistoryDI::Load();
    return *record;
}

}  // namespace game::AnalyticsSetUserProperty
