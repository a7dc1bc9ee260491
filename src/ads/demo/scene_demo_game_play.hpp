#pragma once

#include "ads/demo/demo_settings.hpp"
#include "core/prelude.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A five-second mock game, with an interstitial on the way out.
class SceneDemoGamePlay final : public Component {
public:
    Ref<SceneObject> m_PanelPlaying, m_PanelEndGame;
    Ref<engine::Label> m_LbCoolDown;

    void Replay() { StartRoutine(LeaveFor(AdDemo::kGamePlayScene)); }
    void Home() { StartRoutine(LeaveFor(AdDemo::kHomeScene)); }

private:
    void OnStart() override;
    Routine PlayMockGame();
    Routine LeaveFor(std::string scene);
};

}  // namespace game
