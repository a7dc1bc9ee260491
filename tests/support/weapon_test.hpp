#pragma once

#include "engine/scene/scene_graph.hpp"
#include "support/fighter_test.hpp"

namespace game {

/// One armed fighter that tries its skill. The test fails if that hurts it or pulls it apart.
class WeaponTest : public FighterTest {
protected:
    static constexpr float kStart = -30;  ///< Where it stands.
    static constexpr Vec2 kRight{1, 0};

    void TearDown() override;

    /// Makes the owner, and gives it the time to aim.
    Weapon& Arm(const std::string& weaponId, Vec2 aim = kRight);
    template <std::derived_from<Weapon> W>
    W& Arm(const std::string& weaponId, Vec2 aim = kRight) {
        return dynamic_cast<W&>(Arm(weaponId, aim));
    }
    /// An idle fighter that far to the right of the start, whose weapon is out of the way.
    Sparrer SpawnTarget(float distance);
    /// A loose, weightless body.
    static engine::Body& AddBall(Vec2 position, float mass = 1);

    void Fire() const { Fire(m_aim); }
    void Fire(Vec2 direction) const { m_owner.controller->UseWeaponSkill(direction); }
    /// Keeps aiming, too lightly to walk far.
    void Hold(double seconds);

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return State<engine::SceneGraph>().FindAll<T>();
    }

    Sparrer m_owner;

private:
    Vec2 m_aim{0};
};

}  // namespace game
