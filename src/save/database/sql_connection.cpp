#include "save/database/sql_connection.hpp"

#include <sqlcipher/sqlite3.h>

namespace game {
namespace {

constexpr int kBusyTimeoutMilliseconds = 100;

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(database));
}

int Size(const auto& bytes) {
    return static_cast<int>(bytes.size());
}

/// A prepared statement. It doesn't copy its arguments.
class Statement {
public:
    Statement(sqlite3* database, const std::string& text, const DBValues& args) : m_database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, text.c_str(), -1, &prepared, nullptr));
        m_handle.reset(prepared);
        for (int index = 1; const DBValue& arg : args) {
            Check(database, std::visit([&](const auto& value) { return Bind(index++, value); }, arg));
        }
    }

    /// False after the last row.
    bool Step() {
        const int result = sqlite3_step(m_handle.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(m_database, result);
        return result == SQLITE_ROW;
    }

    DataRow::Columns Columns() const {
        DataRow::Columns names;
        for (int column = 0; column < sqlite3_column_count(m_handle.get()); ++column) {
            names.emplace_back(sqlite3_column_name(m_handle.get(), column));
        }
        return names;
    }

    DBValues Cells() const {
        DBValues cells;
        for (int column = 0; column < sqlite3_column_count(m_handle.get()); ++column) cells.push_back(Cell(column));
        return cells;
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(m_handle.get(), index); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(m_handle.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(m_handle.get(), index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text(m_handle.get(), index, text.data(), Size(text), SQLITE_STATIC);
    }
    int Bind(int index, const Bytes& blob) {
        if (blob.empty()) return sqlite3_bind_zeroblob(m_handle.get(), index, 0);  // No data would mean NULL.
        return sqlite3_bind_blob(m_handle.get(), index, blob.data(), Size(blob), SQLITE_STATIC);
    }

    DBValue Cell(int column) const {
        switch (sqlite3_column_type(m_handle.get(), column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int64(m_handle.get(), column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(m_handle.get(), column));
            case SQLITE_TEXT:
                return CellBytes<std::string>(column);
            case SQLITE_BLOB:
                return CellBytes<Bytes>(column);
            default:
                return {};
        }
    }

    template <class Container>
    Container CellBytes(int column) const {
        const auto* first = static_cast<const Container::value_type*>(sqlite3_column_blob(m_handle.get(), column));
        return Container(first, first + sqlite3_column_bytes(m_handle.get(), column));
    }

    sqlite3* m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle{nullptr, sqlite3_finalize};
};

}  // namespace

bool DatabaseError::IsBusy() const {
    return m_code == SQLITE_BUSY;
}

bool DatabaseError::IsDamage() const {
    return m_code == SQLITE_NOTADB || m_code == SQLITE_CORRUPT;
}

bool DatabaseError::IsWriteFailure() const {
    return m_code == SQLITE_FULL || (m_code & 0xff) == SQLITE_IOERR;
}

SqlConnection::SqlConnection(const std::filesystem::path& file, const std::string& password)
    : m_handle(nullptr, sqlite3_close) {
    if (file.empty()) throw DatabaseError(SQLITE_CANTOPEN, "The database's path is empty");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_handle.reset(opened);
    Check(opened, result);
    if (!password.empty()) Check(opened, sqlite3_key(opened, password.data(), Size(password)));
    Check(opened, sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds));
}

void SqlConnection::Rekey(const std::string& password) {
    // Under a wrong key sqlite3_rekey answers OK and does nothing, so the key is proved first.
    Query("PRAGMA user_version");
    const int result = sqlite3_rekey(m_handle.get(), password.data(), Size(password));
    if (result != SQLITE_OK) throw DatabaseError(result, "The database's password can't be changed");
}

void SqlConnection::CheckIntegrity() {
    if (Query("PRAGMA page_count").rows.at(0).Get<std::int64_t>(0) == 0) {
        throw DatabaseError(SQLITE_NOTADB, "The database file is empty");
    }
    const std::string verdict = Query("PRAGMA quick_check(1)").rows.at(0).Text(0);
    if (verdict == "ok") return;

    // A page that can't be read just now is reported as text too, with the code of its error.
    constexpr std::string_view kCodeMark = "error code=";
    const std::size_t mark = verdict.find(kCodeMark);
    const int code = mark == std::string::npos ? 0 : std::stoi(verdict.substr(mark + kCodeMark.size())) & 0xff;
    throw DatabaseError(code == SQLITE_IOERR || code == SQLITE_NOMEM ? code : SQLITE_CORRUPT, verdict);
}

DataTable SqlConnection::Query(const std::string& query, const DBValues& args, std::size_t maxRows) {
    Statement statement(m_handle.get(), query, args);
    DataTable table{.columns = statement.Columns()};
    const auto columns = std::make_shared<const DataRow::Columns>(table.columns);
    while (table.rows.size() < maxRows && statement.Step()) table.rows.emplace_back(columns, statement.Cells());
    return table;
}

int SqlConnection::Execute(const std::string& statement, const DBValues& args) {
    if (Statement(m_handle.get(), statement, args).Step()) throw DatabaseError(SQLITE_ROW, "The statement gives rows");
    return sqlite3_changes(m_handle.get());
}

void SqlConnection::ExecuteScript(const std::string& statements) {
    Check(m_handle.get(), sqlite3_exec(m_handle.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

bool SqlConnection::IsInTransaction() const {
    return sqlite3_get_autocommit(m_handle.get()) == 0;
}

}  // namespace game
