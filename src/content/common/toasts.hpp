#pragma once

namespace game {

/// The three toast presenters, and their setting.
void RegisterToasts();

}  // namespace game
