#pragma once

namespace game {

/// The notification and yes/no popups, and their settings.
void RegisterMessagePopups();

}  // namespace game
