#pragma once

#include <string>
#include <vector>

namespace game {

/// The ids of what a fighter wears and holds. An id is empty where there is none, as for the colour of a fighter whose
/// colour was left to its template.
struct FighterLook {
    std::string skin;
    std::string weapon;
    std::string color;
};

/// Of the fighters on the screen, in the order that they were made: player 1 comes first.
std::vector<FighterLook> FighterLooks();
/// Empty outside a battle.
std::string MapId();

/// What a player could tell of the running game, as one line of JSON.
std::string StateReport();

}  // namespace game
