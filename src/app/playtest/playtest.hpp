#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace game {

/// A step that could not be done.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a running game as a player would: through pointer and key events, and by what is on the screen.
/// The steps are listed in the README.
class Playtest {
public:
    /// `state` prints to `output`.
    Playtest(engine::Engine& engine, std::ostream& output) : m_engine(engine), m_output(output) {}

    /// Called after every frame, and may throw to fail the step.
    std::function<void()> check;

    /// One step a line; empty lines and those that start with # are skipped. Throws StepFailure, whose text starts
    /// with the line's number.
    void Run(std::istream& script);
    /// Throws StepFailure.
    void Step(const std::string& line);

private:
    void Wait(const std::string& seconds);
    void Until(const std::string& condition);
    void Tap(const std::string& name);
    void Stick(const std::string& playerAndAxis);
    void Release(const std::string& player);
    void Back(const std::string& nothing);
    void Network(const std::string& onOrOff);
    void Monkey(const std::string& seconds);
    void Shot(const std::string& file);
    void PrintState(const std::string& nothing);

    void RunFrames(int count);
    void Touch(engine::PointerEvent::Type type, engine::Vec2 point, int frames);
    void TapAt(engine::Vec2 point);
    void MonkeyAbout();

    engine::Engine& m_engine;
    std::ostream& m_output;
};

}  // namespace game
