#pragma once

namespace game {

/// The one-player setup in portrait and the two-player setup in landscape.
void RegisterSetupViews();

}  // namespace game
