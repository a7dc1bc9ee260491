#pragma once

namespace game {

/// Reads the command line and plays until the game quits. Returns the exit status.
int RunGame(int argc, const char* const* argv);

}  // namespace game
