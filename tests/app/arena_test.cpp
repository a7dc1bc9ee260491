/*
 * Runs the built arena program as a separate process and checks the duels it prints, one JSON
 * object per line. Duels fights three of them for a seed and a weapon and returns the parsed
 * lines; tests that need other options run the program themselves.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "support/engine_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

/// The duels, without their timings.
std::vector<nlohmann::json> Duels(const std::string& seed, const std::string& weapon) {
    const ProcessResult result = RunProcess({BuiltProgram("arena"), "--seed", seed, "--duels", "3", "--weapon", weapon,
                                             "--versus", "sword", "--map", "map 3"});
    EXPECT_EQ(result.status, 0) << result.output;
    std::vector<nlohmann::json> duels;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json& duel = duels.emplace_back(nlohmann::json::parse(line));
        // Timings differ from run to run and would break the comparison of two runs with the same
        // seed.
        duel.erase("frame_us");
        duel.erase("box2d_us");
    }
    return duels;
}

TEST(Arena, DuelsAreFoughtToTheEndByFightersThatHoldTogether) {
    for (const char* weapon : {"sword", "hammer", "lance"}) {
        const auto duels = Duels("7", weapon);
        EXPECT_EQ(duels.size(), 3u);
        for (const nlohmann::json& duel : duels) {
            SCOPED_TRACE(duel.dump());
            // The damage check below holds only for a duel decided by damage, so another cause
            // ends the test here.
            ASSERT_EQ(duel["cause"], "damage");
            // The winner's entry is the damage dealt, which matches the loser's 100 hit points.
            EXPECT_EQ(duel["damage"][duel["winner"].get<std::size_t>()], 100);
            EXPECT_LT(duel["joint_gap"], 0.15);
            EXPECT_EQ(duel["escaped"], false);
            EXPECT_EQ(duel["finite"], true);
        }
    }
}

TEST(Arena, ASeedRepeatsItsDuels) {
    const auto duels = Duels("1", "sword");
    EXPECT_EQ(Duels("1", "sword"), duels);
    EXPECT_NE(Duels("2", "sword"), duels);
}

TEST(Arena, AComputerLevelBringsItsOwnHitPoints) {
    const ProcessResult result = RunProcess({BuiltProgram("arena"), "--seed", "3", "--duels", "4", "--weapon", "sword",
                                             "--level", "1", "--versus-level", "9", "--map", "map 3"});
    ASSERT_EQ(result.status, 0) << result.output;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json duel = nlohmann::json::parse(line);
        SCOPED_TRACE(line);
        EXPECT_EQ(duel["levels"], nlohmann::json::array({1, 9}));
        if (duel["cause"] != "damage") continue;
        const std::size_t winner = duel["winner"];
        // With levels 1 and 9, fighter 0 wins by dealing 170, the hit points of level 9, and
        // fighter 1 by dealing 81.111, those of level 1.
        EXPECT_NEAR(duel["damage"][winner].get<double>(), winner == 0 ? 170 : 81.111, 0.001);
    }
}

TEST(Arena, AnUnknownWeaponIsNamed) {
    const ProcessResult result = RunProcess({BuiltProgram("arena"), "--weapon", "spoon"});
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.output, testing::HasSubstr("There is no weapon \"spoon\""));
}

}  // namespace
}  // namespace game
