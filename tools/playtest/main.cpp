/*
 * Plays a script of steps, from a file or standard input, against the started game. The log sink
 * only sets a flag when an exception is logged, and the check that is handed to the playtest turns
 * the flag into a failed step.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/launch.hpp"
#include "app/playtest/playtest.hpp"
#include "engine/base/errors.hpp"
#include "engine/platform/temporary_folder.hpp"

namespace {

void Play(engine::Config config, const std::string& scene, std::istream& script) {
    // Filled only if no data folder was given. It stands outside the block below, so the folder
    // outlasts the engine that uses it.
    std::optional<engine::TemporaryFolder> temporary;
    if (config.dataFolder.empty()) config.dataFolder = temporary.emplace().Path();

    std::atomic<bool> exceptionLogged = false;
    config.logSink = [&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Exception) exceptionLogged = true;
        engine::Log::Print(level, text);
    };
    const auto check = [&] {
        if (exceptionLogged) throw game::StepFailure("An exception was logged");
    };

    {
        // The block destroys the playtest and then the engine, so that an exception logged while
        // shutting down has set the flag before the last check.
        engine::Engine engine(std::move(config));
        game::Launch(engine, scene);
        game::Playtest playtest(engine, std::cout);
        playtest.check = check;
        playtest.Run(script);
    }
    check();  // Quitting runs the game's code too.
}

int RunPlaytest(int argc, char** argv) {
    engine::Config config = game::BaseConfig();
    std::string scene;
    std::string path;

    CLI::App command("Plays the game by a script, without a display and on the virtual clock.", "playtest");
    command.add_option("--data-dir", config.dataFolder, "Where the saves live (default: a fresh temporary folder)")
        ->type_name("DIR");
    command.add_option("--scene", scene, "The scene to go to after start-up")->type_name("NAME");
    command.add_option("--seed", config.seed, "The seed of all chance (default: 1)")->type_name("N");
    command.add_option("SCRIPT", path, "One step a line (default: standard input)")->check(CLI::ExistingFile);

    try {
        command.parse(argc, argv);
        std::ifstream file(path);
        // Without a path the file isn't open either, so the path is tested too and standard input
        // is read instead.
        if (!path.empty() && !file) throw std::runtime_error("Can't read \"" + path + '"');
        Play(std::move(config), scene, path.empty() ? std::cin : file);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Only a call for help and the like ends here. A wrong option is thrown on to ExitStatusOf
        // in main.
        return command.exit(help);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return engine::ExitStatusOf([&] { return RunPlaytest(argc, argv); });
}
