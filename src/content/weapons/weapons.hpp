#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace game {

/// Registers one template, "Weapon/<id>", for each weapon. What a weapon fires is registered elsewhere.
void RegisterWeapons();

Template WeaponTemplate(const std::string& id);
/// In alphabetical order.
std::vector<std::string> WeaponIds();

}  // namespace game
