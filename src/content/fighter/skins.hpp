#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

/// Registers "Skin/<id>", "Preview/Skin/<id>" and "Icon/Skin/<id>" for each skin.
void RegisterSkins();

inline Template SkinTemplate(const std::string& id) {
    return Template("Skin/" + id);
}

}  // namespace game
