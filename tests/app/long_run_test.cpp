#include <sstream>

#include "app/launch.hpp"
#include "app/playtest/playtest.hpp"
#include "app/playtest/state_report.hpp"
#include "data/config/game_config_library.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/ui/inspection.hpp"

namespace game {
namespace {

namespace Inspection = engine::Inspection;

/// Taps the first of these that can be pressed, if any.
bool TapAny(Playtest& playtest, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        if (Inspection::FindPressable(button)) {
            playtest.Step(std::string("tap ") + button);
            return true;
        }
    }
    return false;
}

TEST(LongRun, BattleAfterBattleLeavesAsManyObjectsAlive) {
    const engine::TemporaryFolder folder;
    engine::Config config = BaseConfig();
    config.dataFolder = folder.Path();
    config.logSink = [](engine::LogLevel level, const std::string& line) {
        EXPECT_NE(level, engine::LogLevel::Exception) << line;
    };
    engine::Engine game(std::move(config));
    Launch(game);
    std::ostringstream output;
    Playtest playtest(game, output);

    playtest.Step("until button 1 Player");
    // The chest popup is made the first time that it opens, and then kept: with three keys, on the way home from the
    // first battle.
    ASSERT_TRUE(KeyPrizeDI::PlusKey(KeyPrizeDI::kFull));
    // The computer needs one blow.
    State<GameConfigLibrary>().playerHP = 1;

    std::vector<std::size_t> objects;
    for (int battle = 0; battle < 10; ++battle) {
        for (const char* step : {"tap 1 Player", "until button Fight", "tap Fight", "until text Fight!",
                                 "until button Home", "tap Home"}) {
            playtest.Step(step);
        }
        for (int wait = 0; !Inspection::FindPressable("1 Player"); ++wait) {
            ASSERT_LT(wait, 100) << StateReport();
            if (KeyPrizeDI::GetAmount() == 0 || !TapAny(playtest, {"Chest 1", "Chest 2", "Chest 3"})) {
                TapAny(playtest, {"No thanks", "OK", "Close Ad"});
            }
            playtest.Step("wait 0.5");
        }
        // Toasts and tweens die down.
        playtest.Step("wait 5");
        objects.push_back(State<engine::SceneGraph>().ObjectCount());
    }
    EXPECT_THAT(std::vector(objects.begin() + 1, objects.end()), testing::Each(objects.at(1)))
        << testing::PrintToString(objects);
}

}  // namespace
}  // namespace game
