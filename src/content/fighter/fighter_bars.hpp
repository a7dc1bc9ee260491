#pragma once

#include "core/prelude.hpp"

namespace game {

/// Makes `holder` the bars that float above the fighter on `root`.
void AddFighterBars(SceneObject& holder, SceneObject& root);

}  // namespace game
