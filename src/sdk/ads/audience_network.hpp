#pragma once

#include <memory>
#include <string>

#include "engine/base/event.hpp"
#include "engine/scene/scene_object.hpp"

namespace game::sdk::audience {

enum class AdSize { BANNER_HEIGHT_50 };
enum class AdPosition { BOTTOM };

/// What every ad of this network has.
class Ad {
public:
    engine::Event<> didLoad;
    /// While loading, or on the screen.
    engine::Event<const std::string&> didFailWithError;
    engine::Event<> willLogImpression;
    engine::Event<> didClick;

    virtual ~Ad() = default;
    /// The ad reports for as long as that object lives.
    virtual void Register(engine::SceneObject& object) = 0;
    virtual void LoadAd() = 0;
    virtual void Dispose() = 0;
};

class AdView : public Ad {
public:
    virtual void Show(AdPosition position) = 0;
};

class FullScreenAd : public Ad {
public:
    engine::Event<> didClose;

    virtual void Show() = 0;
};

class InterstitialAd : public FullScreenAd {};

class RewardedVideoAd : public FullScreenAd {
public:
    engine::Event<> complete;
    engine::Event<> didSucceed;
    engine::Event<> didFail;
};

/// Makes the network's ads, each good for one show.
class AudienceNetwork {
public:
    static std::unique_ptr<AudienceNetwork> MakeStandIn();
    virtual ~AudienceNetwork() = default;
    virtual std::shared_ptr<AdView> CreateAdView(const std::string& placement, AdSize size) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& placement) = 0;
    virtual std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd(const std::string& placement) = 0;
};

}  // namespace game::sdk::audience
