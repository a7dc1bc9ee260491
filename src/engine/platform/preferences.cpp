#include "engine/platform/preferences.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"
#include "engine/platform/data_folder.hpp"

namespace engine::Preferences {
namespace {

using nlohmann::json;

struct Store {
    const std::filesystem::path path = DataFolder::Path() / "prefs.json";
    std::mutex mutex;
    json entries = json::object();
    bool changed = false;

    Store() {
        try {
            if (std::filesystem::exists(path)) Read();
        } catch (const std::system_error& error) {
            throw FatalError(fmt::format("Can't read \"{}\": {}", path.string(), error.code().message()));
        }
    }

    void Read() {
        json stored = json::parse(Files::Read(path), nullptr, false);
        if (stored.is_object()) {
            entries = std::move(stored);
            return;
        }
        Files::SetAsideDamaged(path);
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
    store.changed |= entry != value;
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
    store.changed |= store.entries.erase(key) > 0;
}

bool Save() {
    Store& store = State<Store>();
    const std::lock_guard lock(store.mutex);
    if (!store.changed) return true;
    try {
        Files::ReplaceAtomically(store.path, store.entries.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Can't write \"{}\": {}", store.path.string(), error.code().message()));
        return false;
    }
    store.changed = false;
    return true;
}

}  // namespace engine::Preferences
