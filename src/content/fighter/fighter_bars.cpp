/*
 * Builds the health bar and the jump charge bar on a small world-space canvas that follows the
 * fighter's torso, and gives them to the component that updates them. The root must already have
 * its part manager, CharacterHp and JumpController.
 */
#include "content/fighter/fighter_bars.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/kit/kit.hpp"
#include "engine/ui/canvas.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/looks/bones.hpp"
#include "ragdoll/looks/ragdoll_ui_updater.hpp"

namespace game {

void AddFighterBars(SceneObject& holder, SceneObject& root) {
    // The health bar's 210 canvas units come to 210 * 0.022 = 4.62 world units.
    constexpr float kWorldUnitsPerCanvasUnit = 0.022f;
    auto& follower = holder.Add<BoneFollower>();
    follower.boneTarget = root.Get<RagdollPartManager>()->BodyPart().GetObject();
    // Without this the bars would turn over with the torso.
    follower.followRotation = false;

    SceneObject& canvas = holder.AddChild("Canvas", {0, 5.6f});
    canvas.transform.SetLocalScale(kWorldUnitsPerCanvasUnit);
    canvas.Add<engine::Canvas>(engine::Renderer::Space::World).sortingOrder = fighter::kEffectOrder + 20;

    auto& bars = holder.Add<RagdollUIUpdater>();
    bars.characterHp = root.Get<CharacterHp>();
    bars.jumpController = root.Get<JumpController>();
    bars.hpFill = kit::Bar(canvas, {210, 40});
    // kit::Bar returns the fill, and the frame is its parent. Hiding the frame below therefore
    // hides both.
    bars.hpBar = bars.hpFill->GetObject().Parent()->Get<engine::Image>();
    bars.hpBar->GetObject().SetActive(false);

    bars.chargeJumpBar = kit::PlaceCenter(kit::Node(canvas, "Jump Charge", {170, 20}), kit::Anchor::Center, {0, -36})
                             .Add<engine::Image>();
    bars.chargeJumpBar->box = engine::Box{10};
    bars.chargeJumpBar->fillAmount = 0;
    bars.chargeJumpBarColorA = palette::Cream.WithAlpha(0.2f);
    bars.chargeJumpBarColorB = palette::Sun;
}

}  // namespace game
