#pragma once

#include "engine/ui/button.hpp"
#include "sdk/ads/ad_source.hpp"

namespace game::sdk {

/// What stands in for every full-screen ad. While it is up, game time stands still and no key reaches the game.
class AdPlacard final : public engine::Component {
public:
    static constexpr const char* kTemplate = "Ads/Placard";
    static constexpr const char* kBannerTemplate = "Ads/Banner";

    float secondsToReward = 3;
    engine::Ref<engine::Button> buttonAnywhere;  ///< For an interstitial.
    engine::Ref<engine::Button> buttonSkip;      ///< For a rewarded ad.
    engine::Event<int> onSecondsLeft;            ///< Until the reward, in every frame of the count-down.

    void Present(AdFormat format, engine::Callback<AdEnd> onEnd);

private:
    engine::Routine CountDown();
    void End(AdEnd end);

    engine::Callback<AdEnd> m_onEnd;
    float m_timeScale = 1;
};

}  // namespace game::sdk
