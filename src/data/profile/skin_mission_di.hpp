#pragma once

#include <string>

namespace game {

struct SkinMissionDM {
    static constexpr const char* kPath = "Skin Mission";

    int totalProgress = 0;
    int currentProgress = 0;
    std::string skinId;    ///< Empty when no skin is left to win.
    int refreshCount = 0;  ///< Which mission this is, from 1.
};

/// The repeating goal whose reward is a skin that the player doesn't own yet.
namespace SkinMissionDI {

/// The run's first call renews a mission without a reward, since there may be new skins, and replaces a reward that
/// the table no longer has.
SkinMissionDM Load();
void Save(const SkinMissionDM& record);

/// Begins the next mission.
void RefreshMission();
void CompleteOneProgress();
bool IsCompleteMission();

std::string GetCurrentSkinRewardId();
/// Draws another reward, and keeps the progress.
void RefreshSkinRewardId();

}  // namespace SkinMissionDI
}  // namespace game
