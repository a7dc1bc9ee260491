#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "film.hpp"

namespace game {

/// The empty scene that each duel is set up in.
inline constexpr const char* kArenaScene = "Arena";

struct DuelSetup {
    std::array<std::string, 2> weapons;
    std::string map;
    /// A computer level from 1 to 9, with its hit points and blows; 0 for a player's hit points and level 3's blows.
    std::array<int, 2> levels{};
};

struct DuelResult {
    std::array<float, 2> damage{};  ///< Dealt.
    std::optional<int> winner;
    std::optional<std::string> cause;
    double seconds = 0;
    float jointGap = 0;  ///< In body heights.
    bool escaped = false;
    bool finite = true;
    double frameMicroseconds = 0;
    double box2dMicroseconds = 0;
};

/// Lets two computer fighters fight until one is dead or the time is up. The film is optional.
DuelResult RunDuel(engine::Engine& engine, const DuelSetup& setup, Film* film);

}  // namespace game
