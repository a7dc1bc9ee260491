#pragma once

#include "core/config/constants.hpp"
#include "core/persistent_manager.hpp"
#include "sdk/firebase/firebase.hpp"
#include "sdk/firebase/firebase_remote_config.hpp"

namespace game {

/// Tells MyFirebase, within a frame, that the older start path has fetched.
class FirebaseRemoteConfigTrigger final : public Component {
public:
    bool isFetchedData = false;

private:
    void OnFrame() override;
};

/// The partner layer's own way to the remote configuration, for the mediation and the game log.
class MyFirebase final : public PersistentManager<MyFirebase> {
public:
    static constexpr const char* kObjectName = "MyFirebase";
    static constexpr const char* TEST_PREFIX = Constants::TEST_MODE ? "test_" : "";
    static inline const std::string KEY_ADS_CONFIG = std::string(TEST_PREFIX) + "ad_config_android";
    static constexpr const char* KEY_APP_VERSION = "android_version";
    static constexpr const char* LOG_LAST_EVENT = "log_last_event";
    static constexpr const char* RETRY_AD_TIME = "retry_ad_time";
    static constexpr const char* RETRY_AD_DELAY = "retry_ad_delay";
    static constexpr const char* LOG_FACEBOOK = "log_facebook";
    static constexpr const char* RELOAD_AD_ALL = "reload_ad_all";

    bool firebaseInitialized = false;
    /// What the older start path found.
    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;

    // These give the default if the value can't be read.
    static int GetRemoteConfigInt(const std::string& key, int defaultValue);
    static float GetRemoteConfigFloat(const std::string& key, float defaultValue);
    static std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue);
    static std::string GetTestPrefix() { return TEST_PREFIX; }
    static void RunRoutine(Routine routine) { getInstance().StartRoutine(std::move(routine)); }

    Task<sdk::ConfigInfo> InitAsync();
    /// The older start path.
    void InitializeFirebaseAndStart(Callback<> finishCallback);
    void ClearCallback() { m_onFireBaseFetchComplete = nullptr; }
    void InitializeRemoteConfig();
    void OnFetchDataComplete();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnSceneLoaded(const std::string& scene);
    Routine StartAndFetch();

    Ref<FirebaseRemoteConfigTrigger> m_triggerFetchedData;
    Callback<> m_onFireBaseFetchComplete;
};

}  // namespace game
