/*
 * Builds the database under a draft name and gives it its final name only when the whole script
 * has run, so a script that fails leaves an earlier database as it was.
 */
#include <cstdio>
#include <filesystem>

#include "engine/platform/files.hpp"
#include "save/database/sql_connection.hpp"
#include "save/save_configs.hpp"

namespace {

void MakeDatabase(const std::filesystem::path& script, const std::filesystem::path& database) {
    const std::filesystem::path draft = database.string() + ".new";
    std::filesystem::create_directories(std::filesystem::absolute(database).parent_path());
    // A draft left over from a failed run must not be added to.
    std::filesystem::remove(draft);
    // The connection is a temporary, gone at the end of this statement and so before the renaming.
    game::SqlConnection(draft, game::SaveConfigs().passwordToSetup)
        .ExecuteScript("BEGIN;\n" + engine::Files::Read(script) + "\nCOMMIT;");
    std::filesystem::rename(draft, database);
}

}  // namespace

/// Runs an SQL script on a new database, encrypted with the templates' password.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: make_database SCRIPT.sql OUTPUT.db\n", stderr);
        return 2;
    }
    try {
        MakeDatabase(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
