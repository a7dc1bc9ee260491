/*
 * Reads the command line, starts one engine on a temporary data folder and runs the wanted number
 * of duels in it, one after another, printing each result as a line of JSON. A weapon or map that
 * was left open is drawn anew for each duel. A logged exception doesn't stop the run, but it makes
 * the exit status a failure at the end, whereas an option that can't be parsed ends the program
 * before there is an engine.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/launch.hpp"
#include "content/content.hpp"
#include "content/maps/maps.hpp"
#include "content/weapons/weapons.hpp"
#include "core/async/thread_utility.hpp"
#include "duel.hpp"
#include "engine/application.hpp"
#include "engine/base/errors.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

struct Options {
    std::uint64_t seed = std::random_device()();
    int duels = 1;
    DuelSetup setup;  ///< What is empty is drawn for each duel.
    std::string film;
    bool landscape = false;
};

std::string GivenOrDrawn(const std::string& given, const std::vector<std::string>& ids, const std::string& kind) {
    // Counts on Range leaving out its upper bound: for 5 ids it must give 0 to 4, as at() throws
    // on 5. An empty list throws too.
    if (given.empty()) return ids.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size()))));
    if (std::ranges::find(ids, given) == ids.end())
        throw std::runtime_error("There is no " + kind + " \"" + given + '"');
    return given;
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    // An empty optional becomes null, so the key is there in each line: a duel without a winner
    // has "winner":null.
    return value ? Json(*value) : Json();
}

double Rounded(double value) {
    // Keeps three decimals: 12.34567 becomes 12.346.
    return std::round(value * 1000) / 1000;
}

Json Report(const DuelSetup& setup, const DuelResult& result) {
    // The ordered JSON type keeps the keys in the order written here. The winner is 0 or 1, the
    // fighter's index in the arrays of weapons, levels and damage.
    return {{"weapons", setup.weapons},
            {"levels", setup.levels},
            {"damage", {Rounded(result.damage[0]), Rounded(result.damage[1])}},
            {"map", setup.map},
            {"winner", OrNull(result.winner)},
            {"cause", OrNull(result.cause)},
            {"seconds", Rounded(result.seconds)},
            {"joint_gap", Rounded(result.jointGap)},
            {"escaped", result.escaped},
            {"finite", result.finite},
            {"frame_us", Rounded(result.frameMicroseconds)},
            {"box2d_us", Rounded(result.box2dMicroseconds)}};
}

int RunDuels(const Options& options) {
    // The folder and the flag below are declared before the engine and so destroyed after it. The
    // engine still has its data folder, and the log sink its flag, while it shuts down.
    const engine::TemporaryFolder folder;
    std::atomic<bool> threw = false;
    engine::Config config = BaseConfig();
    config.dataFolder = folder.Path();
    config.seed = options.seed;
    config.headlessShortSide = 288;
    config.logSink = [&threw](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Exception) threw = true;
        if (level != engine::LogLevel::Info) Log::Print(level, text);
    };

    engine::Engine engine(std::move(config));
    RegisterContent();
    // Registered before Start, which goes to this scene by its name. Nothing is put in it, as
    // RunDuel adds the map and the fighters.
    State<engine::Scenes>().Register(kArenaScene, [](SceneObject&) {});
    engine.startupHooks.Add(ThreadUtility::AutoInstall);
    engine.Start(kArenaScene);
    // Comes before the loop, so that the first call of MapIds already finds the orientation set.
    if (options.landscape) engine::Screen::SetOrientation(engine::Orientation::Landscape);

    for (int duel = 0; duel < options.duels; ++duel) {
        // Braces evaluate their parts from left to right, so the draws come in a fixed order:
        // first weapon, second weapon, map. With plain function arguments the order would be open,
        // and one seed could give different duels.
        const DuelSetup setup{{GivenOrDrawn(options.setup.weapons[0], WeaponIds(), "weapon"),
                               GivenOrDrawn(options.setup.weapons[1], WeaponIds(), "weapon")},
                              GivenOrDrawn(options.setup.map, MapIds(), "map"),
                              options.setup.levels};
        Film film;
        const bool filmed = duel == 0 && !options.film.empty();
        const DuelResult result = RunDuel(engine, setup, filmed ? &film : nullptr);
        // A duel cut short by an exit has only half a result, so it isn't printed.
        if (engine::Application::ExitStatus()) return EXIT_FAILURE;
        std::cout << Report(setup, result).dump() << '\n';
        if (filmed) film.Save(options.film);
    }
    return threw ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunArena(int argc, char** argv) {
    Options options;
    CLI::App command("Lets two computer fighters duel, and prints one JSON line a duel.", "arena");
    command.add_option("--seed", options.seed, "The seed of all chance (default: a new one)")->type_name("N");
    command.add_option("--duels", options.duels, "How many (default: 1)")->type_name("N")->check(CLI::PositiveNumber);
    command.add_option("--weapon", options.setup.weapons[0], "The first fighter's (default: any)")->type_name("ID");
    command.add_option("--versus", options.setup.weapons[1], "The second fighter's (default: any)")->type_name("ID");
    // Zero is out of range, so a player's hit points come from leaving the option out, which keeps
    // the level at its initial 0.
    const auto level = CLI::Range(1, 9);
    command
        .add_option("--level", options.setup.levels[0],
                    "The first fighter's computer level (default: a player's hit points)")
        ->type_name("N")
        ->check(level);
    command
        .add_option("--versus-level", options.setup.levels[1], "The second fighter's (default: a player's hit points)")
        ->type_name("N")
        ->check(level);
    command.add_option("--map", options.setup.map, "Where they fight (default: anywhere)")->type_name("ID");
    command.add_option("--film", options.film, "Saves a contact sheet of the first duel as a PNG")->type_name("FILE");
    command.add_flag("--landscape", options.landscape, "Uses the wider maps of a battle for two players");

    try {
        command.parse(argc, argv);
        return RunDuels(options);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too, since CLI11 throws for it. This prints the help or the
        // error and returns the matching status.
        return command.exit(error);
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    return engine::ExitStatusOf([&] { return game::RunArena(argc, argv); });
}
