#pragma once

#include <string>

#include "content/setup/item_grids.hpp"

namespace game {

/// The places of one player's things, from the middle of the tray's top edge.
struct StationLayout {
    Vec2 traySize;
    GridLayout grid;
    Vec2 fighter;  ///< The bottom of its square.
    float fighterSize;
    Vec2 buttons;  ///< The middle of their column.
    float buttonSize;
    std::string nameSuffix;  ///< Of the buttons "Skin", "Weapon" and "Colour".
};

/// A player's fighter, the three buttons that dress it, and the tray in which their grids open. Returns the tray's
/// panel, whose contents the grids cover. `fight` closes them, so that what is on show is what fights.
SceneObject& AddStation(SceneObject& spot, const StationLayout& layout, int playerIndex, ViewAnim& setupView,
                        engine::Button& fight);

}  // namespace game
