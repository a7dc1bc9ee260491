#pragma once

namespace engine {

/// How many pieces of art and text have been rasterised so far, for tests and benchmarks.
int RasterisedCount();
/// How many batches of triangles have been left out so far, as something opaque covered them.
int HiddenBatchCount();

}  // namespace engine
