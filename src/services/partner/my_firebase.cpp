/*
 * Brings up Firebase and its remote configuration, and reads configuration values with a fallback.
 * There are two start paths: InitAsync is awaited by its caller, while InitializeFirebaseAndStart
 * reports through a callback. Both check the dependencies, set the defaults, fetch, and then set
 * firebaseInitialized. On the callback path the end of the fetch only raises a flag on the trigger
 * component, whose next frame calls OnFetchDataComplete to remove the trigger and run the
 * callback.
 */
#include "services/partner/my_firebase.hpp"

#include "core/config/game_player_prefs.hpp"
#include "core/util/dates.hpp"
#include "core/util/simple_log.hpp"
#include "engine/scene/scenes.hpp"
#include "sdk/firebase/firebase_analytics.hpp"

namespace game {
namespace {

using sdk::DependencyStatus;

sdk::Firebase& Firebase() {
    return sdk::Service<sdk::Firebase>();
}

sdk::FirebaseRemoteConfig& RemoteConfig() {
    return sdk::Service<sdk::FirebaseRemoteConfig>();
}

// The reading is a pointer to a member function of ConfigValue, and its result is cast to the type
// of the fallback, so an int fallback narrows what LongValue gives. A standard exception from
// either the lookup or the reading yields the fallback.
template <class T>
T ReadOr(const std::string& key, T fallback, auto reading) {
    try {
        return static_cast<T>(std::invoke(reading, RemoteConfig().GetValue(key)));
    } catch (const std::exception&) {
        SimpleLog::LogWarning("RemoteConfig: key not found " + key);
        return fallback;
    }
}

std::string Text(DateTime time) {
    return StringFormat::DateTimeToString(time, StringFormat::DateTimeFormat::DateAndTime);
}

// Reads the state that the SDK keeps about its latest fetch, so it can report on a fetch that
// ended with an exception. A failure for a reason other than the two named here leaves no message.
void LogOutcome(const std::string& prefix) {
    const sdk::ConfigInfo info = RemoteConfig().Info();
    if (info.lastFetchStatus == sdk::LastFetchStatus::Success) {
        Log::Info(prefix + "Remote data loaded and ready (last fetch time " + Text(info.fetchTime) + ").");
    } else if (info.lastFetchStatus == sdk::LastFetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled) {
        Log::Info(prefix + "Fetch throttled until " + Text(info.throttledEndTime));
    } else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error) {
        Log::Info(prefix + "Fetch failed for unknown reason");
    }
}

}  // namespace

void FirebaseRemoteConfigTrigger::OnFrame() {
    // The exchange lowers the flag before the call, so one finished fetch leads to one completion
    // even if the component gets another frame.
    if (std::exchange(isFetchedData, false)) MyFirebase::getInstance().OnFetchDataComplete();
}

int MyFirebase::GetRemoteConfigInt(const std::string& key, int defaultValue) {
    return ReadOr(key, defaultValue, &sdk::ConfigValue::LongValue);
}

float MyFirebase::GetRemoteConfigFloat(const std::string& key, float defaultValue) {
    return ReadOr(key, defaultValue, &sdk::ConfigValue::DoubleValue);
}

std::string MyFirebase::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    return ReadOr(key, defaultValue, &sdk::ConfigValue::StringValue);
}

// An exception from the fetch is not caught here: it reaches whoever awaits the task, and
// firebaseInitialized stays false.
Task<sdk::ConfigInfo> MyFirebase::InitAsync() {
    SimpleLog::Log("Load firebase async");
    if (Firebase().CheckDependencies() != DependencyStatus::Available) {
        co_await Firebase().FixDependenciesAsync();
        const DependencyStatus status = Firebase().CheckDependencies();
        if (status == DependencyStatus::Available) {
            Log::Info("Firebase: Resolve Firebase dependencies: " + ToString(status));
        } else {
            Log::Error("Firebase: Could not resolve all Firebase dependencies: " + ToString(status));
        }
    }
    InitializeRemoteConfig();
    SimpleLog::Log("Firebase: Check ok, start load config", Text(Time::LocalNow()));
    // The duration is how old cached data may be before a new fetch is made; 0 in test mode asks
    // for fresh data each time.
    co_await RemoteConfig().FetchAsync(std::chrono::minutes(Constants::TEST_MODE ? 0 : 1));
    SimpleLog::Log("Firebase: FetchComplete", Text(Time::LocalNow()));
    LogOutcome("Firebase: ");
    firebaseInitialized = true;
    co_return RemoteConfig().Info();
}

