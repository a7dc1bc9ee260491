/*
 * Reads the remote configuration from a JSON file and answers look-ups from memory. A fetch fills
 * m_fetched alone; Keys and GetValue see the values once ActivateFetched has copied them to
 * m_activated. Defaults stay in a map of their own, so GetValue falls back to them while Keys
 * leaves them out.
 */
#include "sdk/firebase/remote_config_file.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/data_folder.hpp"

namespace game::sdk {
namespace {

FirebaseRemoteConfig::Values ReadValues(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    const auto json = nlohmann::json::parse(engine::Files::Read(path));
    if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");

    FirebaseRemoteConfig::Values values;
    for (const auto& [key, value] : json.items()) {
        // A null entry is skipped, so its key falls back to the default. For example {"a": "x",
        // "b": 5, "c": null} gives a = x and b = 5, with no c.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

engine::Routine RemoteConfigFile::FetchAsync(std::chrono::seconds) {
    co_await engine::NextFrame();
    const std::filesystem::path path = engine::DataFolder::Path() / kFile;
    try {
        // If reading or parsing throws, the assignment never happens and the values of the last
        // good fetch stay.
        m_fetched = ReadValues(path);
        m_info = {.lastFetchStatus = LastFetchStatus::Success, .fetchTime = engine::Time::LocalNow()};
    } catch (const std::exception& error) {
        engine::Log::Error("Cannot read " + path.string() + ": " + error.what());
        // Only the status and reason change here, so fetchTime still tells of the last success.
        m_info.lastFetchStatus = LastFetchStatus::Failure;
        m_info.lastFetchFailureReason = FetchFailureReason::Error;
    }
}

std::vector<std::string> RemoteConfigFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_activated) keys.push_back(key);
    return keys;
}

ConfigValue RemoteConfigFile::GetValue(const std::string& key) const {
    for (const Values* values : {&m_activated, &m_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return ConfigValue(found->second);
    }
    throw std::out_of_range("The remote configuration has no key \"" + key + '"');
}

}  // namespace game::sdk
