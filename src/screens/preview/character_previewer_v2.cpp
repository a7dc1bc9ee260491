/*
 * Swaps icons under two containers and tints an image, then tells listeners the new id. Icons are
 * made on first use and afterwards only switched on and off.
 */
#include "screens/preview/character_previewer_v2.hpp"

#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"

namespace game {

template <class Table>
bool CharacterPreviewerV2::ShowIcon(SceneObject& container, IconCache& cache, const std::string& id) const {
    // Hides every child, including any that was placed in the container by other means.
    for (const auto& icon : container.Children()) icon->SetActive(false);
    if (id.empty()) return true;
    if (!cache.contains(id)) {
        const Template icon = Table::GetIconPrefab(id, playerIndex);
        // The old icon is already hidden by now. Nothing is cached, so the next call asks the
        // table again.
        if (!icon) return false;
        cache[id] = icon.Instantiate(&container);
    }
    cache[id]->SetActive(true);
    return true;
}

void CharacterPreviewerV2::LoadSkin(const std::string& id) {
    // Recorded before the icon is looked for, so the id changes even if there is none.
    m_currentSkinId = id;
    if (ShowIcon<RagdollSkinTable>(*listSkinContainer, m_dictCacheSkin, id)) onSkinChanged.Invoke(id);
}

void CharacterPreviewerV2::LoadColor(const std::string& id) {
    m_currentColorId = id;
    // With an empty id the image keeps the colour it had, but listeners are still told.
    if (!id.empty()) imageToChangeColor->color = RagdollColorTable::GetColorById(id);
    onColorChanged.Invoke(id);
}

void CharacterPreviewerV2::LoadWeapon(const std::string& id) {
    m_currentWeaponId = id;
    if (!ShowIcon<RagdollWeaponTable>(*listWeaponContainer, m_dictCacheWeapon, id)) {
        return Log::Error("Skin Icon Prefab Null!");
    }
    textWeaponName->SetText(id.empty() ? "Random" : RagdollWeaponTable::RequireRow(id).name);
    onWeaponChanged.Invoke(id);
}

void CharacterPreviewerV2::OnStart() {
    if (!autoLoadOnStart) return;
    // Goes through the normal loaders, so listeners hear of all three random choices.
    LoadSkin("");
    LoadColor("");
    LoadWeapon("");
}

}  // namespace game
