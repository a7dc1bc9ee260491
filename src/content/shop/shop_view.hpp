#pragma once

namespace game {

/// The epic shop, for either orientation.
void RegisterShopView();

}  // namespace game
