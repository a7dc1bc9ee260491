/*
 * Describes skins and weapons through two structs with the same member names, so that a template
 * can take either one as its Kind and never branch on which it has. Ids flow from the stored
 * choice to a previewer and back through these members. A member added to one struct is needed in
 * the other as soon as shared code uses it.
 */
#pragma once

#include <string>

#include "core/events/module_event.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/setup/character_setup_di.hpp"

// Skins and weapons are listed, chosen and sold alike. These two say where they differ.
namespace game {

struct SkinKind {
    using Table = RagdollSkinTable;
    using Inventory = RagdollSkinDI;
    using Unlocked = ModuleEvent<EventID::Inventory::OnSkinUnlocked, std::string>;

    static constexpr const char* kNoun = "skin";
    static constexpr const char* kTitle = "Skin";

    // Pointers to the functions themselves, so a call through them must pass every argument:
    // default arguments don't carry over.
    static constexpr auto GetStored = CharacterSetupDI::GetSkinId;
    static constexpr auto Store = CharacterSetupDI::SetSkinId;
    static constexpr auto RegisterOnStored = CharacterSetupDI::RegisterOnSetSkin;
    static constexpr auto Unlock = RagdollSkinDI::UnlockSkin;

    // The previewer's type is left open, so this header needs none of their headers. LoadIcon fits
    // a previewer with LoadSkin, Preview one with PreviewSkin, and ShownBy either of them.
    static void LoadIcon(auto& previewer, const std::string& id) { previewer.LoadSkin(id); }
    static void Preview(auto& previewer, const std::string& id) { previewer.PreviewSkin(id); }
    static std::string ShownBy(const auto& previewer) { return previewer.currentSkinId(); }
};

struct WeaponKind {
    using Table = RagdollWeaponTable;
    using Inventory = RagdollWeaponDI;
    using Unlocked = ModuleEvent<EventID::Inventory::OnWeaponUnlocked, std::string>;

    static constexpr const char* kNoun = "weapon";
    static constexpr const char* kTitle = "Weapon";

    static constexpr auto GetStored = CharacterSetupDI::GetWeaponId;
    static constexpr auto Store = CharacterSetupDI::SetWeaponId;
    static constexpr auto RegisterOnStored = CharacterSetupDI::RegisterOnSetWeapon;
    static constexpr auto Unlock = RagdollWeaponDI::UnlockWeapon;

    static void LoadIcon(auto& previewer, const std::string& id) { previewer.LoadWeapon(id); }
    static void Preview(auto& previewer, const std::string& id) { previewer.PreviewWeapon(id); }
    static std::string ShownBy(const auto& previewer) { return previewer.currentWeaponId(); }
};

/// The empty id, which is the random choice, or an item that is free or unlocked.
template <class Kind>
bool IsUsable(const std::string& id) {
    // The empty id is accepted before the inventory is asked, so it is never looked up there.
    return id.empty() || Kind::Inventory::IsUnlockedOrFree(id);
}

}  // namespace game
