/*
 * Turns held keys into pointer events on the joystick. Each frame the keys give a direction, Aim
 * settles it, and its screen point goes out as a press, a drag or a lift. m_pressing tells whether
 * a press made here is still open, so a lift is sent only for such a press.
 */
#include "ui/joystick/keyboard_finger.hpp"

#include <algorithm>

#include "engine/ui/hit_test.hpp"

namespace game {

void KeyboardFinger::OnFrame() {
    const bool up = IsHeld(&Keys::up);
    const bool left = IsHeld(&Keys::left);
    const bool down = IsHeld(&Keys::down);
    const bool right = IsHeld(&Keys::right);
    if (!m_joystick->IsHeld()) m_pressing = false;  // A real finger has come and gone.

    if (!up && !left && !down && !right) {
        if (std::exchange(m_pressing, false)) m_joystick->OnPointerUp({});
        return;
    }

    Aim(Vec2(right - left, up - down));
    const engine::Pointer finger{.position = m_joystick->ScreenPointOf(engine::Normalized(m_direction))};
    if (m_pressing) {
        m_joystick->OnDrag(finger);
    } else if (CanPress()) {
        m_pressing = true;
        m_joystick->OnPointerDown(finger);
    }
}

bool KeyboardFinger::IsHeld(engine::Key Keys::* side) const {
    return std::ranges::any_of(keySets, [side](const Keys& keys) { return State<engine::Input>().IsHeld(keys.*side); });
}

bool KeyboardFinger::CanPress() const {
    // The hit test keeps the keys from pressing a joystick whose resting point is covered by
    // another object.
    const Ref<SceneObject> hit = engine::HitTest(m_joystick->ScreenPointOf({}));
    return !m_joystick->IsHeld() && hit && hit->IsWithin(GetObject());
}

void KeyboardFinger::Aim(const Vec2& wanted) {
    const bool diagonal = wanted.x != 0 && wanted.y != 0;
    if (diagonal) m_lastDiagonal = Time::RealNow();
    // Going from up and right to right alone turns (1, 1) into (1, 0). The dot product is 1, so
    // the diagonal stays until the grace has passed. A reversed direction gives no positive
    // product and applies at once.
    const bool onlyLostAKey = m_pressing && !diagonal && glm::dot(wanted, m_direction) > 0;
    if (!onlyLostAKey || Time::RealNow() - m_lastDiagonal > diagonalGrace) m_direction = wanted;
}

}  // namespace game
