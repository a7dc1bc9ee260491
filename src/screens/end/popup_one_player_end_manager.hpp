#pragma once

#include "screens/end/popup_end_manager.hpp"

namespace game {

class PopupSkinMissionManager;

/// A victory over the computer, which is also a step of the skin mission, or a defeat.
class PopupOnePlayerEndManager final : public PopupEndManager {
public:
    PopupOnePlayerEndManager() : PopupEndManager("popup one player end") {}

    Ref<engine::Label> textButtonPlayAgain;
    Ref<SceneObject> logoWin;
    Ref<SceneObject> logoDefeated;
    Ref<PopupSkinMissionManager> popupSkinMissionManager;
    engine::SoundEntry sfxDefeat;

    /// A plainer opening, in which nothing grows or counts.
    void Open_OBS(const BattleStatus& battleStatus);

private:
    void PrepareResult() override;
    Routine ShowResult() override;
    bool ShowsCoins() const override;

    void SetPlayAgainCaption() const;
    void SetExitsActive(bool active) const;
    Routine TimelineOpen(bool won);
    void ExecuteUseCoinConfig() const;
};

}  // namespace game
