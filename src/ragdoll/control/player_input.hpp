#pragma once

#include "ragdoll/control/ragdoll_controller.hpp"
#include "ui/joystick/joystick.hpp"

namespace game {

/// Steers a fighter with a joystick: it walks and aims that way, upwards charges a jump, and letting go fires the
/// skill.
class PlayerInput final : public Component {
public:
    Ref<RagdollController> ragdollController;
    bool m_useKeyboard = true;  ///< The keyboard's axes stand in for a centred stick.
    Ref<Joystick> joystick;

    /// The stick is only listened to from the first run on.
    void SetJoystick(Joystick& newJoystick);
    Vec2 GetDirection() const { return m_direction; }
    void UpdateDiretion();

    void OnJoystickDown() {}
    /// The stick is centred by now, so the skill takes the last frame's direction. A stick let go while the game is
    /// paused fires nothing.
    void OnJoystickUp() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 m_direction;
    Callback<> m_onJoystickDownAction;
    Callback<> m_onJoystickUpAction;
};

}  // namespace game
