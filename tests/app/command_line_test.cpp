/*
 * Runs the built program as a child process with various arguments and environments, then checks
 * its exit status and what it printed. Run() puts env in front of the program, so a case can set
 * variables for the child and leave the test's own environment alone. The data folders passed in
 * are DataPath() itself or paths below it.
 */
#include <fstream>

#include "engine/platform/files.hpp"
#include "support/engine_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The fixture's engine stands for another game, which holds DataPath().
class CommandLine : public EngineTest {
protected:
    static ProcessResult Run(const Texts& before, const Texts& options,
                             const std::string& program = BuiltProgram("tumbleduel")) {
        // env reads its options first, then assignments, then the command. `before` therefore
        // holds NAME=value entries, and one for SDL_VIDEODRIVER still counts, as it comes after
        // the -u. With no display variables left, the "no display" case gets its error on a
        // desktop too.
        Texts arguments{
            "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"};
        arguments.insert(arguments.end(), before.begin(), before.end());
        arguments.push_back(program);
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunProcess(arguments);
    }

    // Just a path: the folder isn't made here.
    std::string FreeFolder() const { return DataPath() / "free"; }
};

TEST_F(CommandLine, BadInputEndsWithOneLineThatNamesIt) {
    std::ofstream(DataPath() / "file") << "in the way";
    const std::vector<std::pair<Texts, std::string>> cases{
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seed", "many"}, "many"},
        {{"--data-dir", FreeFolder(), "--scene", "Nowhere"}, "no scene \"Nowhere\""},
        {{"--data-dir", DataPath() / "file/below"}, "data folder \"" + (DataPath() / "file/below").string()},
        {{"--data-dir", DataPath()}, "Another game"},
        {{"--data-dir", FreeFolder()}, "no display"},
    };
    for (const auto& [options, expected] : cases) {
        const ProcessResult result = Run({}, options);
        EXPECT_EQ(result.status, 1) << expected;
        EXPECT_THAT(result.output, HasSubstr(expected));
        // A single newline means that the message is the whole output.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

TEST_F(CommandLine, HelpAndVersionSucceed) {
    EXPECT_THAT(Run({}, {"--help"}), testing::FieldsAre(0, HasSubstr("--data-dir")));
    EXPECT_THAT(Run({}, {"--version"}), testing::FieldsAre(0, testing::StartsWith("Tumble Duel 1.")));
}

TEST_F(CommandLine, TheDefaultDataFolderIsPrivateAndFollowsTheDesktopsConvention) {
    // The result is ignored, as this run has no display to play on. The folder it leaves behind is
    // what counts.
    Run({"XDG_DATA_HOME=" + FreeFolder()}, {});
    EXPECT_EQ(fs::status(fs::path(FreeFolder()) / "tumbleduel").permissions(), fs::perms::owner_all);
}

TEST_F(CommandLine, MissingAssetsAreNamed) {
    // The copy has no assets beside it, and the dummy video driver gets it past the lack of a
    // display.
    const fs::path copy = DataPath() / "bin/tumbleduel";
    fs::create_directory(copy.parent_path());
    fs::copy_file(BuiltProgram("tumbleduel"), copy);
    EXPECT_THAT(Run({"SDL_VIDEODRIVER=dummy"}, {"--data-dir", FreeFolder()}, copy),
                testing::FieldsAre(1, HasSubstr("error: Can't load the asset \"")));
}

}  // namespace
}  // namespace game
