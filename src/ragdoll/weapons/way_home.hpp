#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/physics/collider.hpp"

namespace game {

/// Keeps the scenery from holding a loose piece of a weapon for good. Once scenery has stood between the piece and its
/// handle for a second while it was making for home, the piece passes through that until it is clear of it again.
class WayHome {
public:
    /// Once a physics step, seeking or not: a piece is only let through while it seeks, and made solid again at any
    /// time.
    void Step(engine::Body& piece, Vec2 home, bool seeking);
    /// Until then it had better make straight for home.
    bool IsPassing() const { return !m_passed.empty(); }

private:
    static void Pass(engine::Body& piece, engine::Collider& scenery, bool pass);

    float m_blockedFor = 0;  ///< Seconds.
    std::vector<Ref<engine::Collider>> m_passed;
};

}  // namespace game
