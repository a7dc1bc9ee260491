#include "save/database/db_manager.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "core/prelude.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/resources.hpp"
#include "engine/async/job.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "save/database/open_files.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Shared with the managers, which may be destroyed after it.
struct Registry {
    std::shared_ptr<OpenFiles> openFiles = std::make_shared<OpenFiles>();
};

struct DatabaseTemplate {
    std::string assetFile;
};

/// All that it takes to open a database on any thread. Resources belong to the main thread, where this is made.
struct Opening {
    std::string fileSetupPath;
    std::string filePath;
    std::string passwordToSetup;
    std::string password;
    bool force = false;
    std::shared_ptr<const DatabaseTemplate> source = engine::Resources::Load<DatabaseTemplate>(fileSetupPath);
};

enum class OldFile { Replace, SetAside };

/// Databases are set aside on a loading thread, and the player is told on the main one.
struct SetAsideDatabases {
    std::atomic<int> count = 0;
};

fs::path JournalOf(const fs::path& file) {
    return file.string() + "-journal";
}

void RemoveWithJournal(const fs::path& file) {
    fs::remove(file);
    fs::remove(JournalOf(file));
}

void SetAside(const fs::path& file) {
    const fs::path journal = JournalOf(file);
    const fs::path aside = engine::Files::SetAsideDamaged(file);
    if (fs::exists(journal)) fs::rename(journal, JournalOf(aside));
    ++State<SetAsideDatabases>().count;
}

std::string LoadDatabaseFromResource(const Opening& opening) {
    return opening.source ? engine::Assets::Read(opening.source->assetFile) : std::string();
}

/// The template's bytes under the new password. `scratch` is where that is done.
std::string Rekeyed(std::string_view database, const fs::path& scratch, const Opening& opening) {
    RemoveWithJournal(scratch);
    engine::Files::ReplaceAtomically(scratch, database);
    try {
        SqlConnection(scratch, opening.passwordToSetup).Rekey(opening.password);
    } catch (...) {
        RemoveWithJournal(scratch);
        throw;
    }
    std::string rekeyed = engine::Files::Read(scratch);
    RemoveWithJournal(scratch);
    // sqlite3_rekey also answers OK when it could not write, or when the template is not encrypted.
    if (rekeyed == database && opening.password != opening.passwordToSetup) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "The password of " + opening.filePath + " could not be set");
    }
    return rekeyed;
}

void SetupDB_Core(std::string_view database, const Opening& opening, OldFile oldFile) {
    if (database.empty()) throw std::runtime_error("File database to setup empty!");
    if (DBManager::CountConnecting(opening.filePath) > 0) {
        throw std::runtime_error("Không thể setup vì database đang được sử dụng: " + opening.filePath);
    }
    const fs::path file = DBManager::GetFullFilePath(opening.filePath);
    fs::create_directories(file.parent_path());
    const std::string fresh = Rekeyed(database, file.string() + ".setup", opening);
    if (oldFile == OldFile::SetAside) SetAside(file);
    RemoveWithJournal(file);  // A journal left behind would be played back into the fresh file.
    engine::Files::ReplaceAtomically(file, fresh);
}

DBHandle OpenExisting(const Opening& opening) {
    auto manager = std::make_shared<DBManager>(opening.fileSetupPath, opening.filePath);
    manager->OpenConnection(opening.password);
    return manager;
}

DBHandle Recreate(const Opening& opening) {
    Log::Error("OpenConnection thất bại, có thể sai password -> trying setup...");
    SetupDB_Core(LoadDatabaseFromResource(opening), opening, OldFile::SetAside);
    try {
        DBHandle manager = OpenExisting(opening);
        Log::Info("<color=green>Try setup success -> OpenConnection success!</color>");
        return manager;
    } catch (...) {
        Log::Error("Try setup failed -> Hết cách");
        throw;
    }
}

DBHandle Open(const Opening& opening) {
    if (!fs::exists(DBManager::GetFullFilePath(opening.filePath))) {
        SetupDB_Core(LoadDatabaseFromResource(opening), opening, OldFile::Replace);
        return OpenExisting(opening);
    }
    if (!opening.force) return OpenExisting(opening);
    try {
        DBHandle manager = OpenExisting(opening);
        manager->Connection()->CheckIntegrity();
        return manager;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
    }
    return Recreate(opening);
}

TokenWait<DBHandle> OpenAsync(Opening opening) {
    TokenWait<DBHandle> token;
    const engine::Job job([token, opening = std::move(opening)] { token.SetResult(Open(opening)); });
    job.OnFailure([token](const std::exception_ptr& error) { token.SetException(error); });
    job.Start();
    return token;
}

std::optional<std::string> FileNameOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return fs::path(path).filename().string();
}

}  // namespace

DBManager::DBManager(std::string fileSetupPath, std::string filePath)
    : m_fileSetupPath(std::move(fileSetupPath)),
      m_filePath(std::move(filePath)),
      m_openFiles(State<Registry>().openFiles) {}

DBManager::~DBManager() {
    if (IsConnected()) CloseConnection();
}

void DBManager::RegisterTemplate(std::string_view fileSetupPath, std::string assetFile) {
    engine::Resources::Register(fileSetupPath, DatabaseTemplate{std::move(assetFile)});
}

