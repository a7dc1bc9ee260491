#pragma once

#include <string>

#include "engine/base/event.hpp"
#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine {

/// Runs the frames, and owns all state: destroying it quits the game, and a new one starts afresh.
class Engine {
public:
    /// Throws FatalError if the data folder can't be used.
    explicit Engine(Config config);
    ~Engine();

    /// Called by Start, after the first scene's objects have been created and before their first runs.
    Event<> startupHooks;

    /// Opens the window if there is to be one, loads the first scene and runs the start-up hooks.
    void Start(const std::string& firstScene);

    /// Runs 60 frames a second until the game quits, or SIGINT or SIGTERM comes. Returns the exit status.
    int Run();
    void RunFrame();

    /// No frames run while it is paused.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    void RunPhysics(int steps);
    void Sweep();

    Storage m_storage;
    bool m_paused = false;
    bool m_focused = true;
};

}  // namespace engine
