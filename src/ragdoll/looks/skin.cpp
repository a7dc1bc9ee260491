/*
 * Puts a skin on a fighter, either by hanging an object on one part or by naming a skin of the
 * skeleton, and then switches the graphic manager to the look that goes with it. EquipSkin needs
 * the part manager that OnCreate fetches.
 */
#include "ragdoll/looks/skin.hpp"

#include <stdexcept>

#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {

void SkinSimple::SetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    if (partIdIsParent.empty()) throw std::invalid_argument("PartId cannot null!");
    const Ref<RagdollPart> part = ragdollPartManager.GetPartById(partIdIsParent);
    if (!part) throw std::invalid_argument("A skin asks for the unknown part " + partIdIsParent);

    // The parent comes first, because the position and angle below are relative to it.
    GetObject().SetParent(&part->GetObject());
    GetTransform().SetLocalPosition(Vec3(localPointInPart, 0));
    GetTransform().SetLocalAngle(localRotationInPart);
    ragdollPartManager.GetObject().Get<RagdollPartGraphicManager>()->SwitchToDefaultSkin();
}

void SkinSkeletal::SetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    const SceneObject& fighter = ragdollPartManager.GetObject();
    engine::Skeleton& skeleton = *fighter.GetInChildren<engine::Skeleton>(true);
    skeleton.SetSkin(skeletalSkinName);
    skeleton.SetSlotsToSetupPose();
    skeleton.Apply();
    fighter.Get<RagdollPartGraphicManager>()->SwitchToSkeletalSkin();
}

void SkinManager::EquipSkin(Skin& skin) {
    // Stored before the setup, so it names the new skin even if the setup throws.
    currentSkin = skin;
    skin.SetupToRagdoll(*m_ragdollPartManager);
}

void SkinManager::OnStart() {
    if (currentSkin) EquipSkin(*currentSkin);
}

}  // namespace game
