#pragma once

#include <string>

#include "engine/engine.hpp"

namespace game {

/// The game's name and version, on the virtual clock and without a window.
engine::Config BaseConfig();

/// Registers the content and the start-up hooks, and starts up. `scene`, if not empty, is where to go afterwards.
/// Throws FatalError if there is no such scene.
void Launch(engine::Engine& engine, const std::string& scene = {});

}  // namespace game
