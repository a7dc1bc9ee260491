/*
 * Turns text files of keys and translations into SQL statements on standard output. The tables are
 * created first; then each file is read line by line, its cells are split at the bars and quoted,
 * and a map shared by all files finds a key that is given twice for one table. The first bad line
 * ends the run with what came before it already printed, so the output is whole only if the exit
 * status is a success.
 */
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/strings.hpp"
#include "engine/platform/files.hpp"

namespace {

constexpr std::array kTables{"ui", "name", "description", "conversation", "language", "sprite_ui", "texture_ui"};
constexpr std::array kColumns{"key", "en", "vi"};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, or doubling a quote would find its own quotes for ever.
    // `from` must not be empty, as that would match without end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The line's cells as SQL literals.
std::vector<std::string> Literals(const std::string& line) {
    // The added bar saves an empty last cell: "a|b|" would give two cells, but "a|b||" gives
    // three.
    std::istringstream stream(line + '|');
    std::vector<std::string> literals;
    for (std::string cell; std::getline(stream, cell, '|');) {
        const std::string text = ReplaceAll(std::string(engine::Trim(cell)), "\\n", "\n");
        literals.push_back('\'' + ReplaceAll(text, "'", "''") + '\'');
    }
    return literals;
}

/// `places` tells where each table's keys have been met so far.
void PrintRows(const std::filesystem::path& file, std::map<std::string, std::string>& places) {
    // The folder names the table: ui/menu.txt fills ui.
    const std::string table = file.parent_path().filename();
    std::istringstream lines(engine::Files::Read(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (engine::Trim(line).empty() || line.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}", file.string(), number);
        const std::vector<std::string> cells = Literals(line);
        if (cells.size() != kColumns.size()) {
            throw std::runtime_error(fmt::format("{}: a line reads \"{}\"", place, fmt::join(kColumns, " | ")));
        }
        // The key still has its quotes, which part it from the table's name, as in ui'ok'. An
        // older entry stays as it is, so the message can name the first place.
        if (const auto [first, isNew] = places.emplace(table + cells.front(), place); !isNew) {
            throw std::runtime_error(fmt::format("{}: the key {} is in {} too", place, cells.front(), first->second));
        }
        fmt::print("INSERT INTO {} VALUES ({});\n", table, fmt::join(cells, ", "));
    }
}

}  // namespace

/// Prints the SQL script that makes the language database of the given files, each in the folder of its table.
int main(int argc, char** argv) {
    try {
        for (const char* table : kTables) {
            fmt::print("CREATE TABLE {} ({} TEXT, UNIQUE (key));\n", table, fmt::join(kColumns, " TEXT, "));
        }
        std::map<std::string, std::string> places;
        for (int index = 1; index < argc; ++index) PrintRows(argv[index], places);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
