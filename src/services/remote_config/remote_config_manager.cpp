/*
 * Keeps typed defaults for remote configuration keys, fetches the remote values once, and answers
 * a read with the fetched value or else the default. AddDefaultConfig declares a key and its type,
 * FetchConfig starts the fetch, and a success casts the fetched value of each declared key before
 * the shared wait is finished. All of this state sits in one Cache that the static methods share.
 * Callers who want a time limit get a wait of their own, linked to the shared one by Relay.
 */
#include "services/remote_config/remote_config_manager.hpp"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "core/single_instance.hpp"
#include "sdk/firebase/firebase_remote_config.hpp"
#include "services/firebase/firebase_manager.hpp"

namespace game {
namespace {

constexpr double kPendingPollSeconds = 0.3;

// A default supplies both the fallback and the type of its key. The remote map holds only values
// that could be cast, so a miss there means the default applies. The key list also remembers
// fetched keys that nobody has declared, for defaults added later. The code relies on copies of
// the wait sharing one state: FetchConfig starts a copy, and IsFetchStarted looks at this one.
struct Cache {
    std::map<std::string, BoxedValue> defaultConfig;
    std::map<std::string, BoxedValue> remoteConfig;
    std::set<std::string> listKeyRemoteConfig;
    TokenWait<FetchResult> twFetchAsync{false};
};

sdk::FirebaseRemoteConfig& Remote() {
    return sdk::Service<sdk::FirebaseRemoteConfig>();
}

/// Reads a value as the type it is called with.
struct Reading {
    const sdk::ConfigValue& value;

    // Needed for the visit to cover every alternative; CastConfigValue turns an absent type away
    // before it gets here.
    BoxedValue operator()(std::monostate) const { return {}; }
    BoxedValue operator()(bool) const { return value.BooleanValue(); }
    BoxedValue operator()(int) const { return static_cast<int>(value.LongValue()); }
    BoxedValue operator()(std::int64_t) const { return value.LongValue(); }
    BoxedValue operator()(double) const { return value.DoubleValue(); }
    BoxedValue operator()(const std::string&) const { return value.StringValue(); }
    BoxedValue operator()(float) const {
        const double number = value.DoubleValue();
        // Checked before the cast, since converting a double outside the float range is undefined.
        // A value of 1e39 throws here, and its key keeps the default.
        if (std::abs(number) > std::numeric_limits<float>::max()) throw std::range_error("Too large for a float");
        return static_cast<float>(number);
    }
};

void CacheValue(const std::string& key, const BoxedValue& type) {
    try {
        // The right side is evaluated first, so a failed cast leaves no empty entry behind and
        // GetValueLike still finds the default.
        State<Cache>().remoteConfig[key] = RemoteConfigManager::CastConfigValue(type, Remote().GetValue(key));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} (\"{}\" keeps its default)", error.what(), key));
    }
}

// A fetch begun elsewhere may still be running, so the status is read again at each poll. There is
// no time limit here; a caller who needs one uses a wait with a timeout.
Routine WaitWhilePending() {
    const auto pending = [] { return Remote().Info().lastFetchStatus == sdk::LastFetchStatus::Pending; };
    if (!pending()) co_return;
    Log::Info("FirebaseRemoteConfig fetch pending by unknow another -> wait end pending");
    while (pending()) co_await engine::RealSeconds(kPendingPollSeconds);
    Log::Info("FirebaseRemoteConfig end pending -> check fetch result");
}

Task<FetchResult> FetchAndCache(std::chrono::minutes expiration) {
    co_await Remote().FetchAsync(expiration);
    co_await WaitWhilePending();
    // The end of the awaited call does not itself mean success, so the status decides.
    if (const sdk::ConfigInfo info = Remote().Info(); info.lastFetchStatus != sdk::LastFetchStatus::Success) {
        Log::Error("FirebaseRemoteConfig fetch failed: " + ToString(info.lastFetchFailureReason));
        co_return FetchResult::Failed;
    }
    Log::Info("<color=green>FirebaseRemoteConfig fetch success!</color>");
    // Must come before the caching, because GetValue gives fetched values only once they are
    // activated.
    Remote().ActivateFetched();
    RemoteConfigManager::CacheRemoteConfigFetched();
    co_return FetchResult::Success;
}

