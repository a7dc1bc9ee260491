#pragma once

#include "data/setup/battle_selections.hpp"

/// The maps on offer form a ring, in which the random map stands between the last and the first.
namespace game::MapChoice {

inline int Before(int index) {
    return (index == MapSetupDI::kRandom ? static_cast<int>(MapTable::RowsFiltered().size()) : index) - 1;
}

inline int After(int index) {
    return index + 1 < std::ssize(MapTable::RowsFiltered()) ? index + 1 : MapSetupDI::kRandom;
}

inline engine::Sprite Icon(int index, const engine::Sprite& random) {
    return index == MapSetupDI::kRandom ? random : MapTable::RowsFiltered().at(static_cast<std::size_t>(index))->icon;
}

}  // namespace game::MapChoice
