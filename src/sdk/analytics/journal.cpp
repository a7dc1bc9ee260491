/*
 * Turns events and user properties into JSON lines and appends them to a file that is swapped out
 * when full. The public functions build an entry, Write makes it a line and takes the lock, and
 * Append does the file work. File errors stop in Write and don't reach the caller.
 */
#include "sdk/analytics/journal.hpp"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"
#include "engine/platform/data_folder.hpp"

namespace game::sdk::Journal {
namespace {

using Json = nlohmann::ordered_json;

// Shared by all callers. The mutex guards the flag as well as the files.
struct Writer {
    std::mutex mutex;
    bool lossLogged = false;
};

// Call it with the writer's mutex held, as the size check, the rename and the write belong
// together.
void Append(const std::string& line) {
    const std::filesystem::path& folder = engine::DataFolder::Path();
    const std::filesystem::path path = folder / kFile;
    // The new line counts too: with 1,048,500 bytes in the file, a line of 100 would make
    // 1,048,600, over the limit of 1,048,576, so the file is moved away and the line starts a new
    // one.
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > kMaxBytes) {
        std::filesystem::rename(path, folder / kOlderFile);
    }
    const engine::FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (write(file.Get(), line.data(), line.size()) < 0) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
}

void Write(const Json& entry) {
    // Invalid UTF-8 is replaced, because dump would otherwise throw an error that the catch below
    // doesn't take. Line breaks inside texts are escaped, so an entry stays on one line.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    Writer& writer = engine::State<Writer>();
    const std::lock_guard lock(writer.mutex);
    try {
        Append(line);
    } catch (const std::system_error& error) {
        if (!std::exchange(writer.lossLogged, true)) {
            engine::Log::Warning(std::string("Analytics are not being kept: ") + error.what());
        }
    }
}

}  // namespace

void WriteEvent(std::string_view service, std::string_view event, const Parameters& parameters) {
    // Starts as an object so that an event without parameters gets {} and not null.
    Json params = Json::object();
    for (const Parameter& parameter : parameters) {
        // Numbers stay numbers in the JSON. If a name occurs twice, the later value wins.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    Write({{"service", service}, {"event", event}, {"params", std::move(params)}});
}

void WriteProperty(std::string_view service, std::string_view property, std::string_view value) {
    Write({{"service", service}, {"property", property}, {"value", value}});
}

}  // namespace game::sdk::Journal
