#pragma once

#include <string>

namespace game {

/// What a player could tell of the running game, as one line of JSON.
std::string StateReport();

}  // namespace game
