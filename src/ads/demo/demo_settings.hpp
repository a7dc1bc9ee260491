#pragma once

#include "core/config/game_player_prefs.hpp"

/// What the three scenes share that try the mediation on its own.
namespace game::AdDemo {

inline constexpr const char* kSplashScene = "DemoSplash";
inline constexpr const char* kHomeScene = "DemoHome";
inline constexpr const char* kGamePlayScene = "DemoGamePlay";

inline constexpr const char* kShowBanner = "show_banner";

inline bool IsBannerWanted() {
    return GamePlayerPrefs::GetInt(kShowBanner, 1) > 0;
}

}  // namespace game::AdDemo
