/*
 * Advances the skin mission by one step, shows the result and offers the skin when the mission is
 * done. CheckAndOpen records the step, copies the mission into m_currentSkinMissionDm and only
 * then has a completed one refreshed in the store. ShowPopupClaimIfCan works from that copy, so it
 * depends on an earlier CheckAndOpen. Both stop and hide the object when the configuration
 * switches skin missions off.
 */
#include "screens/rewards/popup_skin_mission_manager.hpp"

#include "data/config/game_config_library.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/tables/ragdoll_skin_table.hpp"

namespace game {
namespace {

constexpr float kClaimDelay = 0.5f;

bool IsComplete(const SkinMissionDM& mission) {
    return mission.currentProgress == mission.totalProgress;
}

/// A skin that the player has meanwhile won another way would cost an ad for nothing.
bool CanClaim(const SkinMissionDM& mission) {
    return !mission.skinId.empty() && IsComplete(mission) && !RagdollSkinDI::IsUnlocked(mission.skinId);
}

}  // namespace

void ProgressUI::SetProgress(int total, int current) {
    const auto share = [total](int steps) {
        // The divisor is at least 1, so a total of zero doesn't divide by zero.
        return static_cast<float>(steps) / static_cast<float>(std::max(total, 1));
    };
    // For step 3 of 5 the bar jumps to 0.4 and then moves on to 0.6.
    progressor->JumpTo(share(current - 1));
    progressor->SetProgress(share(current));
    textProgress->SetText(fmt::format("{0}/{1}", current, total));
}

void PopupSkinMissionManager::CheckAndOpen(bool alsoOpenClaimIfCan) {
    if (!CheckIsGameConfigEnable()) return;
    SkinMissionDI::CompleteOneProgress();
    // The reference is to the member and not to the store, so the refresh below doesn't change
    // what is shown and offered here.
    const SkinMissionDM& mission = m_currentSkinMissionDm = SkinMissionDI::Load();
    if (IsComplete(mission)) SkinMissionDI::RefreshMission();
    if (mission.skinId.empty()) {
        Log::Info("Hết skin mất rồi :( -> đóng popup");
        return Close();
    }

    viewAnim->Open();
    skinIcon->sprite = RagdollSkinTable::GetIconSprite(mission.skinId, 0);
    progressUI->SetProgress(mission.totalProgress, mission.currentProgress);
    if (alsoOpenClaimIfCan && CanClaim(mission)) popupClaimSkin->Open(mission.skinId, kClaimDelay);
}

void PopupSkinMissionManager::ShowPopupClaimIfCan() {
    if (CheckIsGameConfigEnable() && CanClaim(m_currentSkinMissionDm))
        popupClaimSkin->Open(m_currentSkinMissionDm.skinId);
}

bool PopupSkinMissionManager::CheckIsGameConfigEnable() {
    if (GameConfigLibrary::Get().enableSkinMission) return true;
    Log::Info("PopupSkinMissionManager - Không enable skin mission đâu");
    GetObject().SetActive(false);
    return false;
}

}  // namespace game
