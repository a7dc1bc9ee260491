/*
 * Switches a cover on and off by the ad events: an accepted full-screen request activates the view
 * and an after-show event deactivates it, with banners ignored in both.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "core/single_instance.hpp"

namespace game {

/// Covers the game from the moment a full-screen request is accepted until it has ended.
class PopupShowingAds final : public Component {
public:
    Ref<SceneObject> view, loadingIcon;
    float rotateSpeed = 180;  ///< Degrees a real second.

private:
    void OnCreate() override {
        SingleInstance<PopupShowingAds>::Claim(*this, GetObject().Parent() ? Lifetime::Scene : Lifetime::Application);
    }

    void OnStart() override {
        AdsManager::RegisterPersistentOnAfterValidate({this, &PopupShowingAds::OnAfterValidateAds});
        AdsManager::RegisterPersistentOnAfterShow({this, &PopupShowingAds::OnAfterShowAds});
    }

    void OnFrame() override {
        // Real time keeps the icon turning at the same rate whatever the game's time scale; at 180
        // degrees a second, a frame of 0.02 s turns it 3.6 degrees.
        if (loadingIcon->IsActive()) loadingIcon->transform.Rotate(Vec3(0, 0, rotateSpeed * Time::RealDelta()));
    }

    void OnAfterValidateAds(const AfterValidateAdsInfo& info) {
        if (info.adsType != AdsType::Banner && info.validateSuccess) view->SetActive(true);
    }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        if (info.adsType != AdsType::Banner) view->SetActive(false);
    }
};

}  // namespace game
