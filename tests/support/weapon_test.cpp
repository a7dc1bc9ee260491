/*
 * Prepares one armed fighter and checks on it when the test ends. Arm stores the owner and its
 * aim, which Hold and Fire use afterwards, so it has to be called first.
 */
#include "support/weapon_test.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void WeaponTest::TearDown() {
    // A test that never armed a fighter has no owner to check. The checks read the live fighter,
    // so they come before the base class's TearDown.
    if (m_owner.root) {
        EXPECT_EQ(m_owner.hp->currentHp, m_owner.hp->maxHp) << "a weapon never hurts its owner";
        EXPECT_LT(m_owner.JointGap(), 0.05);
    }
    FighterTest::TearDown();
}

Weapon& WeaponTest::Arm(const std::string& weaponId, Vec2 aim) {
    m_owner = SpawnFighter(kStart, weaponId);
    m_aim = aim;
    Hold(1.2);
    return *m_owner.weapon;
}

Sparrer WeaponTest::SpawnTarget(float distance) {
    Sparrer target = SpawnFighter(kStart + distance);
    // Without its colliders the target's weapon cannot touch the owner or block a shot.
    for (const auto& collider : target.weapon->GetListWeaponCollider()) collider->SetEnabled(false);
    return target;
}

engine::Body& WeaponTest::AddBall(Vec2 position, float mass) {
    return *SceneObject::Create("Ball", nullptr, [&](SceneObject& ball) {
                ball.transform.SetPosition(position);
                auto& body = ball.Add<engine::Body>();
                body.mass = mass;
                body.gravityScale = 0;
                ball.Add<engine::Collider>(engine::Shape::Circle(0.5f));
            }).Get<engine::Body>();
}

void WeaponTest::Hold(double seconds) {
    // An aim of {1, 0} becomes a push of {0.05, 0}: the direction is kept, at a twentieth of the
    // strength.
    Steer(m_owner, m_aim * 0.05f, seconds);
}

}  // namespace game
