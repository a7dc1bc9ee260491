/*
 * Turns the stick or the keyboard into one stored direction per frame, which steers the fighter
 * through its controller and charges a jump when it points upwards far enough. Releasing the stick
 * comes in as a callback between those updates and uses the stored direction.
 */
#include "ragdoll/control/player_input.hpp"

#include "engine/input/input.hpp"
#include "ragdoll/body/angles.hpp"

namespace game {
namespace {

constexpr float kLeastJumpDeflection = 0.5f;
constexpr float kJumpConeAngle = 60;

Vec2 KeyboardAxes() {
    const auto& input = State<engine::Input>();
    return {input.Axis("Horizontal"), input.Axis("Vertical")};
}

}  // namespace

void PlayerInput::SetJoystick(Joystick& newJoystick) {
    if (joystick) {
        joystick->onPointerDown.Remove(m_onJoystickDownAction);
        joystick->onPointerUp.Remove(m_onJoystickUpAction);
    }
    joystick = newJoystick;
    joystick->onPointerDown.Add(m_onJoystickDownAction);
    joystick->onPointerUp.Add(m_onJoystickUpAction);
}

void PlayerInput::UpdateDiretion() {
    m_direction = joystick ? joystick->GetAxis() : KeyboardAxes();
    // The stick wins while it is deflected. The keyboard is normalised here, so axes of (1, 1)
    // become about (0.71, 0.71).
    if (joystick && m_useKeyboard && m_direction == Vec2(0)) m_direction = engine::Normalized(KeyboardAxes());
}

void PlayerInput::OnJoystickUp() const {
    if (Time::Scale() > 0) ragdollController->UseWeaponSkill(m_direction);
}

void PlayerInput::OnStart() {
    m_onJoystickDownAction = {this, &PlayerInput::OnJoystickDown};
    m_onJoystickUpAction = {this, &PlayerInput::OnJoystickUp};
    // SetJoystick hands both callbacks to the stick, so they must be bound before this call.
    if (joystick) SetJoystick(*joystick);
}

void PlayerInput::OnFrame() {
    UpdateDiretion();
    ragdollController->Move(m_direction);
    // A direction of (0.6, 0.6) has length 0.85 and lies 45 degrees off up, so it charges; (1, 0)
    // is 90 degrees off and only walks.
    if (glm::length(m_direction) > kLeastJumpDeflection && AngleBetween(m_direction, {0, 1}) < kJumpConeAngle) {
        ragdollController->ChargeJump(m_direction);
    }
}

}  // namespace game
