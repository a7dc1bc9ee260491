#pragma once

namespace engine {

/// How many pieces of art and text have been rasterised so far, for tests and benchmarks.
int RasterisedCount();

}  // namespace engine