void MyFirebase::InitializeFirebaseAndStart(Callback<> finishCallback) {
    // Stored before the routine starts, so it is in place whenever the fetch ends. A second call
    // replaces the earlier callback.
    m_onFireBaseFetchComplete = std::move(finishCallback);
    engine::StartAsync(this, StartAndFetch());
}

// Dependencies that stay unavailable end the routine early, with no callback and
// firebaseInitialized still false. A cancelled or failed fetch is only logged and then continues
// like a success, so the callback also runs when there is no new data.
Routine MyFirebase::StartAndFetch() {
    dependencyStatus = Firebase().CheckDependencies();
    if (dependencyStatus != DependencyStatus::Available) {
        co_await Firebase().FixDependenciesAsync();
        dependencyStatus = Firebase().CheckDependencies();
    }
    if (dependencyStatus != DependencyStatus::Available)
        co_return Log::Error("Could not resolve all Firebase dependencies: " + ToString(dependencyStatus));
    InitializeRemoteConfig();
    try {
        co_await RemoteConfig().FetchAsync(std::chrono::minutes(Constants::TEST_MODE ? 0 : 10));
        Log::Info(" Firebase Fetch completed successfully!");
    } catch (const sdk::FetchCanceled&) {
        Log::Info(" Firebase Fetch canceled.");
    } catch (const std::exception&) {
        Log::Info(" Firebase Fetch encountered an error.");
    }
    LogOutcome("");
    // The trigger is created in OnStart. Without it the flag is not raised, and nothing here leads
    // to the callback.
    if (m_triggerFetchedData) m_triggerFetchedData->isFetchedData = true;
    firebaseInitialized = true;
}

void MyFirebase::InitializeRemoteConfig() {
    // Every default is given as text, numbers included; GetRemoteConfigInt turns "2" into 2
    // through LongValue. They are set before the fetch so that these keys have a value even if it
    // fails.
    RemoteConfig().SetDefaults({{KEY_ADS_CONFIG, GamePlayerPrefs::GetAdsConfig()},
                                {KEY_APP_VERSION, std::to_string(Constants::APP_VERSION_CODE)},
                                {LOG_LAST_EVENT, "3"},
                                {RETRY_AD_TIME, "1"},
                                {RETRY_AD_DELAY, "2"},
                                {LOG_FACEBOOK, "0"},
                                {RELOAD_AD_ALL, "0"}});
    sdk::Service<sdk::FirebaseAnalytics>().SetCollectionEnabled(true);
}

void MyFirebase::OnFetchDataComplete() {
    Log::Info("Firebase Remote Config OnFetchDataComplete");
    if (m_triggerFetchedData) m_triggerFetchedData->RemoveFromObject();
    // Empty after ClearCallback, in which case the completion is only logged.
    if (m_onFireBaseFetchComplete) m_onFireBaseFetchComplete();
}

void MyFirebase::OnEnable() {
    Log::Info("MyFirebase enabled");
    State<engine::Scenes>().onLoaded.Add(this, &MyFirebase::OnSceneLoaded);
}

void MyFirebase::OnDisable() {
    Log::Info("MyFirebase disabled");
    // Must name the same object and method as the Add in OnEnable, or the handler would stay
    // registered.
    State<engine::Scenes>().onLoaded.Remove({this, &MyFirebase::OnSceneLoaded});
}

void MyFirebase::OnStart() {
    m_triggerFetchedData = GetObject().Get<FirebaseRemoteConfigTrigger>();
    // Reuses a trigger the object already has, so a second one is not added.
    if (!m_triggerFetchedData) m_triggerFetchedData = GetObject().Add<FirebaseRemoteConfigTrigger>();
    m_triggerFetchedData->isFetchedData = false;
}

void MyFirebase::OnSceneLoaded(const std::string& scene) {
    Log::Info("OnSceneLoaded: " + scene);
    Log::Info("Single");
}

}  // namespace game
