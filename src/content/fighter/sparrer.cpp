/*
 * Puts a fighter from the template into the scene, arms it, and gathers references to its
 * components into one value, through which the other methods steer or measure it. The weapon is
 * equipped before the references are gathered, because the one kept is whatever the weapon manager
 * holds at that moment.
 */
#include "content/fighter/sparrer.hpp"

#include <algorithm>

#include "content/fighter/fighter_layout.hpp"
#include "content/fighter/fighter_template.hpp"
#include "content/fighter/skins.hpp"
#include "content/weapons/weapons.hpp"
#include "core/components/component_manager.hpp"
#include "engine/physics/joints.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"

namespace game {

Sparrer Sparrer::Spawn(Vec2 feet, const std::string& weaponId) {
    SceneObject& root = Template(kFighterTemplate).InstantiateAt(feet);
    root.Get<WeaponManager>()->EquipWeapon(WeaponTemplate(weaponId).Instantiate<Weapon>());
    return Of(root);
}

// currentWeapon is read once, so equipping another weapon later does not update `weapon`.
Sparrer Sparrer::Of(SceneObject& root) {
    return {root,
            root.Get<RagdollPartManager>(),
            root.Get<RagdollController>(),
            root.Get<CharacterHp>(),
            GetComponentManaged<RagdollAI>(root),
            root.Get<WeaponManager>()->currentWeapon};
}

void Sparrer::Wear(const std::string& skinId) const {
    root->Get<SkinManager>()->EquipSkin(SkinTemplate(skinId).Instantiate<Skin>());
}

void Sparrer::GoLimp() const {
    controller->DeactiveController();
    parts->SetActiveMuscle(false);
}

float Sparrer::JointGap() const {
    float widest = 0;
    for (const auto& part : parts->listPart) {
        // Parts without a hinge are passed over; with no hinge at all the result is 0.
        if (const auto hinge = part->GetObject().Get<engine::HingeJoint>()) widest = std::max(widest, hinge->Gap());
    }
    return widest / fighter::kHeight;
}

bool Sparrer::IsFinite() const {
    return engine::IsFinite(parts->CenterPoint()) && engine::IsFinite(parts->OverAllVelocity());
}

}  // namespace game
