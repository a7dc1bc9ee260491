/*
 * Checks that a save outlives wrong keys, damage, locks, failed writes and the sudden death of its
 * process. The tests alter or lock the file from outside, as raw bytes or through a second
 * SqlConnection, and then look at what the stores make of it. Changes reach the disk through a
 * writer thread, so the file is examined only after a flush, a restart or a stop. The last two
 * tests fork a child that works on the save and kill it. The parent stops its engine first,
 * because only the forking thread lives on in a child.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "save/crypto/aes_encrypt.hpp"
#include "save_test.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace RiraDaduv;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SaveTest, AWrongKeyIsRefusedAndForceKeepsTheOldFile) {
    // The id is trimmed and lower-cased, so this makes the very file that Login() tries below,
    // under another password.
    ASSERT_TRUE(RiraDaduv::Login(" Guest ", "other"));
    UD()->Save("a", "1");
    Logout();
    const std::string before = engine::Files::Read(File());

    EXPECT_FALSE(Login());
    ASSERT_TRUE(Login(true));
    EXPECT_EQ(Document("a"), "");
    EXPECT_TRUE(engine::Files::Read(File().string() + ".damaged") == before);
}

TEST_F(SaveTest, ForceSetsATruncatedOrGarbledFileAside) {
    // An empty file, half a file, one bit flipped at byte 4196 and one 200 bytes before the end.
    // One bit is enough, as SQLCipher authenticates its pages.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes[4096 + 100] ^= 1; },
        [](std::string& bytes) { bytes[bytes.size() - 200] ^= 1; },
    };
    ASSERT_TRUE(Login());
    for (const auto& damage : damages) {
        Logout();
        std::string bytes = engine::Files::Read(File());
        damage(bytes);
        engine::Files::ReplaceAtomically(File(), bytes);
        // Has to be asked before the login, which uses up this name; afterwards the answer would
        // be the next free one.
        const fs::path aside = engine::Files::FreeNameForDamaged(File());
        ASSERT_TRUE(Login(true)) << aside;
        EXPECT_TRUE(engine::Files::Read(aside) == bytes);
    }
}

TEST_F(SaveTest, ABusyFileIsNeverReplacedAndTheWriterThreadWaitsForIt) {
    ASSERT_TRUE(Login());
    SqlConnection other(File(), kPassword);
    // While this lock is held, neither the writer thread nor a forced setup can get at the file.
    other.Execute("BEGIN EXCLUSIVE");
    UD()->Save("a", "1");
    // A busy file is not a damaged one: even force must throw here, or a good save would be set
    // aside.
    EXPECT_THROW(DBManager::CreateForce(kFileSetupPath, "UserData/guest.db", "unused", kPassword), DatabaseError);
    other.Execute("COMMIT");
    Flush();
    EXPECT_EQ(other.Query("SELECT data_json FROM UserData").rows.at(0).Text(0), "1");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveTest, AFailedWriteIsKeptInOrderByTheWriterThread) {
    ASSERT_TRUE(Login());
    SqlConnection other(File(), kPassword);
    // Makes each insert into UserData fail while the connection itself stays usable.
    other.ExecuteScript("CREATE TRIGGER full BEFORE INSERT ON UserData BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    UD()->Save("a", "1");
    Flush();
    // The same document as "a", so two changes now wait for one entry. Written in the wrong order,
    // the older "1" would win.
    UD()->Save("A", "2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk full")));

    other.ExecuteScript("DROP TRIGGER full");
    Restart();
    ASSERT_TRUE(Login());
    EXPECT_EQ(Document("a"), "2");
}

TEST_F(SaveTest, AQueryThatFailsPartWayIsAnError) {
    SqlConnection connection(DataPath() / "plain.db", "");
    // The first row succeeds and the second overflows, since the smallest 64-bit integer has no
    // positive counterpart. If Query took the failed step for the end of the rows, it would return
    // one row and hide the error.
    EXPECT_THROW(connection.Query("SELECT abs(column1) FROM (VALUES (1), (-9223372036854775807 - 1))"), DatabaseError);
}

TEST_F(SaveTest, AUserIdCannotLeaveTheFolder) {
    std::ofstream(DataPath() / "other.db") << "kept";
    // The path UserData/../other.db resolves only if UserData exists. Without the folder the file
    // would be spared for the wrong reason.
    fs::create_directory(DataPath() / "UserData");
    EXPECT_FALSE(RiraDaduv::Login("../other", kPassword, true));
    DeleteUserData("../other");
    EXPECT_EQ(engine::Files::Read(DataPath() / "other.db"), "kept");
}

TEST_F(SaveTest, AnUnreadablePasswordRecordIsKept) {
    const std::string first = PassHolder().GetPassword(" Key");
    EXPECT_EQ(PassHolder().GetPassword("key "), first);
    engine::Preferences::SetString("tovan.passwordholder", "{broken");
    // The broken record moves to a key of its own and the holder starts afresh, hence a new
    // password.
    EXPECT_NE(PassHolder().GetPassword("key"), first);
    EXPECT_EQ(engine::Preferences::GetString("tovan.passwordholder.damaged"), "{broken");
}

TEST_F(SaveTest, APasswordThatIsNotOnDiskIsNeverHandedOut) {
    const auto prefs = DataPath() / "prefs.json";
    std::filesystem::remove(prefs);
    // A folder with something in it cannot be replaced by a file, so the preferences cannot be
    // written.
    std::filesystem::create_directories(prefs / "in the way");
    EXPECT_THROW(PassHolder().GetPassword("key"), std::runtime_error);
    // The first failure must leave no password in memory. One handed out now would be unknown to
    // the next run, and a database made with it could not be opened.
    EXPECT_THROW(PassHolder().GetPassword("key"), std::runtime_error);

    std::filesystem::remove_all(prefs);
    EXPECT_FALSE(PassHolder().GetPassword("key").empty());
}

TEST_F(SaveTest, StandardToolsReadASaveMadeOnAWorkerThread) {
    const TokenWait<bool> login = LoginAsyncWithAutoPassword("guest", true);
    ASSERT_TRUE(RunUntil([&] { return login.IsFinished(); }) && login.Result());
    UR()->Insert(RowUR("Money", "coin", 250));
    StopEngine();

    const auto run = [this](const std::string& command, const std::string& input) {
        std::ofstream(DataPath() / "in") << input << '\n';
        EXPECT_EQ(std::system(fmt::format("cd '{}' && {} <in >out", DataPath().string(), command).c_str()), 0);
        return engine::Files::Read(DataPath() / "out");
    };
    const auto prefs = nlohmann::json::parse(engine::Files::Read(DataPath() / "prefs.json"));
    const auto record = nlohmann::json::parse(prefs.at("tovan.passwordholder").get<std::string>());
    // The tool wants key and vector in hexadecimal, so each byte becomes two digits with nothing
    // between: the vector's first letter, p, gives 70.
    const std::string password = run(fmt::format("openssl enc -d -aes-256-cbc -a -A -K {:02x} -iv {:02x}",
                                                 fmt::join(AESEncrypt::GetKeyBytes("*P:e+v!i~n=3]8[2{5}-"), ""),
                                                 fmt::join(std::string_view("pe_ra_dinx_sol47"), "")),
                                     record.at("listPass").at(0).at("pass"));
    std::string quoted;
    // A quote within an SQL string is written twice: a'b becomes a''b.
    for (const char character : password) quoted.append(character == '\'' ? 2 : 1, character);
    EXPECT_THAT(run("sqlcipher UserData/guest.db", "PRAGMA key = '" + quoted + "';\nSELECT * FROM UserResource;"),
                HasSubstr("1|Money|coin|250.0|||0"));
}

/// A child process that is killed while it works on the save.
class KilledWriterTest : public SaveTest {
protected:
    /// Numbers its changes 1, 2, 3 and so on in both stores, and tells which a pause has flushed.
    [[noreturn]] void WriteForEver(std::atomic<int>& flushed) {
        StartEngine();
        // Leaves without exit handlers or a return into the test runner, both of which belong to
        // the parent.
        if (!Login()) _exit(1);
        for (int number = 1;; ++number) {
            UD()->Save(std::to_string(number), std::string(300, 'x'));
            UR()->Insert(RowUR("Count", "", static_cast<float>(number)));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // Flushes at 1, 151, 301 and so on. The flush at 1 comes at once because the parent
            // starts its delay at the first number; the next follows at least 30 ms later, from
            // 150 pauses of 200 microseconds.
            if (number % 150 != 1) continue;
            Flush();
            // Set only after the flush has returned, so the parent never expects more than is on
            // disk.
            flushed = number;
        }
    }

    /// Makes the save from its template again and again.
    [[noreturn]] void CreateForEver(std::atomic<int>& started) {
        StartEngine();
        // Set before the first login, so that a short delay can hit the first creation too.
        started = 1;
        for (;;) {
            if (!Login()) _exit(1);
            Logout();
            DeleteUserData("guest");
        }
    }

    /// SAVE_KILLS asks for more.
    static int KillsWanted(int byDefault) {
        const char* wanted = std::getenv("SAVE_KILLS");
        return wanted ? std::stoi(wanted) : byDefault;
    }

    /// Kills the child `delay` after it has set its number, and returns the number it had set last.
    int KillAfter(std::chrono::microseconds delay, const std::function<void(std::atomic<int>&)>& work) {
        // Shared memory stays common to both processes after the fork; an ordinary variable would
        // be copied, and the parent would wait for ever.
        void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto& number = *new (shared) std::atomic<int>(0);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("Can't fork");
        if (child == 0) work(number);
        while (number == 0) {
            // Zero means that the child still runs. Anything else means that no number will come.
            if (waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error("The writer ended by itself");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        // Waits until the child is really gone, with its locks released and its number final.
        waitpid(child, nullptr, 0);
        const int last = number;
        munmap(shared, sizeof(int));
        return last;
    }
};

TEST_F(KilledWriterTest, LeavesAPrefixOfItsChanges) {
    ASSERT_TRUE(Login());
    StopEngine();
    const std::string empty = engine::Files::Read(File());
    std::mt19937 random(std::random_device{}());

    for (int kills = KillsWanted(2); kills > 0; --kills) {
        // A journal left by the last kill belongs to the old file, and SQLite would roll it back
        // into the new one.
        fs::remove(File().string() + "-journal");
        engine::Files::ReplaceAtomically(File(), empty);
        const int flushed =
            KillAfter(std::chrono::microseconds(random() % 100'000), [this](auto& number) { WriteForEver(number); });

        SqlConnection save(File(), kPassword);
        ASSERT_EQ(save.Query("PRAGMA integrity_check").rows.at(0).Text(0), "ok");
        // Numbers start at 1 without gaps, so count and maximum agree only for an unbroken run: 1,
        // 2, 4 gives 3 and 4. The casts make the comparison numeric, as in text "9" is above "10".
        for (const char* query : {"SELECT count(*), max(CAST(relative_path AS INTEGER)) FROM UserData",
                                  "SELECT count(*), max(CAST(amount AS INTEGER)) FROM UserResource"}) {
            const DataRow row = save.Query(query).rows.at(0);
            ASSERT_GE(row.Get<std::int64_t>(0), flushed) << query;
            ASSERT_EQ(row.Get<std::int64_t>(0), row.Get<std::int64_t>(1)) << query;
        }
    }
}

TEST_F(KilledWriterTest, NeverLeavesAHalfMadeSave) {
    StopEngine();
    std::mt19937 random(std::random_device{}());
    for (int kills = KillsWanted(10); kills > 0; --kills) {
        KillAfter(std::chrono::microseconds(random() % 100'000), [this](auto& started) { CreateForEver(started); });
        // The kill may fall between a deletion and the next login, so no file at all is a valid
        // outcome.
        if (fs::exists(File())) {
            ASSERT_EQ(SqlConnection(File(), kPassword).Query("PRAGMA integrity_check").rows.at(0).Text(0), "ok");
        }
        StartEngine();
        ASSERT_TRUE(Login());
        StopEngine();
    }
}

}  // namespace
}  // namespace game
