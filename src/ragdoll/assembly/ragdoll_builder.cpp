/*
 * Builds a fighter for a player or for the computer from the configured character template. Both
 * ways instantiate the template, switch it to its kind of control, dress it, and then set up the
 * controller, the health and the colour of the health bar. The random way draws a skin and a
 * colour and joins the computer's path. The helpers use the components they look up without a null
 * test, so a template has to carry the graphic, skin and weapon managers and the health.
 */
#include "ragdoll/assembly/ragdoll_builder.hpp"

#include "core/components/component_manager.hpp"
#include "data/config/game_config_library.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/damage/collision_send_damage.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/looks/ragdoll_ui_updater.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"

namespace game {
namespace {

// Computer fighters share this one index for skin and weapon versions, where a player passes its
// own.
constexpr int kOpponentVersion = 1;

void HandleColor(const std::string& colorId, SceneObject& ragdoll) {
    // No colour is a valid choice: the fighter keeps the one its template has.
    if (colorId.empty()) return Log::Info("Không chọn màu => return");
    ragdoll.Get<RagdollPartGraphicManager>()->SetMainColor(RagdollColorTable::GetColorById(colorId));
}

void HandleSkin(const std::string& id, int versionIndex, SceneObject& ragdoll) {
    const auto graphics = ragdoll.Get<RagdollPartGraphicManager>();
    // An empty id is a valid choice too, and shows the default graphics without equipping a skin.
    if (id.empty()) return graphics->SwitchToDefaultSkin();
    const auto row = RagdollSkinTable::GetRowById(id);
    // An id that the table does not know is logged and changes nothing, so the fighter is still
    // built, with the graphics it had.
    if (!row) return Log::Error("Không tìm thấy row skin: " + id);
    ragdoll.Get<SkinManager>()->EquipSkin(row->GetSkinPrefab(versionIndex).Instantiate<Skin>());
    // Equipping the skin does not settle which body graphics are shown; the row's flag does, so
    // both calls are needed.
    row->isSkeletalSkin ? graphics->SwitchToSkeletalSkin() : graphics->SwitchToDefaultSkin();
}

void HandleWeapon(const std::string& id, int versionIndex, SceneObject& ragdoll) {
    // Unlike the other two ids, an empty one here does not mean none: a random unlocked weapon is
    // drawn for this version.
    const Template weapon = id.empty() ? RagdollWeaponDI::GetWeaponPrefabUnlockedRandom(versionIndex)
                                       : RagdollWeaponTable::GetWeaponPrefab(id, versionIndex);
    ragdoll.Get<WeaponManager>()->EquipWeapon(weapon.Instantiate<Weapon>());
}

/// Puts on the skin, colour and weapon, for a player and the computer alike. The version is a player's index, or the
/// opponent's.
void Dress(SceneObject& ragdoll, const std::string& skinId, const std::string& colorId, const std::string& weaponId,
           int versionIndex) {
    HandleColor(colorId, ragdoll);
    HandleSkin(skinId, versionIndex, ragdoll);
    HandleWeapon(weaponId, versionIndex, ragdoll);
}

void HandlePlayerInput(SceneObject& ragdoll, Joystick& joystick) {
    GetComponentManaged<PlayerInput>(ragdoll)->SetJoystick(joystick);
}

void ImportPlayerHPFromGameConfig(SceneObject& ragdoll) {
    // A player's health is taken from the configuration as it is, while HandleCpuLevel works out
    // an opponent's from its level.
    ragdoll.Get<CharacterHp>()->maxHp = GameConfigLibrary::Get().playerHP;
}

void HandleAI(SceneObject& ragdoll, Ref<RagdollPartManager> target) {
    GetComponentManaged<RagdollAI>(ragdoll)->target = std::move(target);
}

void HandleCpuLevel(SceneObject& ragdoll, int cpuLevel) {
    // The cast comes before the division, which would otherwise drop the fraction. Level 0 gives
    // 70 health and 0.7 damage, level 9 gives 170 and 1.7, with the health then multiplied by the
    // configured factor. The level is not clamped, so a higher one goes on growing in the same
    // way.
    const float share = static_cast<float>(cpuLevel) / 9;
    ragdoll.Get<CharacterHp>()->maxHp = (70 + share * 100) * GameConfigLibrary::Get().enemyHpMulti;
    // Reaches the damage senders that are below the fighter at this moment; one added later keeps
    // its own multiplier.
    for (const auto& damage : ragdoll.GetAllInChildren<CollisionSendDamage>()) damage->multiplyDamage = share + 0.7f;
}

void ChangeHpFillColor(SceneObject& ragdoll, Color color) {
    GetComponentManaged<RagdollUIUpdater>(ragdoll)->ChangeHpFillColor(color);
}

}  // namespace

const Template& RagdollBuilder::ragdollCharacterPrefab() const {
    const int variant = GameConfigLibrary::Get().ragdollCharacterVariant;
    // std::ssize is signed, so it compares properly with an int, and a negative variant is turned
    // away before the cast could make it a huge index.
    if (variant >= 0 && variant < std::ssize(listVariant)) return listVariant[static_cast<std::size_t>(variant)];
    Log::Error("Không có variant cho ragdoll character này:" + std::to_string(variant));
    // A variant out of range is logged and falls back to the first template. The list must hold at
    // least one, as at throws on an empty list.
    return listVariant.at(0);
}

SceneObject& RagdollBuilder::BuildRagdollPlayer(int playerIndex, const std::string& skinId, const std::string& colorId,
                                                const std::string& weaponId, Joystick& joystick,
                                                Color hpFillColor) const {
    SceneObject& ragdoll = ragdollCharacterPrefab().Instantiate();
    GetComponentManaged<PlayerInputOrAISwitcher>(ragdoll)->SwitchToPlayerInput();
    Dress(ragdoll, skinId, colorId, weaponId, playerIndex);
    HandlePlayerInput(ragdoll, joystick);
    ImportPlayerHPFromGameConfig(ragdoll);
    ChangeHpFillColor(ragdoll, hpFillColor);
    return ragdoll;
}

SceneObject& RagdollBuilder::BuildRagdollAI(int cpuLevel, const std::string& skinId, const std::string& colorId,
                                            const std::string& weaponId, Ref<RagdollPartManager> target,
                                            Color hpFillColor) const {
    SceneObject& ragdoll = ragdollCharacterPrefab().Instantiate();
    GetComponentManaged<PlayerInputOrAISwitcher>(ragdoll)->SwitchToAI();
    // The colour, skin and weapon go on before the level is applied, so HandleCpuLevel looks for
    // damage senders on a dressed fighter.
    Dress(ragdoll, skinId, colorId, weaponId, kOpponentVersion);
    // The target is moved away here, so nothing after this line may use it.
    HandleAI(ragdoll, std::move(target));
    HandleCpuLevel(ragdoll, cpuLevel);
    ChangeHpFillColor(ragdoll, hpFillColor);
    return ragdoll;
}

SceneObject& RagdollBuilder::BuildRagdollAI_Random(int cpuLevel, Ref<RagdollPartManager> target,
                                                   Color hpFillColor) const {
    const std::string skinId = RagdollSkinTable::GetSkinIdRandom();
    const std::string colorId = RagdollColorTable::GetColorIdRandom();
    // The empty weapon id makes HandleWeapon draw a random unlocked one, so all three parts of the
    // outfit are left to chance.
    return BuildRagdollAI(cpuLevel, skinId, colorId, "", std::move(target), hpFillColor);
}

}  // namespace game
