/*
 * Launches the whole game on a temporary data folder and checks where it leads: to the menu, into
 * a battle, or to an end with an error. Start() can be called repeatedly in a test, and what
 * earlier launches saved in the folder meets the next one. The waiting helpers run frames until
 * something shows or the engine's clock reaches a limit. Later tests damage the data files one by
 * one or keep files from growing, then check what the player is told and what survives a restart.
 */
#include <sys/resource.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <random>

#include "app/launch.hpp"
#include "data/history/time_online_manager.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/profile/counters.hpp"
#include "data/profile/setting_di.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "sdk/service.hpp"
#include "support/engine_test.hpp"
#include "support/fingers.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The whole game, from its launch.
class StartUp : public testing::Test {
protected:
    /// Quits first, if it is running. `prepare` runs before the launch.
    void Start(const std::function<void()>& prepare = [] {}, const std::string& scene = {}) {
        // The old engine has to be gone before another opens the same folder. `scenes` begins anew
        // with each launch, but `errors` gathers over all launches until a test clears it.
        game.reset();
        scenes.clear();
        engine::Config config = BaseConfig();
        config.dataFolder = folder.Path();
        config.logSink = [this](engine::LogLevel level, const std::string& line) {
            EXPECT_NE(level, engine::LogLevel::Exception) << line;
            if (level == engine::LogLevel::Error) errors.push_back(line);
        };
        game.emplace(std::move(config));
        State<engine::Scenes>().onLoaded.Add([this](const std::string& name) { scenes.push_back(name); });
        // The engine exists by now, so `prepare` can replace its services or write its settings,
        // and the launch comes after that.
        prepare();
        Launch(*game, scene);
    }

    // The limit is a reading of the engine's clock, not a duration from the call. After a failed
    // wait until 6.5, a limit of 8 leaves 1.5 s. Once the limit has passed, this returns false
    // without running a frame, even if the button is there.
    [[nodiscard]] bool CanTapWithin(double secondsFromLaunch, const std::string& button) {
        while (Time::RealNow() < secondsFromLaunch) {
            game->RunFrame();
            if (engine::Inspection::FindPressable(button)) return true;
        }
        return false;
    }

    /// Whether a visible label says exactly that.
    static bool Shows(const std::string& text) { return std::ranges::count(engine::Inspection::Texts(), text) > 0; }

    // Takes a clock reading too, so callers in mid-game pass RealNow() plus the seconds they
    // allow.
    [[nodiscard]] bool ShowsWithin(double secondsFromLaunch, const std::string& text) {
        while (Time::RealNow() < secondsFromLaunch) {
            game->RunFrame();
            if (Shows(text)) return true;
        }
        return false;
    }

    // Declared before the engine, and so destroyed after it: the engine can still write its files
    // and log errors while it shuts down.
    engine::TemporaryFolder folder;
    Texts errors;
    Texts scenes;
    std::optional<engine::Engine> game;
};

TEST_F(StartUp, LeadsToTheMenuAndReportsHowLongItTook) {
    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    EXPECT_THAT(scenes, ElementsAre("Splash", "Gate To Game", "Main Menu"));
    const Texts journal = TakeJournal();
    for (const std::string event : {"load_firebase_done", "load_game_done", "load_splash_to_home_done"}) {
        EXPECT_THAT(journal, Contains(StartsWith(event)).Times(1));
    }
    EXPECT_THAT(journal, Contains(StartsWith(R"(load_game_done {"load_time":1.)"))) << "less the transition's 2 s";
    EXPECT_TRUE(TimeOnlineManager::Instance());
    EXPECT_TRUE(engine::SoundManager::IsPlaying("music/menu"));

    // Saved through the running game, so that the next launch has to read it back from the folder
    // and apply it to a new mixer.
    SettingDI::Save({.musicVolume = 0});
    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    EXPECT_EQ(OpenGameDI::Load().numberOfTimeOpenGame, 2);
    EXPECT_EQ(State<engine::AudioMixer>().GetFloat("Music"), -80);
}

TEST_F(StartUp, AFirstPlayTypeLeadsIntoABattleOnlyOnce) {
    Start([] { WriteRemoteConfig(R"({"first_play_type": "one_play_weapon_random"})"); });
    ASSERT_TRUE(CanTapWithin(6, "Pause"));
    EXPECT_THAT(scenes, ElementsAre("Splash", "Gate To Game", "One Player"));
    EXPECT_EQ(CharacterSetupDI::GetWeaponId(0), "");
    EXPECT_THAT(TakeJournal(), Contains(StartsWith("load_splash_to_battle_done")));
    // Same folder, but without writing the setting again. The first launch has used up the first
    // play, so this one leads to the menu.
    Start();
    EXPECT_TRUE(CanTapWithin(6, "1 Player"));
}

