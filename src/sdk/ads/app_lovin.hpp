#pragma once

#include <string>

#include "engine/base/callback.hpp"

namespace game::sdk::applovin {

// The network's events are texts that contain one of these.
inline constexpr const char* kRewardApproved = "REWARDAPPROVEDINFO";
inline constexpr const char* kRewardedLoaded = "LOADEDREWARDED";
inline constexpr const char* kRewardedLoadFailed = "LOADREWARDEDFAILED";
inline constexpr const char* kRewardedHidden = "HIDDENREWARDED";
inline constexpr const char* kInterstitialHidden = "HIDDENINTER";
inline constexpr const char* kShowFailed = "SHOWFAILED";

/// A network that holds one interstitial and one rewarded ad, at its default placement.
class AppLovin {
public:
    static std::unique_ptr<AppLovin> MakeStandIn();
    virtual ~AppLovin() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetEventReceiver(engine::Callback<const std::string&> receiver) = 0;

    virtual void LoadRewardedInterstitial() = 0;
    virtual bool IsIncentInterstitialReady() const = 0;
    virtual void ShowRewardedInterstitial() = 0;

    virtual void PreloadInterstitial() = 0;
    virtual bool HasPreloadedInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace game::sdk::applovin
