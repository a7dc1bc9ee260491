#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/routine.hpp"
#include "engine/time/time.hpp"
#include "sdk/firebase/config_value.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

std::string ToString(LastFetchStatus status);
std::string ToString(FetchFailureReason reason);

/// How the last fetch went. The times are local.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime fetchTime;
    engine::DateTime throttledEndTime;
};

/// What a fetch throws when it was called off before it ended.
struct FetchCanceled : std::runtime_error {
    FetchCanceled() : std::runtime_error("The fetch was called off") {}
};

/// Values that are tuned from outside the game. Main thread only.
class FirebaseRemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    static std::unique_ptr<FirebaseRemoteConfig> MakeStandIn();
    virtual ~FirebaseRemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;

    /// Values younger than the expiration are not asked for again. Info tells the outcome, unless this throws:
    /// FetchCanceled if the fetch was called off.
    virtual engine::Routine FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    virtual ConfigInfo Info() const = 0;
    /// Until then, what was fetched is not seen.
    virtual void ActivateFetched() = 0;

    /// Of the activated values.
    virtual std::vector<std::string> Keys() const = 0;
    /// The activated value or else the default. Throws std::out_of_range if there is neither.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace game::sdk
