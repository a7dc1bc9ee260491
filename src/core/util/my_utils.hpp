#pragma once

#include <string>

namespace game {

enum class RuntimePlatform { Android };

namespace MyUtils {

/// The game's settings and services are keyed by the platform that it was designed for, wherever it runs.
inline constexpr RuntimePlatform platform = RuntimePlatform::Android;
std::string GetCurrentRuntimePlatform();

/// The services' own code for the device's language, which is not always the ISO one.
std::string GetLanguageCode();

/// Since 1970, UTC.
double GetCurrentTimeInSeconds();
double GetCurrentTimeInMilliseconds();

}  // namespace MyUtils
}  // namespace game
