#pragma once

#include <string>

#include "core/config/build_configs.hpp"

/// What is fixed for a build.
namespace game::Constants {

inline constexpr bool TEST_MODE = true;
inline constexpr int APP_VERSION_CODE = 3;
inline constexpr bool ENABLE_ADJUST = true;
inline constexpr int FIREBASE_LOAD_TIMEOUT = 5;  ///< Seconds.

inline std::string UNITY_GAME_ID_IOS() {
    return BuildConfigs::Required().UnityIOSId;
}

inline std::string UNITY_GAME_ID_ANDROID() {
    return BuildConfigs::Required().UnityAndroidId;
}

}  // namespace game::Constants
