#pragma once

#include <vector>

#include "engine/input/input.hpp"
#include "ui/joystick/joystick.hpp"

namespace game {

/// Lets keys act as a finger on the joystick of its object: holding any presses it, and letting go of all lifts it.
class KeyboardFinger final : public Component {
public:
    struct Keys {
        engine::Key up, left, down, right;
    };

    static constexpr Keys kLetters{engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D};
    static constexpr Keys kArrows{engine::Key::Up, engine::Key::Left, engine::Key::Down, engine::Key::Right};

    std::vector<Keys> keySets;
    /// Seconds for which a diagonal outlasts one of its keys. Two keys never come up together, and the skill should
    /// still fire along the diagonal.
    float diagonalGrace = 0.08f;

private:
    void OnCreate() override { m_joystick = GetObject().Get<Joystick>(); }
    void OnFrame() override;

    bool IsHeld(engine::Key Keys::* side) const;
    bool CanPress() const;
    void Aim(const Vec2& wanted);

    Ref<Joystick> m_joystick;
    bool m_pressing = false;
    Vec2 m_direction;
    double m_lastDiagonal = -999;
};

}  // namespace game
