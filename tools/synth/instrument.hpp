#pragma once

#include "recipe.hpp"
#include "samples.hpp"

namespace synth {

/// One note that is held for that long, and its release. The seed chooses the noise.
Samples PlayNote(const Layer& layer, const Sweep& pitch, double seconds, unsigned seed);

}  // namespace synth