Routine Fetch(std::chrono::minutes expiration) {
    FetchResult result = FetchResult::Failed;
    try {
        result = co_await FetchAndCache(expiration);
    } catch (...) {
        engine::Report(std::current_exception());
    }
    // Outside the try block, so the shared wait also finishes after an exception; otherwise those
    // waiting on it without a limit would never go on.
    State<Cache>().twFetchAsync.SetResult(result);
}

/// Gives `wait` the outcome of `source`, unless it has one by then.
void Relay(const TokenWait<FetchResult>& source, const TokenWait<FetchResult>& wait) {
    source.OnFinish([wait](const TokenWait<FetchResult>& finished) {
        // A timeout may have finished this wait first. The first outcome stands, and a late fetch
        // result is dropped.
        if (wait.IsFinished()) return;
        if (finished.Exception()) return wait.SetException(finished.Exception());
        wait.SetResult(finished.Result());
    });
}

/// False if the real time runs out first.
Task<bool> Within(float seconds, std::function<bool()> condition) {
    const engine::RealSeconds limit(seconds);
    // The condition is tested before the limit, so one that already holds gives true even with a
    // limit of 0 seconds.
    while (!condition()) {
        if (!limit.keepWaiting()) co_return false;
        co_await engine::NextFrame();
    }
    co_return true;
}

// Ends only the given wait. The fetch itself runs on and still delivers its result to the shared
// wait.
Routine TimeOutAfter(float seconds, TokenWait<FetchResult> wait) {
    if (!co_await Within(seconds, [wait] { return wait.IsFinished(); })) wait.SetResult(FetchResult::TimeOut);
}

// The limits follow one another, the second counting from when the start is noticed: with 5 and 10
// seconds the caller may wait about 15 in all.
Routine WaitForStartThenEnd(float startTimeOut, float fetchTimeOut, TokenWait<FetchResult> wait) {
    if (co_await Within(startTimeOut, RemoteConfigManager::IsFetchStarted)) {
        Relay(RemoteConfigManager::WaitFetchConfigFinished(fetchTimeOut), wait);
    } else {
        wait.SetResult(FetchResult::TimeOut);
    }
}

}  // namespace

std::string ToString(FetchResult result) {
    // The texts must stay in the order of the FetchResult values; a value past the last one makes
    // at() throw.
    return std::array{"Success", "Failed", "TimeOut", "Fetching"}.at(static_cast<std::size_t>(result));
}

Ref<RemoteConfigManager> RemoteConfigManager::Instance() {
    return SingleInstance<RemoteConfigManager>::Get();
}

void RemoteConfigManager::OnCreate() {
    SingleInstance<RemoteConfigManager>::Claim(*this, Lifetime::Application);
}

void RemoteConfigManager::OnStart() {
    if (!autoFetchConfigOnStart) return;
    FirebaseManager::Instance().GetTokenWaitInitFinished().OnFinish({this, [] { FetchConfig(); }});
}

void RemoteConfigManager::AddDefaultConfig(const std::string& key, const BoxedValue& defaultValue) {
    Cache& cache = State<Cache>();
    // An absent default has no type to cast a remote value to.
    if (IsAbsent(defaultValue)) return Log::Error("Default value cannot null");
    // The first declaration wins, and a repeated key changes nothing.
    if (!cache.defaultConfig.emplace(key, defaultValue).second) return Log::Error("Key already exists: " + key);

    // Before a successful fetch there is nothing to cast, and CacheRemoteConfigFetched will pick
    // the key up later. After one, that pass is over, so the key is cast right here.
    if (!cache.twFetchAsync.IsFinished() || cache.twFetchAsync.Result() != FetchResult::Success) return;
    if (cache.listKeyRemoteConfig.contains(key)) {
        CacheValue(key, defaultValue);
    } else {
        Log::Error("This key does not exist in the remote config fetched: " + key);
    }
}

void RemoteConfigManager::AddListDefaultConfig(const BoxedTable& defaults) {
    for (const auto& [key, value] : defaults) AddDefaultConfig(key, value);
}

// Fetched values are cleared along with the defaults because GetValueLike checks only the type of
// the default; an old value could otherwise come back with another type. The list of fetched keys
// stays, so after a successful fetch the new defaults are cast at once.
void RemoteConfigManager::SetListDefaultConfig(const BoxedTable& defaults) {
    State<Cache>().defaultConfig.clear();
    State<Cache>().remoteConfig.clear();
    AddListDefaultConfig(defaults);
}

