#include "ragdoll/looks/facing.hpp"

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {
namespace {

/// An aim nearer than this to the vertical keeps the side, or the face would flicker.
constexpr float kLeastSideways = 0.25f;
/// A turn shows as a squeeze to this width, which then eases out.
constexpr float kTurnWidth = 0.7f;
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void RagdollFacing::OnStart() {
    m_side = GetObject().Get<RagdollPartManager>()->BodyPoint().x > 0 ? -1 : 1;
}

void RagdollFacing::OnFrame() {
    const float sideways = engine::Normalized(handController->direction).x;
    if (std::abs(sideways) > kLeastSideways) m_side = std::copysign(1.0f, sideways);
}

void FacingMirror::OnAfterFrame() {
    Vec3 scale = GetTransform().LocalScale();
    if (!m_facing || scale.x == m_facing->Side()) return;
    if (scale.x * m_facing->Side() < 0) scale.x = kTurnWidth * m_facing->Side();
    scale.x = engine::MoveTowards(scale.x, m_facing->Side(), (1 - kTurnWidth) * Time::Delta() / kTurnSeconds);
    GetTransform().SetLocalScale(scale);
}

void UprightMirror::OnAfterFrame() {
    const float sideways = GetTransform().Right().x;
    const Vec3 scale = GetTransform().LocalScale();
    if (sideways * scale.y < -kLeastSideways) GetTransform().SetLocalScale(scale * Vec3(1, -1, 1));
}

}  // namespace game
