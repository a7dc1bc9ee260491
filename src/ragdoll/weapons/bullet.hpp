#pragma once

#include "core/prelude.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/body.hpp"

namespace game {

/// A base for projectiles that are fired with a damage and a speed.
class Bullet : public Component {
public:
    virtual bool Fire(float damage, Vec3 direction, float speed) = 0;
};

/// A projectile's tint.
class BulletGraphic final : public Component {
public:
    Ref<engine::SpriteRenderer> spriteRenderer;
    Color mainColor;

    void SetMainColor(Color color) { spriteRenderer->color = mainColor = color; }
};

/// Keeps a body flying straight at one speed.
class BulletMovement final : public Component {
public:
    float moveSpeed = 50;
    Ref<engine::Body> rigidbody2D;

    void Move(Vec2 direction) { m_direction = engine::Normalized(direction); }
    void Move(Vec2 direction, float speed) {
        Move(direction);
        moveSpeed = speed;
    }

private:
    void OnPhysicsStep() override { rigidbody2D->SetVelocity(m_direction * moveSpeed); }

    Vec2 m_direction{0};
};

}  // namespace game
