/*
 * Dresses one skeleton from three ids that are remembered separately. A skin or weapon change
 * hides the installer on show, then brings back a cached one or makes a new one. Skin and colour
 * depend on each other, so changing the skin also decides the tint again.
 */
#include "screens/preview/character_previewer_skeletal.hpp"

#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"

namespace game {

void CharacterPreviewer_Skeletal::PreviewSkin(const std::string& skinId) {
    // A full-body installer does nothing when it is hidden, so the default skin has to be put back
    // here.
    skeletalUIHelper->SetSkinClean(skinSkeletalDefault);
    // Must come before PreviewColor, which reads it to decide whether the tint may show.
    m_currentSkinId = skinId;
    HideCurrent(m_skinInstallers);
    if (skinId.empty()) return PreviewColor(m_currentColorId);

    const RagdollSkinRow& row = RagdollSkinTable::RequireRow(skinId);
    if (row.isSkeletalSkin) {
        // Only the tint is reset. The chosen colour stays in m_currentColorId for the next skin
        // that can show it.
        skeletalUIHelper->color() = Color();
    } else {
        PreviewColor(m_currentColorId);
    }
    Show(m_skinInstallers, skinId, row.GetSkinPreview(playerIndex), "Skin");
}

void CharacterPreviewer_Skeletal::PreviewColor(const std::string& colorId) {
    m_currentColorId = colorId;
    if (colorId.empty()) {
        skeletalUIHelper->color() = Color();
    } else if (m_currentSkinId.empty() || !RagdollSkinTable::RequireRow(m_currentSkinId).isSkeletalSkin) {
        skeletalUIHelper->color() = RagdollColorTable::GetColorById(colorId);
    }
}

void CharacterPreviewer_Skeletal::PreviewWeapon(const std::string& weaponId) {
    m_currentWeaponId = weaponId;
    HideCurrent(m_weaponInstallers);
    // Otherwise the last weapon's animation would go on with empty hands.
    if (weaponId.empty()) return Idle();
    Show(m_weaponInstallers, weaponId, RagdollWeaponTable::RequireRow(weaponId).GetWeaponPreview(playerIndex),
         "Weapon");
}

void CharacterPreviewer_Skeletal::HideCurrent(Rack& rack) {
    if (rack.current) rack.current->SetActiveOnTarget(GetObject(), false);
    // Cleared so that nothing counts as shown if the next preview turns out to be missing. The
    // installer itself stays in the list.
    rack.current = nullptr;
}

void CharacterPreviewer_Skeletal::Show(Rack& rack, const std::string& id, const Template& preview,
                                       const std::string& kind) {
    // The key is the id alone, so playerIndex should be set before the first preview: a cached one
    // is not made again for another player.
    if (const auto cached = rack.list.find(id); cached != rack.list.end()) {
        rack.current = cached->second;
        rack.current->SetActiveOnTarget(GetObject(), true);
    } else if (preview) {
        rack.current = rack.list[id] = preview.Instantiate<PreviewInstaller>();
        rack.current->InstallToTarget(GetObject());
    } else {
        Log::Error(kind + " Preview null");
        Idle();
    }
}

}  // namespace game
