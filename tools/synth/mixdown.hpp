#pragma once

#include "recipe.hpp"
#include "samples.hpp"

namespace synth {

/// The whole sound, with its peak at the recipe's level. Throws std::runtime_error if nothing can be heard.
Samples MixDown(const Recipe& recipe);

}  // namespace synth
