#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/files.hpp"
#include "save/database/db_manager.hpp"
#include "save/rira_daduv.hpp"
#include "support/engine_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The real game, played at random on the fixture's data folder and killed at a random moment.
class KilledGame : public EngineTest {
protected:
    void BeforeStart() override { RiraDaduv::RegisterTemplate(); }

    /// Returns what the game printed. A fresh start begins on an empty folder.
    std::string PlayAndKill(unsigned seed, std::chrono::milliseconds delay, bool fresh) {
        StopEngine();
        if (fresh) {
            for (const auto& entry : fs::directory_iterator(DataPath())) fs::remove_all(entry);
        }
        const fs::path output = m_scratch.Path() / "output";
        fs::remove(output);
        const pid_t game = StartProcess(
            {BuiltProgram("playtest"), "--data-dir", DataPath(), "--seed", std::to_string(seed), m_script}, output);
        std::this_thread::sleep_for(delay);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        StartEngine();
        const std::string printed = engine::Files::Read(output);
        EXPECT_TRUE(WIFSIGNALED(status)) << "The game ended by itself: " << printed;
        return printed;
    }

    /// Opens the save as the game would, but without setting a damaged one aside.
    static void ExpectAWholeSave() {
        ASSERT_TRUE(RiraDaduv::LoginWithAutoPassword("guest"));
        RiraDaduv::Logout();
        const std::string password = RiraDaduv::PassHolder().GetPassword("save ultra user: guest");
        const DBHandle save = DBManager::Create(RiraDaduv::kFileSetupPath, "UserData/guest.db", password, password);
        EXPECT_EQ(save->GetData("PRAGMA integrity_check").rows.at(0).Text(0), "ok");
    }

    engine::TemporaryFolder m_scratch;
    const std::string m_script = [this] {
        const fs::path script = m_scratch.Path() / "monkey.play";
        std::ofstream(script) << "monkey 100000\n";
        return script.string();
    }();
};

TEST_F(KilledGame, LeavesASaveThatOpensWhole) {
    const char* wanted = std::getenv("GAME_KILLS");
    std::mt19937 random(std::random_device{}());
    const int kills = wanted ? std::stoi(wanted) : 2;
    for (int kill = 0; kill < kills; ++kill) {
        // Now and then on a fresh folder and soon after the start, so that some kills come while the save is made.
        const bool fresh = kill % 10 == 0;
        const std::string printed =
            PlayAndKill(random(), std::chrono::milliseconds(random() % (fresh ? 1000 : 4000)), fresh);
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        ASSERT_NO_FATAL_FAILURE(ExpectAWholeSave()) << printed;
        for (const auto& entry : fs::recursive_directory_iterator(DataPath())) {
            ASSERT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path() << '\n' << printed;
        }
    }
}

}  // namespace
}  // namespace game
