#pragma once

#include "core/prelude.hpp"
#include "data/profile/skin_mission_di.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/progress_indicator.hpp"
#include "screens/rewards/popup_claim_skin.hpp"

namespace game {

/// A bar and a count of steps.
class ProgressUI final : public Component {
public:
    Ref<engine::ProgressIndicator> progressor;
    Ref<engine::Label> textProgress;

    /// The bar glides over the step just earned.
    void SetProgress(int total, int current);
};

/// Counts a win towards the skin mission, and shows how far that has come.
class PopupSkinMissionManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Image> skinIcon;
    Ref<ProgressUI> progressUI;
    Ref<PopupClaimSkin> popupClaimSkin;

    void CheckAndOpen(bool alsoOpenClaimIfCan);
    void ShowPopupClaimIfCan();
    void Close() { viewAnim->Close(); }

private:
    void OnStart() override { CheckIsGameConfigEnable(); }
    bool CheckIsGameConfigEnable();

    /// As the last step left it. It keeps a completed mission, while the stored one moves on to the next.
    SkinMissionDM m_currentSkinMissionDm;
};

}  // namespace game
