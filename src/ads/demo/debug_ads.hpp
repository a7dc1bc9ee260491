/*
 * Wraps each trace line in a rich-text color tag, red for the show steps and yellow for the
 * finished banner, and sends it to Log::Info through Write.
 */
#pragma once

#include "core/prelude.hpp"

/// Log lines for tracing a network.
namespace game::DebugAds {

// The step follows "DebugAds." in the text, so LogShowInter gives "DebugAds.ShowInter: " and then
// the network.
inline void Write(const char* color, const char* step, const std::string& network) {
    Log::Info(fmt::format("<color={}>Time: {} - DebugAds.{}: {}</color>", color, Time::RealNow(), step, network));
}

inline void LogShowBanner(const std::string& network) {
    Write("red", "ShowBanner", network);
}
inline void LogFinishShowBanner(const std::string& network) {
    Write("yellow", "FinishShowBanner", network);
}
inline void LogShowInter(const std::string& network) {
    Write("red", "ShowInter", network);
}
inline void LogShowRewarded(const std::string& network) {
    Write("red", "ShowRewarded", network);
}

}  // namespace game::DebugAds
