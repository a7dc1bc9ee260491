/*
 * Applies cheats straight to the saved keys, coins, missions and weapons through their data
 * interfaces. Only the skin mission has a display here, which is refreshed when the popup opens
 * and after each step taken from it.
 */
#include "screens/dev/popup_cheat_manager.hpp"

#include "core/events/event_dispatcher.hpp"
#include "core/events/event_id.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/profile/skin_mission_di.hpp"
#include "data/wallet/money_di.hpp"

namespace game {

void PopupCheatManager::PlusKey() const {
    KeyPrizeDI::PlusKey(1);
    // Carries the same amount as was added, for listeners that react to a collected key.
    EventDispatcher::Persistent().PostEvent(EventID::Battle::OnCollectKeyPrize, 1);
}

void PopupCheatManager::CompleteSkinMission() const {
    SkinMissionDI::CompleteOneProgress();
    UpdateButtonSkinMission();
}

void PopupCheatManager::PlusCoin(int coin) const {
    MoneyDI::PlusCoin(static_cast<float>(coin));
}

void PopupCheatManager::UnlockAllWeapon() const {
    for (const auto& row : RagdollWeaponTable::Rows()) {
        // Weapons that are free or already unlocked are passed over, so pressing again unlocks
        // nothing twice.
        if (!RagdollWeaponDI::IsUnlockedOrFree(row->id)) RagdollWeaponDI::UnlockWeapon(row->id);
    }
}

void PopupCheatManager::UpdateButtonSkinMission() const {
    const SkinMissionDM mission = SkinMissionDI::Load();
    // A mission without a skin means that none is left to earn, so the text says so and the button
    // goes dead.
    const bool hasReward = !mission.skinId.empty();
    textSkinMissionProgress->SetText(
        hasReward ? fmt::format("Skin Mission: {0}/{1}", mission.currentProgress, mission.totalProgress)
                  : "Hết skin mất rồi :)))");
    buttonSkinMission->SetInteractable(hasReward);
}

}  // namespace game
