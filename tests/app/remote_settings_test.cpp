/*
 * Launches the whole game once for each entry of a table of unsuitable remote settings, and plays
 * three battles with it. SetUp() writes the entry into the remote configuration file before the
 * launch, then hands the engine to a Playtest that taps through the menus. The log sink fails the
 * test on an exception and gathers error lines, which are counted at the end. Whatever the value,
 * each battle must have a map and two living fighters.
 */
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

#include "app/launch.hpp"
#include "app/playtest/playtest.hpp"
#include "app/playtest/state_report.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/ui/inspection.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "sdk/firebase/remote_config_file.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

namespace Inspection = engine::Inspection;

/// One remote key with a value that it shouldn't have.
struct BadValue {
    // Keys recur in the table, once for each bad value.
    const char* key;
    // Raw JSON, pasted into the file as it stands, so a string value has to bring its own quotes.
    const char* json;
    /// Found in exactly one error line, if not empty.
    const char* logged = "";
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of BadValue.
// Without it a failure would show the parameter as bytes.
void PrintTo(const BadValue& bad, std::ostream* out) {
    *out << '"' << bad.key << "\": " << bad.json;
}

constexpr const char* kEveryMap =
    R"(["map 1", "map 2", "map 3", "map 4", "map 5", "map 6", "map 7", "map 8", "map 9", "map 10"])";

// The numbers sit at the edges of types. 4294967297 is 2^32 + 1, which would become 1 if cut to 32
// bits, and 9223372036854775808 is one more than a signed 64-bit integer holds. 1e308 fits a
// double but not a float, 1e-50 becomes 0 as a float, and 3e38 just fits one but overflows when
// doubled. An entry without `logged` still has to leave the battles playable.
const BadValue kBadValues[] = {
    // The game settings.
    {"first_play_type", R"("")", "firstPlayType"},
    {"first_play_type", "2", "firstPlayType này: 2"},
    {"enemy_hp_multi", "0", "enemy_hp_multi of 0"},
    {"enemy_hp_multi", "-1", "enemy_hp_multi of -1"},
    {"enemy_hp_multi", "3e38", "enemy_hp_multi of 3e+38"},
    {"enemy_hp_multi", "1e308", R"("enemy_hp_multi" keeps its default)"},
    {"enemy_hp_multi", R"("NaN")", R"("enemy_hp_multi" keeps its default)"},
    {"require_internet", "4294967297"},
    {"require_internet", "true", R"("require_internet" keeps its default)"},
    {"enable_coin", "-1"},
    {"enable_coin", "9223372036854775808", R"("enable_coin" keeps its default)"},
    {"enable_key_prize", "{}", R"("enable_key_prize" keeps its default)"},
    {"enable_skin_mission", "1.5", R"("enable_skin_mission" keeps its default)"},
    {"enable_button_survival", R"("")", R"("enable_button_survival" keeps its default)"},
    {"min_coin_to_double", "-2147483648"},
    {"min_coin_to_double", "2147483647"},
    {"after_button_double_delay", "3e38", "after_button_double_delay of 3e+38"},
    {"after_button_double_delay", "-1"},
    {"after_button_double_delay", "[]", R"("after_button_double_delay" keeps its default)"},
    {"first_map_play_when_random", R"("map 99")", R"(first_map_play_when_random "map 99")"},
    {"first_map_play_when_random", R"("")"},
    {"first_map_play_when_random", "3", R"(first_map_play_when_random "3")"},
    {"list_map_ignore", kEveryMap, "list_map_ignore would hide every map"},
    {"list_map_ignore", R"("map 1")", "list_map_ignore"},
    {"list_map_ignore", "[1, 2]", "list_map_ignore"},
    {"list_map_ignore", R"(["moon", "map 1"])"},
    {"enable_coin_in_two_player", "4294967297"},
    {"ragdoll_character_variant", "-1"},
    {"ragdoll_character_variant", "2147483647"},
    {"player_hp", "0", "player_hp of 0"},
    {"player_hp", "-100", "player_hp of -100"},
    {"player_hp", "1e-50", "player_hp of 0"},
    {"player_hp", "3e38", "player_hp of 3e+38"},
    {"player_hp", R"("lots")", R"("player_hp" keeps its default)"},
    {"enable_epic_shop", "4294967297"},
    // The ad timing rules.
    {"interstitial_first_open_delay", "-1e30"},
    {"interstitial_first_open_delay", "3e38"},
    {"interstitial_delay", "-1"},
    {"interstitial_delay", R"("soon")", R"("interstitial_delay" keeps its default)"},
    {"interstitial_rv_delay", "3e38"},
    {"interstitial_resume_game", "-1"},
    {"intersitial_session_start", "4294967297"},
    // The analytics settings.
    {"test_segment", R"("")", "UserProperty value cannot empty: test_segment"},
    {"test_segment", "[null]"},
};

/// The whole game from its launch, with one bad value in the remote settings.
class BadRemoteValue : public testing::TestWithParam<BadValue> {
protected:
    void SetUp() override {
        const BadValue& bad = GetParam();
        // For player_hp and 0 this writes {"player_hp": 0}. The stream is a temporary, so the file
        // is complete and closed before the engine is made.
        std::ofstream(folder.Path() / sdk::RemoteConfigFile::kFile)
            << fmt::format(R"({{"{}": {}}})", bad.key, bad.json);
        engine::Config config = BaseConfig();
        config.dataFolder = folder.Path();
        config.logSink = [this](engine::LogLevel level, const std::string& line) {
            EXPECT_NE(level, engine::LogLevel::Exception) << line;
            // Lines may come from another thread while CountErrorsWith() reads the list, so both
            // take the mutex.
            const std::scoped_lock lock(mutex);
            if (level == engine::LogLevel::Error) errors.push_back(line);
        };
        game.emplace(std::move(config));
        Launch(*game);
        // Playtest works on the engine, so it is made after it, and again from scratch for each
        // entry.
        playtest.emplace(*game, output);
    }

