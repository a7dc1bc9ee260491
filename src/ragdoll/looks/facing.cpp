#include "ragdoll/looks/facing.hpp"

namespace game {
namespace {

/// An aim nearer than this to the vertical keeps the side, or the face would flicker.
constexpr float kLeastSideways = 0.25f;
constexpr float kTurnSeconds = 0.08f;

}  // namespace

void RagdollFacing::OnStart() {
    m_side = handController->upperRightHand->GetTransform().Position().x > 1 ? -1 : 1;
}

void RagdollFacing::OnFrame() {
    const float sideways = engine::Normalized(handController->direction).x;
    if (std::abs(sideways) > kLeastSideways) m_side = std::copysign(1.0f, sideways);
}

void FacingMirror::OnAfterFrame() {
    Vec3 scale = GetTransform().LocalScale();
    if (!m_facing || scale.x == m_facing->Side()) return;
    scale.x = engine::MoveTowards(scale.x, m_facing->Side(), 2 * Time::Delta() / kTurnSeconds);
    GetTransform().SetLocalScale(scale);
}

void UprightMirror::OnAfterFrame() {
    const float sideways = GetTransform().Right().x;
    const Vec3 scale = GetTransform().LocalScale();
    if (sideways * scale.y < -kLeastSideways) GetTransform().SetLocalScale(scale * Vec3(1, -1, 1));
}

}  // namespace game
