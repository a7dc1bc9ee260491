#pragma once

#include "core/prelude.hpp"

namespace game {

/// Asks for the banner soon after it starts, and for an interstitial when the player comes back to the game.
class CheckAndHandleAds_Vym final : public Component {
public:
    bool bannerShowed = false;  ///< Stops ShowBannerUntilTrue.

    static void InitInstanceIfNot();
    static Routine ShowBannerDelay();
    Routine ShowBannerUntilTrue();
    void OnSceneTransitionEnd(const std::string& sceneName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    static Routine ShowInterstitialOnResume();
};

}  // namespace game