TEST_F(StartUp, WaitsThreeSecondsForTheRemoteConfigurationAtMost) {
    // The fetch would take 100 s, far beyond the limit, so the game has to go on without it. The
    // button is missing until 6.5 s and there by 8 s, which shows that the wait is neither skipped
    // nor endless.
    Start([] { sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>().fetchSeconds = 100; }, "Developer");
    EXPECT_FALSE(CanTapWithin(6.5, "Cheats"));
    EXPECT_TRUE(CanTapWithin(8, "Cheats"));
    EXPECT_THAT(scenes, ElementsAre("Splash", "Gate To Game", "Developer"));
}

TEST_F(StartUp, AskingForTheGateItselfIsAnOrdinaryStart) {
    // The gate is a stop on the way to the scene asked for. Taken literally, the request would
    // lead from the gate to itself.
    Start([] {}, "Gate To Game");
    EXPECT_TRUE(CanTapWithin(6, "1 Player"));
}

TEST_F(StartUp, GoesNoFurtherThanTheGateIfTheSaveCannotBeOpened) {
    // A plain file has the name that the save's folder needs, so the database can't be made. The
    // check further down shows that the game doesn't remove the obstacle.
    std::ofstream(folder.Path() / "UserData") << "in the folder's place";
    Start();
    EXPECT_FALSE(CanTapWithin(10, "1 Player"));
    EXPECT_THAT(scenes, ElementsAre("Splash", "Gate To Game"));
    EXPECT_THAT(engine::Inspection::Texts(), Contains(HasSubstr("could not be opened")));
    EXPECT_THAT(errors, Contains(HasSubstr("UserData"))) << "the reason";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "UserData"));
    Fingers(*game).Tap("Quit");
    EXPECT_EQ(engine::Application::ExitStatus(), 1);
}

/// Each file of the data folder in turn, which the game has used to earn coins and an unlock.
class DamagedDataFile : public StartUp, public testing::WithParamInterface<std::string> {};

