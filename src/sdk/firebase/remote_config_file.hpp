#pragma once

#include "sdk/firebase/firebase_remote_config.hpp"

namespace game::sdk {

/// Serves the remote configuration from a flat JSON object in the data folder, which every fetch reads anew.
/// A value that is not a string stands for its JSON text. Without the file a fetch succeeds with no keys.
class RemoteConfigFile : public FirebaseRemoteConfig {
public:
    static constexpr const char* kFile = "remote_config.json";

    void SetDefaults(Values defaults) override { m_defaults = std::move(defaults); }
    engine::Routine FetchAsync(std::chrono::seconds cacheExpiration) override;
    ConfigInfo Info() const override { return m_info; }
    void ActivateFetched() override { m_activated = m_fetched; }
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;

private:
    Values m_defaults;
    Values m_fetched;
    Values m_activated;
    ConfigInfo m_info;
};

}  // namespace game::sdk
