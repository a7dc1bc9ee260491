/*
 * Picks, creates and locks the folder that holds the program's lasting data. The constructor makes
 * the path absolute, checks access and then takes the lock; a folder or lock file that can't be
 * opened ends in a FatalError that names the path. The lock lasts as long as m_lock keeps its
 * descriptor open.
 */
#include "engine/platform/data_folder.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine {

namespace fs = std::filesystem;

DataFolder::DataFolder() : m_path(State<Config>().dataFolder) {
    try {
        m_path = fs::absolute(m_path);
        // True only if it made the folder, so the permissions of one that was already there are
        // left alone.
        if (fs::create_directories(m_path)) fs::permissions(m_path, fs::perms::owner_all);
        if (access(m_path.c_str(), R_OK | W_OK | X_OK) != 0) throw std::system_error(errno, std::generic_category());
    } catch (const std::system_error& error) {
        throw FatalError(
            fmt::format("Can't write to the data folder \"{}\": {}", m_path.string(), error.code().message()));
    }
    const fs::path lock = m_path / "lock";
    try {
        m_lock.emplace(lock, O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        throw FatalError(fmt::format("Can't open the lock \"{}\": {}", lock.string(), error.code().message()));
    }
    // The system lets go of the lock however the process ends.
    if (flock(m_lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("Another game is already using the data folder \"{}\"", m_path.string()));
    }
}

const fs::path& DataFolder::Path() {
    return State<DataFolder>().m_path;
}

fs::path DataFolder::DefaultFor(std::string_view programName) {
    // A relative XDG_DATA_HOME is passed over. With it unset and HOME=/home/me, "game" goes to
    // /home/me/.local/share/game.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / programName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / programName;
    throw FatalError("There is no place for the data folder: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace engine
