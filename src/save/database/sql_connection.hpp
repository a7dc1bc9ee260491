#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "save/database/data_table.hpp"

struct sqlite3;

namespace game {

/// A failure inside SQLCipher, with its result code.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    int Code() const { return m_code; }
    /// Another connection holds the file.
    bool IsBusy() const;
    /// The file is corrupt, or no database under this key. Unlike the other errors, it won't pass with time.
    bool IsDamage() const;
    /// It could not be written, as on a full disk.
    bool IsWriteFailure() const;

private:
    int m_code;
};

/// An open SQLCipher file, for one thread at a time. Everything throws DatabaseError.
class SqlConnection {
public:
    /// Creates the file if it is missing. A wrong password only shows at the first read.
    SqlConnection(const std::filesystem::path& file, const std::string& password);

    void Rekey(const std::string& password);
    /// Reads every page, and throws an error that IsDamage if the file is empty or any of it is corrupt.
    void CheckIntegrity();

    /// `args` are bound to the query's question marks, in order.
    DataTable Query(const std::string& query, const DBValues& args = {},
                    std::size_t maxRows = std::numeric_limits<std::size_t>::max());
    /// Returns the number of rows changed.
    int Execute(const std::string& statement, const DBValues& args = {});
    void ExecuteScript(const std::string& statements);

    bool IsInTransaction() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

}  // namespace game
