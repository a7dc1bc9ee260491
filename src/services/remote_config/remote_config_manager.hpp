#pragma once

#include <cstdint>
#include <string>

#include "core/async/token_wait.hpp"
#include "sdk/firebase/config_value.hpp"
#include "services/boxed_value.hpp"

namespace game {

enum class FetchResult { Success, Failed, TimeOut, Fetching };

std::string ToString(FetchResult result);

/// The one source of remotely tuned values. A key is declared with a default, whose type becomes the key's, and reads
/// as that default until the run's single fetch has brought a value for it.
class RemoteConfigManager final : public Component {
public:
    bool autoFetchConfigOnStart = true;
    std::int64_t expiredMinutes = 0;

    static Ref<RemoteConfigManager> Instance();

    static void AddDefaultConfig(const std::string& key, const BoxedValue& defaultValue);
    static void AddListDefaultConfig(const BoxedTable& defaults);
    /// Forgets all other keys first.
    static void SetListDefaultConfig(const BoxedTable& defaults);
    /// Removes the key.
    static void RemoteDefaultConfig(const std::string& key);

    /// Begins the fetch, unless it has begun. Needs the instance.
    static TokenWait<FetchResult> FetchConfig();
    static bool IsFetchStarted();

    static TokenWait<FetchResult> WaitFetchConfigFinished();
    /// Gives TimeOut after that many seconds of real time. The fetch itself goes on.
    static TokenWait<FetchResult> WaitFetchConfigFinished(float timeOut);
    /// The second limit counts from the start of the fetch, if that is still to come.
    static TokenWait<FetchResult> WaitFetchConfigFinished(float waitStartFetchTimeOut, float waitFetchConfigTimeOut);

    /// Throws std::invalid_argument unless the key was declared with exactly that type.
    template <class T>
    static T GetValue(const std::string& key) {
        return std::get<T>(GetValueLike(key, T{}));
    }

    std::string GetStringValue(const std::string& key) const { return GetValue<std::string>(key); }
    std::int64_t GetLongValue(const std::string& key) const { return GetValue<std::int64_t>(key); }
    double GetDoubleValue(const std::string& key) const { return GetValue<double>(key); }
    bool GetBoolValue(const std::string& key) const { return GetValue<bool>(key); }

    /// Reads the value as the type that `type` has, or throws std::invalid_argument.
    static BoxedValue CastConfigValue(const BoxedValue& type, const sdk::ConfigValue& value);
    /// A value that its type can't read is logged, and its key keeps the default.
    static void CacheRemoteConfigFetched();

private:
    void OnCreate() override;
    void OnStart() override;

    static const BoxedValue& GetValueLike(const std::string& key, const BoxedValue& type);
};

}  // namespace game