    void Play(std::initializer_list<const char*> steps) {
        for (const char* step : steps) playtest->Step(step);
    }

    /// Closes whatever comes up on the way: an ad, or the skin that the mission offers. Throws StepFailure after 20 s.
    void Reach(const std::function<bool()>& condition) {
        // 200 waits of 0.1 s make the 20 s. The condition is checked before anything is closed, so
        // a popup that isn't in the way of it is left alone.
        for (int wait = 0; !condition(); ++wait) {
            if (wait == 200) throw StepFailure("Not within 20 s. The state is " + StateReport());
            for (const std::string closer : {"Close Ad", "No thanks"}) {
                if (Inspection::FindPressable(closer)) playtest->Step("tap " + closer);
            }
            playtest->Step("wait 0.1");
        }
    }

    void ReachButton(const std::string& name) {
        Reach([&] { return Inspection::FindPressable(name) != nullptr; });
    }

    /// A map, and two fighters who can be hurt and beaten.
    void ExpectABattle() {
        // "Fight!" marks the end of the countdown. Before that the fighters might not be ready to
        // be looked at.
        Reach([] { return std::ranges::count(Inspection::Texts(), "Fight!") > 0; });
        EXPECT_NE(MapId(), "");
        const auto fighters = State<engine::SceneGraph>().FindAll<CharacterHp>();
        ASSERT_EQ(fighters.size(), 2);
        for (const auto& fighter : fighters) {
            EXPECT_GT(fighter->currentHp, 0);
            // A huge multiplier could make the health infinite, which would pass the check above
            // but leave a fighter who can't be beaten.
            EXPECT_TRUE(std::isfinite(fighter->currentHp));
        }
    }

    /// As a hazard would.
    void DefeatTheComputer() { State<engine::SceneGraph>().FindAll<CharacterHp>().at(1)->Dead(); }

    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int CountErrorsWith(const std::string& text) {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count_if(
            errors, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // The order matters, as members are destroyed from the last to the first. Playtest goes before
    // the engine it uses, and the engine goes while the sink's mutex and list, and the data
    // folder, still exist.
    engine::TemporaryFolder folder;
    std::mutex mutex;
    Texts errors;
    std::optional<engine::Engine> game;
    std::ostringstream output;
    std::optional<Playtest> playtest;
};

// Takes three ways into a battle: from the menu, from the end of the battle before, and by
// choosing a map for two players. Each may read the settings differently.
TEST_P(BadRemoteValue, LeavesBattlesWithAMapAndTwoFighters) {
    ReachButton("1 Player");
    Play({"tap 1 Player", "until button Fight", "tap Fight"});
    ExpectABattle();
    DefeatTheComputer();
    ReachButton("Next Battle");
    Play({"tap Next Battle"});
    ExpectABattle();
    DefeatTheComputer();
    ReachButton("Home");
    Play({"tap Home"});
    // The first map on offer, rather than a random one.
    ReachButton("2 Players");
    Play({"tap 2 Players", "until button Next Map", "tap Next Map", "tap Fight"});
    ExpectABattle();
    // Exactly one, although three battles were played: a complaint repeated for each battle would
    // fail here.
    if (const std::string logged = GetParam().logged; !logged.empty()) EXPECT_EQ(CountErrorsWith(logged), 1);
}

INSTANTIATE_TEST_SUITE_P(OneKeyAtATime, BadRemoteValue, testing::ValuesIn(kBadValues),
                         [](const testing::TestParamInfo<BadValue>& info) {
                             // The index keeps the names apart where a key recurs, as in
                             // first_play_type_0 and first_play_type_1.
                             return fmt::format("{}_{}", info.param.key, info.index);
                         });

}  // namespace
}  // namespace game
