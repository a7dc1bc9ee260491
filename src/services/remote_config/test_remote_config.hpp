#pragma once

#include "services/analytics/analytics_config_library.hpp"

namespace game {

/// A developer's probe: logs the test segment once the fetch has ended.
class TestRemoteConfig final : public Component {
    void OnStart() override { StartRoutine(LogSegment()); }

    static Routine LogSegment() {
        co_await engine::RealSeconds(1);
        co_await RemoteConfigManager::WaitFetchConfigFinished();
        Log::Info("value: " + AnalyticsConfigLibrary::testSegment());
    }
};

}  // namespace game
