/*
 * Runs a chain of missions, each with a number of steps and a skin as its reward. Load gives the
 * stored mission and, once a run, checks its reward; the functions that change a mission load it,
 * edit it and save it. Rewards are drawn from the skins that are neither free nor unlocked.
 */
#include "data/profile/skin_mission_di.hpp"

#include "data/inventory/unlocks.hpp"
#include "data/store/document.hpp"

namespace game {

GAME_RECORD_FIELDS(SkinMissionDM, totalProgress, currentProgress, skinId, refreshCount)

namespace SkinMissionDI {
namespace {

struct RunCheck {
    bool done = false;
};

std::string DrawReward() {
    const auto candidates = RagdollSkinDI::GetListSkinNotUnlocked();
    // PickRandom throws on an empty list, hence the check.
    return candidates.empty() ? "" : PickRandom(candidates);
}

SkinMissionDM Renewed(SkinMissionDM mission) {
    mission.currentProgress = 0;
    ++mission.refreshCount;
    mission.skinId = DrawReward();
    if (!mission.skinId.empty()) {
        // Missions 1 to 6 need 2, 3, 3, 4, 5 and 5 steps, and later ones 5.
        mission.totalProgress = mission.refreshCount == 1 ? 2 : std::clamp(mission.refreshCount, 3, 5);
    }
    return mission;
}

}  // namespace

SkinMissionDM Load() {
    auto mission = Document::Load<SkinMissionDM>([] { return Renewed({}); });
    // The exchange sets the flag and gives its old value, so only the run's first call goes on to
    // the checks.
    if (std::exchange(State<RunCheck>().done, true)) return mission;
    if (mission.skinId.empty()) {
        mission = Renewed(mission);
        Save(mission);
    } else if (!RagdollSkinTable::GetRowById(mission.skinId)) {
        mission.skinId = DrawReward();
        Save(mission);
    }
    return mission;
}

void Save(const SkinMissionDM& record) {
    Document::Save(record);
}

void RefreshMission() {
    Save(Renewed(Load()));
}

void CompleteOneProgress() {
    SkinMissionDM mission = Load();
    if (mission.skinId.empty()) return;
    // Held at the total, since IsCompleteMission tests for equality.
    mission.currentProgress = std::min(mission.currentProgress + 1, mission.totalProgress);
    Save(mission);
}

bool IsCompleteMission() {
    const SkinMissionDM mission = Load();
    return mission.currentProgress == mission.totalProgress;
}

std::string GetCurrentSkinRewardId() {
    return Load().skinId;
}

void RefreshSkinRewardId() {
    SkinMissionDM mission = Load();
    // Empty if no skin is left, and then CompleteOneProgress does nothing.
    mission.skinId = DrawReward();
    Save(mission);
}

}  // namespace SkinMissionDI
}  // namespace game
