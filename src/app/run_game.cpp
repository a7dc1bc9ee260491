/*
 * Builds the configuration from defaults and the command line, starts the engine with it, launches
 * the chosen scene and plays until the end. Defaults are written before parsing so that options
 * overwrite them, and the engine takes the configuration over only after that.
 */
#include "app/run_game.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

#include "app/launch.hpp"
#include "engine/platform/data_folder.hpp"

namespace game {

int RunGame(int argc, const char* const* argv) {
    constexpr const char* kProgram = "tumbleduel";
    engine::Config config = BaseConfig();
    config.window = true;
    config.virtualClock = false;
    config.seed = std::random_device()();
    std::string scene;

    CLI::App command("A ragdoll duel for one or two players.", kProgram);
    command.add_option("--data-dir", config.dataFolder, "Where the saves live (default: $XDG_DATA_HOME/tumbleduel)")
        ->type_name("DIR");
    command.add_option("--scene", scene, "The scene to go to after start-up")->type_name("NAME");
    command.add_option("--seed", config.seed, "The seed of all chance (default: a new one)")->type_name("N");
    command.set_version_flag("--version", config.title + ' ' + config.version);

    try {
        command.parse(argc, argv);
        // Resolved after parsing, so the default folder is looked up only when none was given.
        if (config.dataFolder.empty()) config.dataFolder = engine::DataFolder::DefaultFor(kProgram);
        engine::Engine engine(std::move(config));
        Launch(engine, scene);
        return engine.Run();
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 throws for --help and --version as well; exit prints the text and returns 0. Other
        // parse errors leave this function.
        return command.exit(helpOrVersion);
    }
}

}  // namespace game
