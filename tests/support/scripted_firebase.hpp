#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "sdk/firebase/firebase.hpp"
#include "sdk/firebase/remote_config_file.hpp"

namespace game {

/// Use sdk::Install<sdk::Firebase, ScriptedFirebase>().
struct ScriptedFirebase final : sdk::Firebase {
    sdk::DependencyStatus status = sdk::DependencyStatus::Available;
    std::optional<sdk::DependencyStatus> statusAfterFix;
    double fixSeconds = 0;
    bool appThrows = false;
    bool checkThrows = false;

    sdk::DependencyStatus CheckDependencies() override { return status; }
    Routine FixDependenciesAsync() override {
        co_await engine::RealSeconds(fixSeconds);
        status = statusAfterFix.value_or(status);
    }
    Task<sdk::DependencyStatus> CheckAndFixDependenciesAsync() override {
        co_await FixDependenciesAsync();
        if (checkThrows) throw std::runtime_error("check faulted");
        co_return status;
    }
    sdk::FirebaseApp DefaultApp() override {
        if (appThrows) throw std::runtime_error("no app");
        return {"scripted"};
    }
};

/// The stand-in, made slow or unreliable. Use sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>().
struct ScriptedRemoteConfig final : sdk::RemoteConfigFile {
    double fetchSeconds = 0;
    bool fetchThrows = false;
    bool fetchCanceled = false;
    /// Reported in place of the real outcome.
    std::optional<sdk::ConfigInfo> info;
    /// The cache expiration of each fetch.
    std::vector<std::chrono::seconds> fetches;

    Routine FetchAsync(std::chrono::seconds cacheExpiration) override {
        fetches.push_back(cacheExpiration);
        co_await engine::RealSeconds(fetchSeconds);
        if (fetchThrows) throw std::runtime_error("fetch faulted");
        if (fetchCanceled) throw sdk::FetchCanceled();
        co_await RemoteConfigFile::FetchAsync(cacheExpiration);
    }
    sdk::ConfigInfo Info() const override { return info.value_or(RemoteConfigFile::Info()); }
};

/// What the next fetch will find.
void WriteRemoteConfig(const std::string& json);

/// The lines that a service has noted since any were last taken: `plus_coin {"amount":20}` or `coin=20`.
std::vector<std::string> TakeJournal(const std::string& service = "firebase");

}  // namespace game
