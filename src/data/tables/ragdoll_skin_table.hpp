/*
 * Adds to the shared item table the prefabs that each version of a skin has. A lookup goes from
 * the id to the row and from there to the version.
 */
#pragma once

#include "data/tables/item_table.hpp"

namespace game {

struct SkinVersion : ItemVersion {
    Template skinPrefab;
    Template skinPreview;

    const Template& SkinPrefab() const { return skinPrefab; }
    const Template& SkinPreview() const { return skinPreview; }
};

struct RagdollSkinRow : ItemRow<SkinVersion> {
    bool isSkeletalSkin = false;

    bool IsSkeletalSkin() const { return isSkeletalSkin; }
    // With two versions, index 1 gives the second and index 5 falls back to the first. A negative
    // index throws std::out_of_range.
    Template GetSkinPrefab(int versionIndex) const { return Version(versionIndex).skinPrefab; }
    Template GetSkinPreview(int versionIndex) const { return Version(versionIndex).skinPreview; }
};

/// What a fighter can wear.
class RagdollSkinTable final : public ItemTable<RagdollSkinTable, RagdollSkinRow> {
public:
    static constexpr const char* kPath = "Database/Ragdoll Skin";

    static Template GetSkinPrefab(const std::string& id, int versionIndex) {
        return RequireRow(id).GetSkinPrefab(versionIndex);
    }
    /// Locked or not.
    static std::string GetSkinIdRandom() { return PickRandom(Rows())->id; }
};

}  // namespace game
