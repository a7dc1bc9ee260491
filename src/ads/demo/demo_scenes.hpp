#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/toggle.hpp"

// Three scenes that try the mediation on its own.
namespace game {

inline constexpr const char* kDemoHome = "DemoHome";
inline constexpr const char* kDemoGamePlay = "DemoGamePlay";

/// Starts the partner's services, and goes on however that went.
class SceneDemoSplash final : public Component {
public:
    Ref<engine::Label> m_LbState;

private:
    void OnStart() override { engine::StartAsync(this, Run()); }
    Routine Run();
};

/// A button for every ad operation.
class SceneDemoHome final : public Component {
public:
    struct Controls {
        Ref<engine::Button> show;
        Ref<SceneObject> reload, loading;
    };

    Controls interstitial, rewarded;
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
};

/// A five-second mock game, with an interstitial on the way out.
class SceneDemoGamePlay final : public Component {
public:
    Ref<SceneObject> m_PanelPlaying, m_PanelEndGame;
    Ref<engine::Label> m_LbCoolDown;

    void Replay() { StartRoutine(LeaveFor(kDemoGamePlay)); }
    void Home() { StartRoutine(LeaveFor(kDemoHome)); }

private:
    void OnStart() override;
    Routine PlayMockGame();
    Routine LeaveFor(std::string scene);
};

}  // namespace game
