#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

// Maps are data in assets/maps; docs/maps.md has the format.
namespace game {

/// In the order of the map table.
std::vector<std::string> MapIds();
/// Its root carries a MapInfo.
Template MapTemplate(const std::string& id);

/// Registers each map's template as "Map/<id>".
void RegisterMaps();

}  // namespace game
