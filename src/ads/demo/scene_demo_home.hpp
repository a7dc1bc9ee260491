/*
 * Declares the home screen's component: the public methods are the operations behind its buttons,
 * and the private handlers receive what AdUtils reports back.
 */
#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

/// A button for every ad operation.
class SceneDemoHome final : public Component {
public:
    Ref<engine::Button> m_BtnShowRewardedVideo, m_BtnShowInterstitial;
    // Plain scene objects are enough here, because reload buttons and icons are only switched on
    // and off, while the show buttons need SetInteractable.
    Ref<SceneObject> m_BtnReloadRewardedVideo, m_BtnReloadInterstitial;
    Ref<SceneObject> m_IcLoadingRewardedVideo, m_IcLoadingInterstitial;
    Ref<engine::Toggle> toggle;

    void ReloadInterstitial();
    void ReloadRewardedVideo();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowBanner();
    void HideBanner();
    void TrackEvent();
    void TrackUserProperty();
    void Play();

private:
    void OnStart() override;
    void OnInterstitialReloaded();
    void OnRewardedVideoReloaded();
    void OnInterstitialEnded(bool shown);
    void OnRewardedVideoEnded(bool earned);
};

}  // namespace game
