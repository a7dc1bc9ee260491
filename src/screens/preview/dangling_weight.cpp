#include "screens/preview/dangling_weight.hpp"

namespace game {

void DanglingWeight::OnAfterFrame() {
    engine::Transform& self = GetObject().transform;
    const Vec2 pivot = self.Position2D();
    const float reach = length * std::abs(self.Scale().y);
    if (!std::exchange(m_hung, true)) m_weight = m_previous = Vec2(self.TransformPoint({length, 0, 0}));

    // One step of Verlet: the weight goes on as it went, falls, and is held at the chain's length.
    const float step = Time::RealDelta();
    const Vec2 went = (m_weight - m_previous) * std::pow(keptSpeed, step * 60);
    m_previous = m_weight;
    m_weight += went + Vec2(0, -gravity * reach) * step * step;
    const Vec2 chain = m_weight - pivot;
    const float stretch = glm::length(chain);
    if (stretch < 1e-6f * reach) return;
    m_weight = pivot + chain * (reach / stretch);

    // Through the parent, which may be mirrored.
    const SceneObject* parent = GetObject().Parent();
    const Vec3 local =
        parent ? parent->transform.InverseTransformPoint(Vec3(m_weight, 0)) - self.LocalPosition() : Vec3(chain, 0);
    self.SetLocalAngle(engine::AngleOf(Vec2(local)));
}

}  // namespace game
