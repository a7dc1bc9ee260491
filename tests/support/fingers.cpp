/*
 * Turns gestures into pointer and key events, pushes them to the engine's shared input and runs a
 * frame, so the game has reacted by the time a call returns. All pointer gestures pass through
 * Send, which costs one frame each: a tap takes two frames and a drag of 10 takes 12.
 */
#include "support/fingers.hpp"

#include <gtest/gtest.h>

namespace game {

using engine::Vec2;
using Type = engine::PointerEvent::Type;

void Fingers::Down(Vec2 point, std::int64_t finger) const {
    Send(Type::Down, point, finger);
}

void Fingers::Move(Vec2 point, std::int64_t finger) const {
    Send(Type::Move, point, finger);
}

void Fingers::Up(Vec2 point, std::int64_t finger) const {
    Send(Type::Up, point, finger);
}

void Fingers::Drag(Vec2 from, Vec2 to, int frames) const {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting starts at 1 because Down already covered `from`. With 4 frames the moves land
        // at 0.25, 0.5, 0.75 and 1 of the way, so the finger is at `to` before it lifts.
        Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Up(to);
}

void Fingers::TapAt(Vec2 point) const {
    Down(point);
    Up(point);
}

void Fingers::Tap(const engine::Component& target) const {
    TapAt(engine::Inspection::ScreenPoint(target.GetObject()));
}

void Fingers::Tap(const std::string& name) const {
    const auto control = engine::Inspection::FindPressable(name);
    // A failed ASSERT returns from this function only, before the empty control is dereferenced.
    // The calling test carries on.
    ASSERT_TRUE(control) << engine::Inspection::WhyNotPressable(name);
    Tap(*control);
}

void Fingers::Back() const {
    for (const bool down : {true, false}) {
        engine::State<engine::Input>().Push(engine::KeyEvent{engine::Key::Escape, down});
    }
    m_engine.RunFrame();
}

void Fingers::Send(Type type, Vec2 point, std::int64_t finger) const {
    engine::State<engine::Input>().Push(engine::PointerEvent{type, finger, point});
    m_engine.RunFrame();
}

}  // namespace game
