#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/async/token_wait.hpp"
#include "save/database/sql_connection.hpp"

namespace game {

class DBManager;
class OpenFiles;

using DBHandle = std::shared_ptr<DBManager>;

/// One encrypted database file below the data folder, made from a template when it is missing. Failures throw. It is
/// for one thread at a time: those who share it hold its Mutex.
///
/// `filePath` is relative to the data folder, `fileSetupPath` is a template's resource path, and `passwordToSetup` is
/// that template's own password.
class DBManager {
public:
    /// Closed, until OpenConnection.
    DBManager(std::string fileSetupPath, std::string filePath);
    ~DBManager();

    /// Makes the file among the assets the template at that resource path.
    static void RegisterTemplate(std::string_view fileSetupPath, std::string assetFile);

    static std::filesystem::path GetFullFilePath(const std::string& filePath);
    static int CountConnecting(const std::string& filePath);
    /// How many databases CreateForce has set aside since the last call, so that the player is told once.
    static int TakeSetAsideCount();

    /// These replace or delete the file, unless it is open. A fresh file appears whole or not at all.
    static void SetupDB(const Bytes& database, const std::string& filePath, const std::string& passwordToSetup,
                        const std::string& password);
    static void SetupDB(const std::string& fileSetupPath, const std::string& filePath,
                        const std::string& passwordToSetup, const std::string& password);
    static void DeleteDB(const std::string& filePath);

    static DBHandle Create(SqlConnection sqlCon, const std::string& fileSetupPath, const std::string& filePath);
    static DBHandle Create(const std::string& fileSetupPath, const std::string& filePath,
                           const std::string& passwordToSetup, const std::string& password);
    /// Starts again from the template if the file is corrupt or has another password. The old file is kept beside it.
    static DBHandle CreateForce(const std::string& fileSetupPath, const std::string& filePath,
                                const std::string& passwordToSetup, const std::string& password);
    static TokenWait<DBHandle> CreateAsync(const std::string& fileSetupPath, const std::string& filePath,
                                           const std::string& passwordToSetup, const std::string& password);
    static TokenWait<DBHandle> CreateForceAsync(const std::string& fileSetupPath, const std::string& filePath,
                                                const std::string& passwordToSetup, const std::string& password);

    void OpenConnection(const std::string& password);
    void CloseConnection();

    std::int64_t GetVersion() { return std::get<std::int64_t>(GetObject("PRAGMA user_version")); }
    DataTable GetData(const std::string& query, const DBValues& args = {});
    std::optional<DataRow> GetFirstRow(const std::string& query, const DBValues& args = {});
    /// The first cell, which is NULL if there is no row.
    DBValue GetObject(const std::string& query, const DBValues& args = {});

    /// A number must be there; text or bytes come as an optional. A value of another type is an error.
    template <class T>
    auto GetObject(const std::string& query, const DBValues& args = {}) {
        const DBValue value = GetObject(query, args);
        if constexpr (std::is_arithmetic_v<T>) {
            return std::get<T>(value);
        } else {
            return std::holds_alternative<std::monostate>(value) ? std::nullopt : std::optional(std::get<T>(value));
        }
    }

    /// Returns the number of rows changed.
    int SetData(const std::string& query, const DBValues& args = {});

    static void SetPrimaryKey(DataTable& dataTable, const std::string& columnPrimaryKey);
    static void SetPrimaryKey(DataTable& dataTable, DataRow::Columns columnsPrimaryKey);

    bool IsConnected() const { return m_sqlCon.has_value(); }
    /// Null while it is closed.
    SqlConnection* Connection() { return m_sqlCon ? &*m_sqlCon : nullptr; }
    /// Inside a transaction.
    bool IsBusy() { return Connected().IsInTransaction(); }
    std::optional<std::string> FileName() const;
    std::optional<std::string> FileSetupName() const;

    std::mutex& Mutex() { return m_mutex; }

private:
    void Adopt(SqlConnection sqlCon);
    SqlConnection& Connected();

    const std::string m_fileSetupPath;
    const std::string m_filePath;
    const std::shared_ptr<OpenFiles> m_openFiles;
    std::optional<SqlConnection> m_sqlCon;
    std::mutex m_mutex;
};

}  // namespace game
