/*
 * Adds to the shared item table a name and the prefabs that each version of a weapon has. A lookup
 * goes from the id, or from a random draw, to the row and then to the version.
 */
#pragma once

#include "data/tables/item_table.hpp"

namespace game {

struct WeaponVersion : ItemVersion {
    Template weaponPrefab;
    Template weaponPreview;

    const Template& WeaponPrefab() const { return weaponPrefab; }
    const Template& WeaponPreview() const { return weaponPreview; }
};

struct RagdollWeaponRow : ItemRow<WeaponVersion> {
    std::string name;

    const std::string& Name() const { return name; }
    Template GetWeaponPrefab(int versionIndex) const { return Version(versionIndex).weaponPrefab; }
    Template GetWeaponPreview(int versionIndex) const { return Version(versionIndex).weaponPreview; }
};

/// What a fighter can wield.
class RagdollWeaponTable final : public ItemTable<RagdollWeaponTable, RagdollWeaponRow> {
public:
    static constexpr const char* kPath = "Database/Ragdoll Weapon";

    static Template GetWeaponPrefab(const std::string& id, int versionIndex) {
        return RequireRow(id).GetWeaponPrefab(versionIndex);
    }
    /// Locked or not.
    static std::string GetWeaponIdRandom() { return PickRandom(Rows())->id; }
    // Only the weapon is random, not the version. A weapon with too few versions for the index
    // gives its first one.
    static Template GetWeaponPrefabRandom(int versionIndex) {
        return PickRandom(Rows())->GetWeaponPrefab(versionIndex);
    }
};

}  // namespace game
