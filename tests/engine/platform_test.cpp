/*
 * Checks what reaches outside the game: saved preferences, file replacement, asset errors, log
 * colours, key input and signals. The tests of damaged preferences stop the engine, change files
 * in its data folder while nothing runs, start it again and look at what it made of them. Errors
 * gather until TakeErrors fetches them. The signal test builds its own engine, because it needs a
 * window and the return value of Run.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/assets/assets.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Platform = EngineTest;

TEST_F(Platform, PreferencesOutlastTheRunWithTheirTypes) {
    // This is 2^53 + 1, the smallest positive whole number a double cannot hold; a store that
    // passed it through a double would give back one less.
    constexpr std::int64_t kLarge = 9'007'199'254'740'993;
    Preferences::SetInt("number", kLarge);
    Preferences::SetString("text", "Tiếng \"Việt\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("number"), kLarge);
    EXPECT_EQ(Preferences::GetString("text"), "Tiếng \"Việt\"\n");
    // The key exists but holds text, so the fallback of 7 comes back instead of a converted value.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Platform, EachDamagedPreferencesFileIsKeptAside) {
    // Aside names are numbered in the order of damage: the first has no number, then come -2 and
    // -3. The rows must keep this order.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"cut\": ", "prefs.json.damaged"}, {"", "prefs.json.damaged-2"}, {"[1]", "prefs.json.damaged-3"}};
    for (const auto& [content, aside] : cases) {
        StopEngine();
        std::ofstream(DataPath() / "prefs.json") << content;
        StartEngine();
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
    }
    // Read after all three rounds, so a later damage that overwrote an earlier file would show
    // here.
    for (const auto& [content, aside] : cases) EXPECT_EQ(Files::Read(DataPath() / aside), content);
}

TEST_F(Platform, ADamagedOrMissingPreferencesFileIsRestoredFromItsLastGoodCopy) {
    const auto file = DataPath() / "prefs.json";
    const auto copy = DataPath() / "prefs.json.last-good";
    Preferences::SetString("key", "kept");
    ASSERT_TRUE(Preferences::Save());
    // Empty, cut short, garbage, deleted.
    const std::vector<std::optional<std::string>> damages{"", "{\"key\": \"ke", "\x01\xfe{", std::nullopt};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.value_or("deleted"));
        StopEngine();
        if (damage) Files::ReplaceAtomically(file, *damage);
        if (!damage) std::filesystem::remove(file);
        StartEngine();
        EXPECT_EQ(Preferences::GetString("key"), "kept");
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(file), Files::Read(copy));
        // Drops this round's reports, so the last check sees just its own two.
        TakeErrors();
    }

    StopEngine();
    Files::ReplaceAtomically(file, "");
    Files::ReplaceAtomically(copy, "{");
    StartEngine();
    EXPECT_FALSE(Preferences::HasKey("key"));
    // Three of the four damages above left a file to set aside and the deleted one left none, so
    // this one is number 4. The copy is counted apart and is at its first.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("prefs.json.damaged-4"), HasSubstr("prefs.json.last-good.damaged")));
}

TEST_F(Platform, ADamagedOrOldCopyIsWrittenAgainWhileTheFileIsWhole) {
    const auto file = DataPath() / "prefs.json";
    const auto copy = DataPath() / "prefs.json.last-good";
    Preferences::SetString("key", "kept");
    ASSERT_TRUE(Preferences::Save());
    // The first is no JSON at all, the second is valid but out of date; both must give way to the
    // file.
    for (const char* stale : {"\x01 garbage", "{\"key\": \"older\"}"}) {
        SCOPED_TRACE(stale);
        StopEngine();
        Files::ReplaceAtomically(copy, stale);
        StartEngine();
        EXPECT_TRUE(Preferences::Save()) << "with nothing changed";
        EXPECT_EQ(Files::Read(copy), Files::Read(file));
    }
    EXPECT_EQ(Files::Read(DataPath() / "prefs.json.last-good.damaged"), "\x01 garbage");
}

TEST_F(Platform, AFailedSaveIsReportedAndTriedAgain) {
    // A folder under this name gets in the way of the save and makes it fail.
    std::filesystem::create_directory(DataPath() / "prefs.json.new");
    Preferences::SetInt("kept", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    std::filesystem::remove(DataPath() / "prefs.json.new");
    // Save is not called again; the value has to reach the disk through the restart itself.
    Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
}

TEST_F(Platform, AKillInTheMiddleOfAWriteLeavesTheOldFile) {
    const auto path = DataPath() / "file";
    Files::ReplaceAtomically(path, "old");
    const pid_t writer = fork();
    if (writer == 0) {
        // Passing the size limit kills the process, part-way through.
        const rlimit small{1000, 1000};
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &small);
        // Keeps the killed child from leaving a core dump.
        setrlimit(RLIMIT_CORE, &none);
        // If SIGXFSZ were ignored, the write would fail instead of killing the child, so the
        // default is put back.
        std::signal(SIGXFSZ, SIG_DFL);
        Files::ReplaceAtomically(path, std::string(5000, 'n'));
        // Reached if nothing killed the child. It skips the exit handlers inherited from the
        // parent, and WIFSIGNALED then fails the test.
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Files::Read(path), "old");
    Files::ReplaceAtomically(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(Platform, ABadAssetIsReportedWithItsPathAndTheReason) {
    EXPECT_THAT(ThrownBy([] { Assets::ReadJson("fonts/bold.otf", [](const auto&) {}); }),
                testing::AllOf(HasSubstr("\"fonts/bold.otf\""), HasSubstr("parse error")));
}

TEST_F(Platform, ColourTagsBecomeTerminalColoursOrAreDropped) {
    EXPECT_EQ(Log::ReplaceColorTags("a <color=red>b</color> <color=", false), "a b <color=");
    EXPECT_EQ(Log::ReplaceColorTags("<color=red>b</color>", true), "\033[31mb\033[0m");
}

TEST_F(Platform, KeysShowForOneFrameAndAreLetGoWithTheFocus) {
    Input& input = State<Input>();
    input.Push(KeyEvent{Key::A, true});
    // Down and up within one frame: the press must still show, though the key is no longer held.
    input.Push(KeyEvent{Key::Escape, true});
    input.Push(KeyEvent{Key::Escape, false});
    input.Push(PointerEvent{PointerEvent::Type::Down, 3, {5, 5}});
    RunFrames();
    EXPECT_TRUE(input.WentDown(Key::Escape) && !input.IsHeld(Key::Escape) && input.PointerWentDown());
    RunFrames();
    EXPECT_FALSE(input.WentDown(Key::A) || input.PointerWentDown());
    EXPECT_EQ(input.Axis("Horizontal"), -1);

    // A and pointer 3 are still down here; losing the focus has to release the one and cancel the
    // other.
    GetEngine().SetFocused(false);
    RunFrames();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_EQ(std::get<PointerEvent>(input.Events().back()).type, PointerEvent::Type::Cancel);
}

TEST(Signals, QuitTheGameCleanly) {
    struct Raiser : Component {
        int signal = 0;
        bool* quitHeard = nullptr;
        void OnStart() override { std::raise(signal); }
        void OnApplicationQuit() override { *quitHeard = true; }
    };
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder folder;
        bool quitHeard = false;
        {
            // The inner block destroys the engine before quitHeard is read, while the folder and
            // the flag outlive it.
            Engine engine({.dataFolder = folder.Path(), .window = true});
            auto& raiser = SceneObject::Create("raiser").Add<Raiser>();
            raiser.signal = signal;
            raiser.quitHeard = &quitHeard;
            EXPECT_EQ(engine.Run(), 0);
        }
        EXPECT_TRUE(quitHeard);
    }
}

}  // namespace
}  // namespace game
