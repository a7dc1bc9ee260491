#pragma once

namespace engine {

class Engine;

/// Hands what has happened to the window to the input and to the engine.
void PumpWindowEvents(Engine& engine);

}  // namespace engine
