#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/prelude.hpp"
#include "core/util/bool_text.hpp"

namespace game {

/// One ad unit of the configuration.
struct MyAdType {
    static constexpr int ADTYPE_ADMOB = 0;
    static constexpr int ADTYPE_FAN = 1;
    static constexpr int ADTYPE_UNITY = 2;
    static constexpr int ADTYPE_ADLOVIN = 3;
    static constexpr int ADTYPE_IRONSRC = 4;

    int adType = ADTYPE_ADMOB;
    float weight = 0;  ///< The larger is tried first.
    std::string adID;
    std::string name;

    /// For analytics. Empty for an unknown network.
    std::string_view GetNetWorkName() const;
};

/// Hears whether an ad has loaded, was shown, or earned its reward. May be empty.
using AdListener = Callback<bool>;

inline void Tell(const AdListener& listener, bool outcome) {
    if (listener) listener(outcome);
}

/// The report that a show owes. However many events follow, only the first is passed on.
class ShowReport {
public:
    void Expect(AdListener onFinish) { m_onFinish = std::move(onFinish); }
    void Send(bool outcome) { Tell(std::exchange(m_onFinish, nullptr), outcome); }

private:
    AdListener m_onFinish;
};

/// A network's interstitial and rewarded ads. A show that returns true reports exactly once; one that returns false
/// reports false or nothing. A reload need not report.
class IAdController {
public:
    virtual void InitRewardAds(const MyAdType& myAdType) = 0;
    virtual bool CanShowRewardedVideo(const MyAdType& myAdType) = 0;
    virtual bool ShowRewardedVideo(const MyAdType& myAdType, AdListener onFinish) = 0;
    virtual bool ReloadRewardedVideo(const MyAdType& myAdType, AdListener onAdLoaded) = 0;

    virtual void InitInterstitial(const MyAdType& myAdType) = 0;
    virtual bool CanShowInterstitial(const MyAdType& myAdType) = 0;
    virtual bool ReloadInterstitial(const MyAdType& myAdType, AdListener onAdLoaded) = 0;
    virtual bool ShowInterstitial(const MyAdType& myAdType, AdListener onFinish) = 0;

protected:
    ~IAdController() = default;
};

/// A network's banners.
class IBannerController {
public:
    virtual void InitBanner(const MyAdType& myAdType) = 0;
    virtual bool ReloadBanner(const MyAdType& myAdType, AdListener onAdLoaded) = 0;
    virtual bool CanShowBanner(const MyAdType& myAdType) = 0;
    virtual void HideBannerAll() = 0;
    virtual bool ShowBanner(const MyAdType& myAdType) = 0;
    virtual bool HideBanner(const MyAdType& myAdType) = 0;

protected:
    ~IBannerController() = default;
};

/// The adapter of a network, made on first use. Null if the network has none of that kind.
namespace AdNetworkMgr {

IAdController* GetAdController(int adType);
IBannerController* GetBannerController(int adType);

}  // namespace AdNetworkMgr
}  // namespace game