void RemoteConfigManager::RemoteDefaultConfig(const std::string& key) {
    State<Cache>().defaultConfig.erase(key);
    State<Cache>().remoteConfig.erase(key);
}

// Starts at most one fetch. Once it has finished, later calls get the same outcome, even a
// failure, and no new attempt is made. A manager has to exist only for the call that starts it.
TokenWait<FetchResult> RemoteConfigManager::FetchConfig() {
    const TokenWait<FetchResult> fetch = WaitFetchConfigFinished();
    if (fetch.IsFinished()) {
        Log::Info("Fetched remote config before, the result is: " + ToString(fetch.Result()));
    } else if (fetch.IsStartedWait()) {
        Log::Info("RemoteConfig fetching, not need call again...");
    } else {
        RemoteConfigManager& manager = *Instance();
        Log::Info("Start fetch RemoteConfig...");
        // Marked as started before the routine runs, so a call made in the meantime does not start
        // another.
        fetch.StartWait();
        manager.StartRoutine(Fetch(std::chrono::minutes(manager.expiredMinutes)));
    }
    return fetch;
}

bool RemoteConfigManager::IsFetchStarted() {
    return Instance() && State<Cache>().twFetchAsync.IsStartedWait();
}

TokenWait<FetchResult> RemoteConfigManager::WaitFetchConfigFinished() {
    return State<Cache>().twFetchAsync;
}

TokenWait<FetchResult> RemoteConfigManager::WaitFetchConfigFinished(float timeOut) {
    // A separate wait, so that running out of time affects this caller and not the others.
    const TokenWait<FetchResult> wait;
    Relay(WaitFetchConfigFinished(), wait);
    engine::StartAsync(engine::Owner::None(), TimeOutAfter(timeOut, wait));
    return wait;
}

// For a caller who may come before the fetch has been started: the first limit covers that start,
// the second the fetch.
TokenWait<FetchResult> RemoteConfigManager::WaitFetchConfigFinished(float waitStartFetchTimeOut,
                                                                    float waitFetchConfigTimeOut) {
    const TokenWait<FetchResult> wait;
    engine::StartAsync(engine::Owner::None(), WaitForStartThenEnd(waitStartFetchTimeOut, waitFetchConfigTimeOut, wait));
    return wait;
}

// Only the type held in the second argument matters, not its value, and it must match exactly: a
// key declared as int cannot be read as float. The returned reference points into the cache, so
// copy the value before changing the defaults or caching a new fetch.
const BoxedValue& RemoteConfigManager::GetValueLike(const std::string& key, const BoxedValue& type) {
    const Cache& cache = State<Cache>();
    const auto declared = cache.defaultConfig.find(key);
    if (declared == cache.defaultConfig.end()) {
        throw std::invalid_argument("The default value has not been declared for this key: " + key);
    }
    if (declared->second.index() != type.index()) {
        throw std::invalid_argument(
            fmt::format("Incorrect value type of key: {}  -  The type declared in default is: {}", key,
                        TypeName(declared->second)));
    }
    const auto fetched = cache.remoteConfig.find(key);
    return fetched == cache.remoteConfig.end() ? declared->second : fetched->second;
}

BoxedValue RemoteConfigManager::CastConfigValue(const BoxedValue& type, const sdk::ConfigValue& value) {
    if (IsAbsent(type)) throw std::invalid_argument("Remote config not support type: " + TypeName(type));
    try {
        return std::visit(Reading{value}, type);
    } catch (const std::exception&) {
        // Replaces whatever the reading threw with one error that names the wanted type;
        // CacheValue adds the key when it logs it.
        throw std::invalid_argument("Cannot cast remote config value to type: " + TypeName(type));
    }
}

void RemoteConfigManager::CacheRemoteConfigFetched() {
    Cache& cache = State<Cache>();
    // Values of an earlier fetch go first, so a key that is not cast this time falls back to its
    // default.
    cache.remoteConfig.clear();
    for (const std::string& key : Remote().Keys()) cache.listKeyRemoteConfig.insert(key);
    if (cache.listKeyRemoteConfig.empty()) return Log::Info("<color=red>FirebaseRemoteConfig list key empty!</color>");
    for (const auto& [key, defaultValue] : cache.defaultConfig) {
        if (cache.listKeyRemoteConfig.contains(key)) CacheValue(key, defaultValue);
    }
}

}  // namespace game
