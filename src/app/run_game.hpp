#pragma once

namespace game {

/// Reads the command line and plays until the game quits. Returns the exit status, and throws what goes wrong.
int RunGame(int argc, const char* const* argv);

}  // namespace game
