#pragma once

#include "data/setup/character_setup_di.hpp"
#include "data/tables/ragdoll_color_table.hpp"

namespace game {

/// The colour that player 0 or 1 has chosen, or white if none.
inline Color PlayerColor(int playerIndex) {
    const std::string id = CharacterSetupDI::GetColorId(playerIndex);
    return id.empty() ? Color() : RagdollColorTable::GetColorById(id);
}

}  // namespace game
