/*
 * Records which skins and weapons the player has unlocked and announces each new one. Both kinds
 * go through one template, which refuses an id already listed, saves the record and then posts the
 * event. A new skin may also be the skin mission's reward, in which case the mission draws
 * another.
 */
#include "data/inventory/unlocks.hpp"

#include "core/events/event_dispatcher.hpp"
#include "data/profile/skin_mission_di.hpp"
#include "data/store/document.hpp"

namespace game {

GAME_RECORD_FIELDS(RagdollSkinDM, listUnlocked)
GAME_RECORD_FIELDS(RagdollWeaponDM, listUnlocked)

namespace {

template <class TRecord>
bool Unlock(const std::string& id, EventID::Inventory event, const std::string& repeatedError) {
    auto record = Document::Load<TRecord>();
    if (record.IsUnlocked(id)) {
        Log::Error(repeatedError);
        return false;
    }
    record.listUnlocked.push_back(id);
    // Saved before the event, so listeners that load the record find the id in it.
    Document::Save(record);
    EventDispatcher::Instance().PostEvent(event, id);
    return true;
}

}  // namespace

template <class TRecord, class TTable>
TRecord UnlocksDI<TRecord, TTable>::Load() {
    return Document::Load<TRecord>();
}

template <class TRecord, class TTable>
void UnlocksDI<TRecord, TTable>::Save(const TRecord& record) {
    Document::Save(record);
}

template <class TRecord, class TTable>
std::set<std::string> UnlocksDI<TRecord, TTable>::UnlockedIds() {
    // Both iterators must come from one vector, so the record is loaded once and kept. The set
    // loses the order of unlocking.
    const TRecord record = Load();
    return {record.listUnlocked.begin(), record.listUnlocked.end()};
}

// The template's bodies are in this source file, so another pair of record and table needs its own
// line here.
template class UnlocksDI<RagdollSkinDM, RagdollSkinTable>;
template class UnlocksDI<RagdollWeaponDM, RagdollWeaponTable>;

bool RagdollSkinDI::UnlockSkin(const std::string& id, const std::string&, const std::string&) {
    if (!Unlock<RagdollSkinDM>(id, EventID::Inventory::OnSkinUnlocked, "Skin đã unlock rồi mà nhỉ: " + id))
        return false;
    // The skin is already saved at this point, so the new draw can't pick it again.
    if (SkinMissionDI::GetCurrentSkinRewardId() == id) {
        Log::Info("Skin vừa mở khóa trùng skin reward của SkinMission -> đổi");
        SkinMissionDI::RefreshSkinRewardId();
    }
    return true;
}

std::vector<std::string> RagdollSkinDI::GetListSkinNotUnlocked() {
    const RagdollSkinDM record = Load();
    std::vector<std::string> ids;
    for (const auto& row : RagdollSkinTable::Rows()) {
        if (!record.IsUnlockedOrFree(*row)) ids.push_back(row->id);
    }
    return ids;
}

bool RagdollWeaponDI::UnlockWeapon(const std::string& id, const std::string&, const std::string&) {
    return Unlock<RagdollWeaponDM>(id, EventID::Inventory::OnWeaponUnlocked, "Weapon đã unlock rồi mà nhỉ");
}

std::string RagdollWeaponDI::GetWeaponIdUnlockedRandom() {
    const RagdollWeaponDM record = Load();
    // PickRandom throws std::out_of_range if no weapon is free or unlocked.
    return PickRandom(RagdollWeaponTable::RowsWhere([&](const auto& row) { return record.IsUnlockedOrFree(row); }))->id;
}

}  // namespace game
