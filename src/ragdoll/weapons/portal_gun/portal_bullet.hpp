#pragma once

#include "core/prelude.hpp"
#include "engine/physics/collider.hpp"

namespace game {

/// Flies until it touches something or its time is up, reports that, and is gone.
class PortalBullet final : public Component {
public:
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;
    float lifeTime = 2;  ///< Seconds.

    /// `force` is the speed that it gains.
    void Fire(Vec2 direction, float force, Callback<> onEnd);

private:
    void OnFrame() override;
    void OnContactBegin(const engine::Contact&) override { End(); }

    void End();

    Callback<> m_onEnd;
    double m_lastTimeFire = 0;
    bool m_fired = false;
};

}  // namespace game
