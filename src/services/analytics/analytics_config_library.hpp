#pragma once

#include <string>

#include "services/remote_config/remote_config_manager.hpp"

/// The remote settings of the analytics.
namespace game::AnalyticsConfigLibrary {

inline constexpr const char* kLocalSegment = "local";

BoxedTable defaultConfig();

/// A start-up hook: declares the keys.
void AutoInitAnalyticsConfigLibrary();

/// The group of an experiment that this player is in.
std::string testSegment();

template <class T>
T GetValue(const std::string& key) {
    return RemoteConfigManager::GetValue<T>(key);
}

}  // namespace game::AnalyticsConfigLibrary
