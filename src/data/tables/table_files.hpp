#pragma once

namespace game {

/// Makes the JSON files in assets/tables the four tables. Each is read at its first use.
void RegisterGameTables();

}  // namespace game
