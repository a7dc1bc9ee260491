/*
 * Runs the database layer on real files at two levels: handles that DBManager makes for a path,
 * and module singletons that take their file, template and mode from a setting registered before
 * the engine starts. Both levels share the count of open connections to a file, so a handle left
 * open by one stops the other from setting that file up. Several tests insert a row first and look
 * for it later, to tell a kept file from a fresh copy of the template. TakeInfos and TakeErrors
 * empty the log as they read it, so their order among the steps matters.
 */
#include "engine/platform/preferences.hpp"
#include "save/database/db_manager_singleton.hpp"
#include "save_test.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct ScoresSetting : IDBSetting<ScoresSetting> {
    static constexpr const char* kName = "ScoresSetting";
};

/// A module's database, made from the template of the saves.
class ScoresDB final : public IDBManagerSingleton<ScoresDB, ScoresSetting> {
    // Names the module's key in the password holder: with devMode off, the file opens with
    // GetPassword("scores").
    std::string keyPassword() const override { return "scores"; }
};

// BeforeStart registers no setting of this type, so NowhereDB cannot be installed, and kName turns
// up in the error.
struct NowhereSetting : IDBSetting<NowhereSetting> {
    static constexpr const char* kName = "NowhereSetting";
};

class NowhereDB final : public IDBManagerSingleton<NowhereDB, NowhereSetting> {
    std::string keyPassword() const override { return "nowhere"; }
};

class Databases : public SaveTest {
protected:
    // The setting is read from here at a start of the engine, so a test that changes the two flags
    // has to call Restart() before they count.
    void BeforeStart() override {
        SaveTest::BeforeStart();
        ScoresSetting setting;
        setting.fileDbPath = "Database/scores.db";
        setting.fileDbSetupPath = RiraDaduv::kFileSetupPath;
        setting.setupDbEveryTimeOpenGame = setupEveryRun;
        setting.devMode = devMode;
        engine::Resources::Register("Tovan/Database/Scores Setting", std::move(setting));
    }

    // The connection lasts as long as the handle. A result used as a temporary is closed again at
    // the end of its statement.
    static DBHandle Open(const std::string& filePath, const std::string& password = kPassword, bool force = false) {
        const std::string& setupPassword = SaveConfigs::Get().passwordToSetup;
        return force ? DBManager::CreateForce(RiraDaduv::kFileSetupPath, filePath, setupPassword, password)
                     : DBManager::Create(RiraDaduv::kFileSetupPath, filePath, setupPassword, password);
    }

    /// Leaves a mark in the open database, which a fresh copy of the template lacks.
    static void Mark(DBManager& database) { database.SetData("INSERT INTO UserData VALUES ('mark', '', 0)"); }
    // The template's UserData has no rows, so a single row proves that the file was kept.
    static bool IsMarked(DBManager& database) { return database.GetFirstRow("SELECT * FROM UserData").has_value(); }

    bool setupEveryRun = true;
    bool devMode = false;
};

TEST_F(Databases, AnOpenFileCannotBeReplacedOrDeletedAndItsCountIgnoresCaseAndSlashes) {
    const DBHandle first = Open("Saves/Guest.db");
    const DBHandle second = Open("Saves/Guest.db");
    EXPECT_EQ(DBManager::CountConnecting("saves\\GUEST.DB"), 2);
    EXPECT_EQ(ThrownBy([] { DBManager::DeleteDB("saves\\guest.db"); }),
              "Không thể xóa vì database đang được sử dụng: saves\\guest.db");
    // This spelling names no existing file where case matters, so Create turns to setup, and setup
    // is refused because the count ignores case and finds 2. The second Open above passed since
    // its file was already there.
    EXPECT_EQ(ThrownBy([] { Open("SAVES\\guest.db"); }),
              "Không thể setup vì database đang được sử dụng: SAVES\\guest.db");

    // A repeated close must lower the count once only, from 2 to 1. At 0 the file could be deleted
    // under `second`.
    first->CloseConnection();
    first->CloseConnection();
    EXPECT_THAT(TakeInfos(), Contains("<color=green>Connection closed!</color>"));
    EXPECT_EQ(DBManager::CountConnecting("saves/guest.db"), 1);
    EXPECT_THROW(first->GetVersion(), engine::NullReference);
    first->OpenConnection(kPassword);
    EXPECT_EQ(DBManager::CountConnecting("saves/guest.db"), 2);

    EXPECT_EQ(second->GetFirstRow("SELECT * FROM UserData"), std::nullopt);
    // No row means no value, and asking for a plain integer then throws instead of giving 0.
    EXPECT_THROW(second->GetObject<std::int64_t>("SELECT 1 FROM UserData"), std::bad_variant_access);
    EXPECT_EQ(second->GetObject<std::string>("SELECT 'a' || ?", {"b"}), "ab");
    EXPECT_EQ(second->SetData("INSERT INTO UserData VALUES (?, ?, ?), ('b', '', 0)", {"a", "", 0}), 2);
    EXPECT_EQ(second->FileName(), "Guest.db");

    first->CloseConnection();
    second->CloseConnection();
    // The count ignores case but the disk does not: this call removes nothing, and only the exact
    // spelling below does.
    DBManager::DeleteDB("saves/guest.db");
    EXPECT_TRUE(fs::exists(DBManager::GetFullFilePath("Saves/Guest.db")));
    DBManager::DeleteDB("Saves/Guest.db");
    EXPECT_FALSE(fs::exists(DBManager::GetFullFilePath("Saves/Guest.db")));
}

