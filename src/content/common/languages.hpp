#pragma once

namespace game {

/// The language database's setting and template, and the localised pictures.
void RegisterLanguages();

}  // namespace game
