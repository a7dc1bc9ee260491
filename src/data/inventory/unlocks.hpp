#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"

namespace game {

/// The ids of the items that the player has won or bought, in that order. Free ones are never listed.
struct UnlockedItems {
    std::vector<std::string> listUnlocked;

    bool IsUnlocked(const std::string& id) const { return std::ranges::count(listUnlocked, id) > 0; }
    bool IsUnlockedOrFree(const PricedRow& row) const { return row.IsFree() || IsUnlocked(row.id); }
};

struct RagdollSkinDM : UnlockedItems {
    static constexpr const char* kPath = "Ragdoll Skin";
};

struct RagdollWeaponDM : UnlockedItems {
    static constexpr const char* kPath = "Ragdoll Weapon";
};

/// What the stored skins and weapons share.
template <class TRecord, class TTable>
class UnlocksDI {
public:
    static TRecord Load();
    static void Save(const TRecord& record);

    static bool IsUnlocked(const std::string& id) { return Load().IsUnlocked(id); }
    /// The table must have the id.
    static bool IsUnlockedOrFree(const std::string& id) { return Load().IsUnlockedOrFree(TTable::RequireRow(id)); }

protected:
    static std::set<std::string> UnlockedIds();
};

/// The skins that the player owns.
class RagdollSkinDI : public UnlocksDI<RagdollSkinDM, RagdollSkinTable> {
public:
    /// Posts EventID::Inventory::OnSkinUnlocked in the scene. False if it was unlocked already.
    static bool UnlockSkin(const std::string& id, const std::string& where = {}, const std::string& reason = {});

    static std::set<std::string> GetListSkinUnlocked() { return UnlockedIds(); }
    /// Those still to be won, in the table's order.
    static std::vector<std::string> GetListSkinNotUnlocked();
};

/// The weapons that the player owns.
class RagdollWeaponDI : public UnlocksDI<RagdollWeaponDM, RagdollWeaponTable> {
public:
    /// Posts EventID::Inventory::OnWeaponUnlocked in the scene. False if it was unlocked already.
    static bool UnlockWeapon(const std::string& id, const std::string& where = {}, const std::string& reason = {});

    static std::set<std::string> GetListWeaponUnlocked() { return UnlockedIds(); }
    /// Among those that are free or unlocked.
    static std::string GetWeaponIdUnlockedRandom();
    static Template GetWeaponPrefabUnlockedRandom(int versionIndex) {
        return RagdollWeaponTable::GetWeaponPrefab(GetWeaponIdUnlockedRandom(), versionIndex);
    }
};

}  // namespace game
