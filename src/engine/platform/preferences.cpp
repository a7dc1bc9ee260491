#include "engine/platform/preferences.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"
#include "engine/platform/data_folder.hpp"

namespace engine::Preferences {
namespace {

using nlohmann::json;

struct Store {
    const std::filesystem::path path = DataFolder::Path() / "prefs.json";
    /// The last content that was written whole, for when the file is damaged or gone: it may hold the only key to a
    /// save. Written after the file, so that it is never ahead of it.
    const std::filesystem::path copyPath = DataFolder::Path() / "prefs.json.last-good";
    std::mutex mutex;
    json entries = json::object();
    bool fileBehind = false;
    bool copyBehind = false;

    Store() {
        if (ReadIfWhole(path)) {
            copyBehind = !CopyIsCurrent();
        } else if (ReadIfWhole(copyPath)) {
            fileBehind = true;
            Log::Warning(fmt::format("\"{}\" is restored from \"{}\"", path.string(), copyPath.string()));
        }
    }

    /// Whether the copy holds what the file does. A damaged one is set aside; it, and one that was left behind by a
    /// write of the file that the copy's write didn't follow, are written again at the next save.
    bool CopyIsCurrent() const {
        try {
            const std::optional<json> stored = ReadObject(copyPath);
            return stored && *stored == entries;
        } catch (const std::system_error&) {
            return false;
        }
    }

    /// False if the file is missing, or damaged and now set aside.
    bool ReadIfWhole(const std::filesystem::path& file) {
        try {
            std::optional<json> stored = ReadObject(file);
            if (!stored) return false;
            entries = *std::move(stored);
            return true;
        } catch (const std::system_error& error) {
            throw FatalError(fmt::format("Can't read \"{}\": {}", file.string(), error.code().message()));
        }
    }

    /// What the file holds; none if it is missing, or damaged and now set aside. Throws what reading it throws.
    static std::optional<json> ReadObject(const std::filesystem::path& file) {
        if (!std::filesystem::exists(file)) return std::nullopt;
        json stored = json::parse(Files::Read(file), nullptr, false);
        if (stored.is_object()) return stored;
        Files::SetAsideDamaged(file);
        return std::nullopt;
    }

    /// False, with the failure logged, if it could not be written.
    static bool Write(const std::filesystem::path& file, std::string_view content) {
        try {
            Files::ReplaceAtomically(file, content);
            return true;
        } catch (const std::system_error& error) {
            Log::Error(fmt::format("Can't write \"{}\": {}", file.string(), error.code().message()));
            return false;
        }
    }
};

json Get(const std::string& key) {
    Store& store = State<Store>();
    const std::lock_guard lock(store.mutex);
    return store.entries.value(key, json());
}

void Set(const std::string& key, json value) {
    Store& store = State<Store>();
    const std::lock_guard lock(store.mutex);
    json& entry = store.entries[key];
    store.fileBehind |= entry != value;
    entry = std::move(value);
}

}  // namespace

void Open() {
    State<Store>();
}

bool HasKey(const std::string& key) {
    return !Get(key).is_null();
}

std::int64_t GetInt(const std::string& key, std::int64_t defaultValue) {
    const json value = Get(key);
    return value.is_number_integer() ? value.get<std::int64_t>() : defaultValue;
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const json value = Get(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void SetInt(const std::string& key, std::int64_t value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    Store& store = State<Store>();
    const std::lock_guard lock(store.mutex);
    store.fileBehind |= store.entries.erase(key) > 0;
}

bool Save() {
    Store& store = State<Store>();
    const std::lock_guard lock(store.mutex);
    if (!store.fileBehind && !store.copyBehind) return true;
    const std::string content = store.entries.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    if (store.fileBehind) {
        if (!Store::Write(store.path, content)) return false;
        store.fileBehind = false;
        store.copyBehind = true;
    }
    store.copyBehind = !Store::Write(store.copyPath, content);
    return true;
}

}  // namespace engine::Preferences