TEST_F(Databases, AFileThatTheKeyDoesNotOpenIsReplacedOnlyWhenForced) {
    // The handle must be gone before the forced setup, which refuses a file in use.
    Mark(*Open("scores.db", "first"));
    EXPECT_THROW(Open("scores.db", "second"), DatabaseError);
    // Force moves the old file to a .damaged name and copies the template, so the mark is lost and
    // "second" becomes the key.
    const DBHandle reopened = Open("scores.db", "second", true);
    EXPECT_FALSE(IsMarked(*reopened));
    EXPECT_THAT(TakeErrors(), ElementsAre("OpenConnection thất bại, có thể sai password -> trying setup...",
                                          HasSubstr("scores.db.damaged")));
    EXPECT_THAT(TakeInfos(), Contains("<color=green>Try setup success -> OpenConnection success!</color>"));

    EXPECT_EQ(ThrownBy([] { DBManager::Create("Nowhere", "other.db", "vorq", kPassword); }),
              "File database to setup empty!");
    EXPECT_EQ(ThrownBy([] { DBManager("", "").OpenConnection(kPassword); }),
              "Cannot open connection beacause file path null!");
}

TEST_F(Databases, AModulesDatabaseIsInstalledOnceARunAndStartsAgainFromItsTemplate) {
    // The first access installs the database by itself. The Install() that follows must do
    // nothing, since another setup from the template would wipe the mark.
    Mark(ScoresDB::DBManager());
    ScoresDB::Install();
    EXPECT_TRUE(IsMarked(ScoresDB::DBManager()));
    EXPECT_THAT(TakeInfos(), testing::AllOf(Contains("Setup Database"), Contains("Đã install rồi")));

    Restart();
    // Until RunUntil lets the installation finish, a second request shares the same wait, access
    // throws, and Install() logs an error without starting anything.
    const TokenWait<DBHandle> installation = ScoresDB::InstallAsync();
    EXPECT_TRUE(ScoresDB::InstallAsync() == installation);
    EXPECT_EQ(ThrownBy([] { ScoresDB::DBManager(); }), "Không thể truy cập DBManager vì đang install async");
    ScoresDB::Install();
    EXPECT_THAT(TakeErrors(), ElementsAre("Đang install async rồi, cần đợi task này hoàn thành đã"));
    ASSERT_TRUE(RunUntil([&] { return installation.IsFinished(); }));
    EXPECT_EQ(installation.Result().get(), &ScoresDB::DBManager());
    EXPECT_FALSE(IsMarked(ScoresDB::DBManager()));
    EXPECT_EQ(ScoresDB::InstallAsync().Result(), installation.Result());

    ScoresDB::Instance().CloseConnection();
    ScoresDB::Instance().CloseConnection();
    EXPECT_THAT(TakeInfos(), Contains("<color>DBManager đã CloseConnection rồi</color>"));
    // Once closed, the database is not installed again by an access in the same run.
    EXPECT_EQ(ThrownBy([] { ScoresDB::DBManager(); }), "Install GameData thất bại rồi!");
    EXPECT_EQ(ThrownBy([] { NowhereDB::DBManager(); }), "The database has no setting");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find this DBSetting: NowhereSetting"));
}

TEST_F(Databases, AnInstallationFailsIfItsFileIsInUse) {
    // Uses the module's own key, so the open connection alone makes the installation fail.
    const DBHandle other = Open("Database/scores.db", State<PasswordHolder>().GetPassword("scores"));
    EXPECT_EQ(ThrownBy([] { ScoresDB::Install(); }),
              "Không thể setup vì database đang được sử dụng: Database/scores.db");
    // The one connection is `other`: a failed installation must not leave its own in the count.
    EXPECT_EQ(DBManager::CountConnecting("Database/scores.db"), 1);
    EXPECT_EQ(ThrownBy([] { ScoresDB::DBManager(); }), "Install GameData thất bại rồi!");
}

TEST_F(Databases, KeptAcrossRunsAndInDevelopmentModeWithoutThePasswordHolder) {
    setupEveryRun = false;
    devMode = true;
    Restart();
    Mark(ScoresDB::DBManager());
    Restart();
    EXPECT_TRUE(IsMarked(ScoresDB::DBManager()));
    EXPECT_FALSE(engine::Preferences::HasKey("tovan.passwordholder"));
    ScoresDB::Instance().CloseConnection();
    // Opens the file without the singleton to show that development mode uses a fixed key. With a
    // wrong one the query would throw.
    EXPECT_NO_THROW(
        SqlConnection(DBManager::GetFullFilePath("Database/scores.db"), "8062").Query("SELECT * FROM UserData"));
}

}  // namespace
}  // namespace game