// Each damage is done to a fresh copy of the same folder, and the start may then end in three
// ways. It throws a FatalError that names the file, it stops before the menu with exit status 1
// and a logged reason, or it reaches the menu. In the last case the coins and the unlock must be
// there, unless the save itself was damaged, and the damaged bytes must still be found on the
// disk, with a few exceptions.
TEST_P(DamagedDataFile, EndsTheGameWithOneLineOrLeavesTheSaveWhole) {
    namespace fs = std::filesystem;
    Start([] { WriteRemoteConfig(R"({"player_hp": 250})"); });
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    MoneyDI::PlusCoin(250);
    ASSERT_TRUE(RagdollWeaponDI::UnlockWeapon("lance"));
    // Quitting first lets the game finish its writing, so the copy below is a complete, settled
    // folder.
    game.reset();
    const engine::TemporaryFolder pristine;
    fs::copy(folder.Path(), pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // A fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(5);
    // A missing file counts as empty, so "empty" and "garbage" also create files that weren't
    // there, such as the journal.
    const auto rewrite = [](const fs::path& file, const std::function<void(std::string&)>& change) {
        std::string bytes = fs::exists(file) ? engine::Files::Read(file) : "";
        change(bytes);
        engine::Files::ReplaceAtomically(file, bytes);
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"empty", [&](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes.clear(); }); }},
        {"truncated",
         [&](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes.resize(bytes.size() / 2); }); }},
        {"garbage",
         [&](const fs::path& file) {
             rewrite(file, [&](std::string& bytes) {
                 // At least 64 bytes, so that a missing or empty file gets some garbage too.
                 bytes.resize(std::max<std::size_t>(bytes.size(), 64));
                 std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
             });
         }},
        {"deleted", [](const fs::path& file) { fs::remove(file); }},
        {"a folder",
         [](const fs::path& file) {
             // With something inside, the folder can't be cleared away by a plain remove, which
             // deletes a folder only if it is empty.
             fs::remove(file);
             fs::create_directories(file / "inside");
         }},
    };
    const std::string& name = GetParam();
    for (const auto& [how, damage] : damages) {
        SCOPED_TRACE(name + " " + how);
        fs::remove_all(folder.Path());
        fs::copy(pristine.Path(), folder.Path(), fs::copy_options::recursive);
        const fs::path file = folder.Path() / name;
        // Missing and empty files both give 0. Half of 0 or 1 byte is 0 bytes, so truncating is
        // worth trying from 2 bytes on.
        const std::size_t size = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        // As the journal is missing and the lock empty, some damages would only repeat others.
        if ((how == std::string("truncated") && size < 2) || (how == std::string("deleted") && !fs::exists(file))) {
            continue;
        }
        damage(file);
        // Read before the start, as the game may move or replace the file. It stays empty for a
        // deleted file or a folder, where there are no bytes to look for afterwards.
        const std::optional<std::string> damaged =
            fs::is_regular_file(file) ? std::optional(engine::Files::Read(file)) : std::nullopt;
        errors.clear();

        std::optional<std::string> fatal;
        // Some damage is met while the engine is being made, before there is a screen to show
        // anything on, so it comes out of Start() as an exception.
        try {
            Start();
        } catch (const engine::FatalError& error) {
            fatal = error.what();
        }
        if (fatal) {
            // Nothing has been written yet: this is all that the game prints.
            EXPECT_THAT(*fatal, HasSubstr(file.string()));
            continue;
        }
        if (!CanTapWithin(6, "1 Player")) {
            // The gate says that the save could not be opened, or the game has quit already.
            if (engine::Inspection::FindPressable("Quit")) Fingers(*game).Tap("Quit");
            game->RunFrame();
            EXPECT_EQ(engine::Application::ExitStatus(), 1);
            // A journal's trouble shows as its save's.
            EXPECT_THAT(errors, Contains(HasSubstr(name.substr(0, name.find("-journal")))));
            EXPECT_FALSE(fs::exists(folder.Path() / "UserData/guest.db.damaged"));
            continue;
        }
        // Damage to any other file must not cost progress. For the save itself, losing it is
        // accepted if it was set aside.
        if (name != "UserData/guest.db") {
            EXPECT_EQ(MoneyDI::Coin(), 250);
            EXPECT_TRUE(RagdollWeaponDI::IsUnlocked("lance"));
        }
        // Only a save set aside costs the player anything, so only that is told.
        const bool setAside = fs::exists(folder.Path() / "UserData/guest.db.damaged");
        // Checked both ways: the notice has to appear if the save was set aside, and must stay
        // away if it wasn't.
        EXPECT_EQ(ShowsWithin(Time::RealNow() + 0.5, "A damaged save was kept aside, and a new one begun."), setAside);
        game.reset();
        // The language database is the game's own, and SQLite drops a journal that it can't play back.
        if (!damaged || name == "Database/language.db" || name.ends_with("-journal")) continue;
        // This file is only added to, so the damaged bytes have to remain as its beginning.
        if (name == "analytics.jsonl") {
            EXPECT_TRUE(engine::Files::Read(file).starts_with(*damaged));
            continue;
        }
        // A damaged file is kept, in its place or beside it.
        const fs::path aside = file.string() + ".damaged";
        // Compared inside EXPECT_TRUE, so that a failure prints the path and not two files full of
        // garbage.
        EXPECT_TRUE(engine::Files::Read(fs::exists(aside) ? aside : file) == *damaged) << aside;
    }
}

