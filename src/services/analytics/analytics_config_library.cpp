/*
 * Declares the analytics' remote setting with its default and reads it back through
 * RemoteConfigManager.
 */
#include "services/analytics/analytics_config_library.hpp"

namespace game::AnalyticsConfigLibrary {
namespace {

constexpr const char* kTestSegment = "test_segment";

}  // namespace

BoxedTable defaultConfig() {
    // Uses the same key as testSegment, so that the default answers that very look-up.
    return {{kTestSegment, kLocalSegment}};
}

void AutoInitAnalyticsConfigLibrary() {
    Log::Info("AnalyticsConfigLibrary.AutoInit - Add default config to remote config");
    RemoteConfigManager::AddListDefaultConfig(defaultConfig());
}

std::string testSegment() {
    return GetValue<std::string>(kTestSegment);
}

}  // namespace game::AnalyticsConfigLibrary
