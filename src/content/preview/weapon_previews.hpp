#pragma once

namespace game {

/// Registers "Preview/Weapon/<id>" and "Icon/Weapon/<id>" for each weapon, made of the art that it fights with.
void RegisterWeaponPreviews();

}  // namespace game
