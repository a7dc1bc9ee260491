#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// Slides a wall out of the sceptre's head.
class ScrepterBulletWall final : public Component {
public:
    float coolDown = 3;     ///< Seconds.
    Template wallTemplate;  ///< Has a body, and the scale that it grows from.
    float wallDistance = 5;
    float wallLifeTime = 3;  ///< Seconds.
    engine::SoundEntry sfx;

    void Execute(Vec2 directionNormalized);
};

/// A bullet that rides on the sceptre's head until it is shot, flies straight, and is used again.
class ScrepterFlyingBullet : public Component {
public:
    float moveSpeed = 30;
    float lifeTime = 1.5f;  ///< Seconds of flight.
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;
    engine::SoundEntry sfx;

protected:
    void Launch(Vec2 direction);
    /// Stops it and makes it intangible. From then on it follows the sceptre.
    void Park();

private:
    void OnPhysicsStep() final;

    /// Each physics step of the flight, its last included.
    virtual void OnFlying() {}
    /// It is hidden by then.
    virtual void OnFlightOver() {}

    Vec2 m_direction{0};
    bool m_executing = false;
    double m_lastTimeExecute = 0;
};

/// Blows bodies away from the first thing that it touches. It does no damage.
class ScrepterBulletBoom final : public ScrepterFlyingBullet {
public:
    using Bodies = std::unordered_set<Ref<engine::Body>>;

    float coolDown = 4;  ///< Seconds.
    float explosionRadius = 30;
    float explosionForce = 100;  ///< The impulse on each collider at the centre.
    std::vector<Ref<engine::Renderer>> listRenderer;
    Ref<engine::ParticleSystem> vfxExplosion;
    engine::LayerMask whichLayerExplosionAffect;
    engine::SoundEntry sfxExplosion;

    void Execute(Vec2 direction) { Launch(direction); }
    void SetListRigidbodyIgnoreExplosion(Bodies bodies) { m_listRigidbodyIgnoreExplosion = std::move(bodies); }
    void SetListRendererEnable(bool enable) const;
    void ResetBullet();
    Routine TimerDeactive(float delay);

private:
    void OnEnable() override { ResetBullet(); }
    void OnContactBegin(const engine::Contact& contact) override;

    void Blast() const;

    Bodies m_listRigidbodyIgnoreExplosion;
};

/// Fetches a fighter to where its flight ends, short of any scenery that it was pressed into. Hiding it before then,
/// or firing it from inside the scenery, calls that off.
class ScrepterBulletTeleport final : public ScrepterFlyingBullet {
public:
    float coolDown = 3;       ///< Seconds.
    Template teleportEffect;  ///< Shown where the fighter leaves and where it arrives.
    engine::SoundEntry sfxTeleport;

    void Execute(Vec2 direction, Ref<RagdollPartManager> targetTeleport);

private:
    void OnEnable() override { Park(); }
    void OnFlying() override;
    void OnFlightOver() override;

    Ref<RagdollPartManager> m_targetTeleport;
    /// Where the fighter is fetched to: the last point of the flight before the bullet was first inside the scenery,
    /// which it can be pressed through or along. None if it set out from inside, and then nothing happens.
    std::optional<Vec2> m_reached;
    bool m_buried = false;
};

}  // namespace game
