#include "ragdoll/weapons/katana/dragon.hpp"

namespace game {

void Dragon::OnFrame() {
    const Vec2 heading = GetTransform().Right();
    // Blending toward the exact opposite, which keys often ask for, would only shorten the heading and never turn it.
    const bool reversing = glm::dot(heading, engine::Normalized(m_direction)) < -0.99f;
    const Vec2 wanted = reversing ? engine::Perpendicular(heading) * std::copysign(1.0f, heading.x) : m_direction;
    const Vec2 facing = engine::Lerp(heading, wanted, steer * Time::Delta());
    if (facing != Vec2(0)) GetTransform().SetAngle(engine::AngleOf(facing));
    rigidbody2D->SetVelocity(Vec2(GetTransform().Right()) * maxSpeed);
}

}  // namespace game
