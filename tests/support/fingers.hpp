#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/inspection.hpp"

namespace game {

/// Works the screen through real pointer events, with a frame after each: `Fingers(GetEngine()).Tap("Play")`.
class Fingers {
public:
    explicit Fingers(engine::Engine& engine) : m_engine(engine) {}

    void Down(engine::Vec2 point, std::int64_t finger = 0) const;
    void Move(engine::Vec2 point, std::int64_t finger = 0) const;
    void Up(engine::Vec2 point, std::int64_t finger = 0) const;
    /// Down, across in that many frames, and up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) const;

    void TapAt(engine::Vec2 point) const;
    /// At its centre, whatever is there.
    void Tap(const engine::Component& target) const;
    /// The control with that label or object name. Fails the test if a finger couldn't press it.
    void Tap(const std::string& name) const;
    /// Presses and lets go of the back key within one frame.
    void Back() const;

private:
    void Send(engine::PointerEvent::Type type, engine::Vec2 point, std::int64_t finger) const;

    engine::Engine& m_engine;
};

}  // namespace game