// The journal is there only when a commit was cut short. The texts are copied out again at each start.
INSTANTIATE_TEST_SUITE_P(StartUp, DamagedDataFile,
                         testing::Values("prefs.json", "prefs.json.last-good", "UserData/guest.db",
                                         "UserData/guest.db-journal", "Database/language.db", "remote_config.json",
                                         "analytics.jsonl", "lock"),
                         [](const testing::TestParamInfo<std::string>& file) {
                             // Test names may hold only letters, digits and underscores:
                             // "UserData/guest.db-journal" becomes "UserData_guest_db_journal".
                             std::string name = file.param;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with "File too large" instead. The signal is therefore dealt with before
    // the limit drops, and the hard limit stays as it was, because an ordinary process couldn't
    // raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    // The reverse order: the limit is lifted while the signal is still ignored, so no write in
    // between can end the process. The limit holds for the whole process, so a test's own files
    // can't grow either while this lives.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // A copy's destructor would lift the limit while the original still lives.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
};

TEST_F(StartUp, OnAFullDiskTheSaveIsKeptAndAFirstStartEndsWithOneLine) {
    // Makes a sound save while there is room, for the second start to meet on the full disk.
    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    game.reset();
    const std::filesystem::path save = folder.Path() / "UserData/guest.db";
    const std::string before = engine::Files::Read(save);
    {
        const FullDisk full;
        Start();
        ASSERT_TRUE(CanTapWithin(6, "1 Player"));
        Fingers(*game).Tap("1 Player");
        EXPECT_TRUE(CanTapWithin(8, "Fight"));
        // Quits while the disk is still full, so that the last writes on the way out fail too and
        // can't touch the save.
        game.reset();
    }
    EXPECT_TRUE(engine::Files::Read(save) == before);
    EXPECT_THAT(errors, Contains(HasSubstr("File too large")));

    // Empties the folder but keeps it, so that the next launch is a first start which has to
    // create its files.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    errors.clear();
    {
        const FullDisk full;
        Start();
        EXPECT_FALSE(CanTapWithin(10, "1 Player"));
        EXPECT_EQ(engine::Application::ExitStatus(), 1);
        game.reset();
    }
    EXPECT_THAT(errors, Contains(StartsWith("The texts can't be set up")));
}

constexpr const char* kSaveFailingNotice =
    "Your progress can't be saved right now, perhaps because the disk is full. The game keeps trying until you quit.";

TEST_F(StartUp, AFullDiskIsToldOncePerSpellAndNothingEarnedMeanwhileIsLostOnceThereIsRoom) {
    const std::string notice = kSaveFailingNotice;
    int notices = 0;
    bool shown = false;
    const auto play = [&](double seconds) {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            game->RunFrame();
            const bool showing = Shows(notice);
            // Counts the frames where the notice appears, not those where it stays: hidden, shown,
            // shown, hidden, shown makes 2. `shown` lives outside the lambda, so a notice that
            // lasts from one call into the next isn't counted twice.
            notices += showing && !shown ? 1 : 0;
            shown = showing;
        }
    };
    // As when the window is minimised: the writing is then done at once, on this thread.
    const auto flush = [&] {
        game->SetPaused(true);
        game->SetPaused(false);
    };
    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    const float coins = MoneyDI::Coin();
    std::vector<std::string> skins;
    {
        const FullDisk full;
        // Five failed writes over some 20 s belong to one spell, so they may bring only one
        // notice.
        for (int round = 0; round < 5; ++round) {
            MoneyDI::PlusCoin(10);
            // The skin unlocked in the round before is gone from this list, although it couldn't
            // be saved, so each round takes another one.
            skins.push_back(RagdollSkinDI::GetListSkinNotUnlocked().front());
            RagdollSkinDI::UnlockSkin(skins.back());
            flush();
            play(4);
        }
    }
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(errors, Contains(HasSubstr("can't write to the save, and will try again")));
    // There is room again, so this write ends the spell. The 6 s give an earlier notice time to
    // go, as one still on the screen would hide the start of the next.
    flush();
    play(6);
    {
        const FullDisk full;
        MoneyDI::PlusCoin(1);
        flush();
        play(1);
        // Coming back from a pause may bring an ad, which would hide the notice.
        if (engine::Inspection::FindPressable("Close Ad")) Fingers(*game).Tap("Close Ad");
        play(1);
    }
    EXPECT_EQ(notices, 2) << "a new spell";
    // Quits with room on the disk, so the last coin still reaches the save and nothing may be
    // reported as lost.
    game.reset();
    EXPECT_THAT(errors, Not(Contains(HasSubstr("could not be saved"))));

    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    // Five rounds of 10 coins and the single one from the second spell make 51.
    EXPECT_EQ(MoneyDI::Coin(), coins + 51);
    for (const std::string& skin : skins) EXPECT_TRUE(RagdollSkinDI::IsUnlocked(skin)) << skin;
}

TEST_F(StartUp, AFullDiskIsToldNeitherUnderALoadingViewNorOverAFight) {
    Start();
    ASSERT_TRUE(CanTapWithin(6, "1 Player"));
    Fingers(*game).Tap("1 Player");
    Fingers(*game).Tap("Fight");
    ASSERT_TRUE(ShowsWithin(Time::RealNow() + 1, "Loading"));
    for (int frame = 0; frame < 30; ++frame) game->RunFrame();  // Until the view is wholly open.
    // Stays until the test's end. The fixture destroys the game after that, when there is room
    // again.
    const FullDisk full;
    MoneyDI::PlusCoin(10);
    game->SetPaused(true);  // Writes at once, and fails.
    game->SetPaused(false);
    while (Shows("Loading")) {
        game->RunFrame();
        ASSERT_FALSE(Shows(kSaveFailingNotice)) << "under the loading view";
        // Ends the loop if the loading view never goes away.
        ASSERT_LT(Time::RealNow(), 30);
    }
    // The notice is due all this time, as the write has failed already. It has to be held back,
    // not dropped.
    for (const double end = Time::RealNow() + 3; Time::RealNow() < end;) {
        game->RunFrame();
        ASSERT_FALSE(Shows(kSaveFailingNotice)) << "over the countdown or the fight";
    }
    // Ends the fight, after which the notice that was held back has to come out within 2 s.
    State<engine::SceneGraph>().FindAll<CharacterHp>().at(1)->Dead();
    EXPECT_TRUE(ShowsWithin(Time::RealNow() + 2, kSaveFailingNotice));
}

}  // namespace
}  // namespace game