fs::path DBManager::GetFullFilePath(const std::string& filePath) {
    return engine::DataFolder::Path() / filePath;
}

int DBManager::CountConnecting(const std::string& filePath) {
    return State<Registry>().openFiles->Count(filePath);
}

int DBManager::TakeSetAsideCount() {
    return State<SetAsideDatabases>().count.exchange(0);
}

void DBManager::SetupDB(const Bytes& database, const std::string& filePath, const std::string& passwordToSetup,
                        const std::string& password) {
    SetupDB_Core(std::string(database.begin(), database.end()), {"", filePath, passwordToSetup, password},
                 OldFile::Replace);
}

void DBManager::SetupDB(const std::string& fileSetupPath, const std::string& filePath,
                        const std::string& passwordToSetup, const std::string& password) {
    const Opening opening{fileSetupPath, filePath, passwordToSetup, password};
    SetupDB_Core(LoadDatabaseFromResource(opening), opening, OldFile::Replace);
}

void DBManager::DeleteDB(const std::string& filePath) {
    if (CountConnecting(filePath) > 0) {
        throw std::runtime_error("Không thể xóa vì database đang được sử dụng: " + filePath);
    }
    RemoveWithJournal(GetFullFilePath(filePath));
}

DBHandle DBManager::Create(SqlConnection sqlCon, const std::string& fileSetupPath, const std::string& filePath) {
    auto manager = std::make_shared<DBManager>(fileSetupPath, filePath);
    manager->Adopt(std::move(sqlCon));
    return manager;
}

DBHandle DBManager::Create(const std::string& fileSetupPath, const std::string& filePath,
                           const std::string& passwordToSetup, const std::string& password) {
    return Open({fileSetupPath, filePath, passwordToSetup, password});
}

DBHandle DBManager::CreateForce(const std::string& fileSetupPath, const std::string& filePath,
                                const std::string& passwordToSetup, const std::string& password) {
    return Open({fileSetupPath, filePath, passwordToSetup, password, true});
}

TokenWait<DBHandle> DBManager::CreateAsync(const std::string& fileSetupPath, const std::string& filePath,
                                           const std::string& passwordToSetup, const std::string& password) {
    return OpenAsync({fileSetupPath, filePath, passwordToSetup, password});
}

TokenWait<DBHandle> DBManager::CreateForceAsync(const std::string& fileSetupPath, const std::string& filePath,
                                                const std::string& passwordToSetup, const std::string& password) {
    return OpenAsync({fileSetupPath, filePath, passwordToSetup, password, true});
}

void DBManager::OpenConnection(const std::string& password) {
    if (IsConnected()) return Log::Info("<color=green>Connection opened!</color>");
    if (m_filePath.empty()) throw std::logic_error("Cannot open connection beacause file path null!");
    try {
        Adopt(SqlConnection(GetFullFilePath(m_filePath), password));
    } catch (const DatabaseError& error) {
        // SQLite's own text doesn't say which file.
        throw DatabaseError(error.Code(), m_filePath + " can't be opened: " + error.what());
    }
}

void DBManager::Adopt(SqlConnection sqlCon) {
    m_sqlCon = std::move(sqlCon);
    try {
        GetVersion();  // The first read proves the key.
    } catch (...) {
        m_sqlCon.reset();
        throw;
    }
    m_openFiles->Register(m_filePath);
}

void DBManager::CloseConnection() {
    if (!IsConnected()) return Log::Info("<color=green>Connection closed!</color>");
    m_sqlCon.reset();
    m_openFiles->Unregister(m_filePath);
}

SqlConnection& DBManager::Connected() {
    if (!m_sqlCon) throw engine::NullReference("The database is not open: " + m_filePath);
    return *m_sqlCon;
}

DataTable DBManager::GetData(const std::string& query, const DBValues& args) {
    return Connected().Query(query, args);
}

std::optional<DataRow> DBManager::GetFirstRow(const std::string& query, const DBValues& args) {
    DataTable table = Connected().Query(query, args, 1);
    if (table.rows.empty()) return std::nullopt;
    return std::move(table.rows.front());
}

DBValue DBManager::GetObject(const std::string& query, const DBValues& args) {
    const auto row = GetFirstRow(query, args);
    return row ? (*row)[0] : DBValue();
}

int DBManager::SetData(const std::string& query, const DBValues& args) {
    return Connected().Execute(query, args);
}

void DBManager::SetPrimaryKey(DataTable& dataTable, const std::string& columnPrimaryKey) {
    SetPrimaryKey(dataTable, DataRow::Columns{columnPrimaryKey});
}

void DBManager::SetPrimaryKey(DataTable& dataTable, DataRow::Columns columnsPrimaryKey) {
    for (const std::string& column : columnsPrimaryKey) {
        if (std::ranges::count(dataTable.columns, column) == 0) throw std::out_of_range("There is no column " + column);
    }
    dataTable.primaryKey = std::move(columnsPrimaryKey);
}

std::optional<std::string> DBManager::FileName() const {
    return FileNameOf(m_filePath);
}

std::optional<std::string> DBManager::FileSetupName() const {
    return FileNameOf(m_fileSetupPath);
}

}  // namespace game
