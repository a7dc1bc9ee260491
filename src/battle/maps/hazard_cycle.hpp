#pragma once

#include "core/prelude.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sound/sound_entry.hpp"

namespace game {

/// Lets a hazard lie in wait, tremble as a warning, come out, stay a while and go back, again and again.
/// It begins with the wait, so that no battle is lost before it has started.
class HazardCycle final : public Component {
public:
    Ref<engine::Body> body;          ///< Kinematic.
    Ref<engine::Collider> collider;  ///< Off while it waits, so that its tips may show.
    Vec2 reach;                      ///< From where it waits to where it stays.
    float wait = 9;                  ///< Seconds, like the next two.
    float travel = 0.3f;             ///< Each way.
    float stay = 2;
    engine::SoundEntry sfxWarning;
    engine::SoundEntry sfxStrike;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec2 m_home;
    float m_time = 0;
};

}  // namespace game
