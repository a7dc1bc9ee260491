#pragma once

namespace engine {

/// How many pieces of art and text have been rasterised so far, for tests and benchmarks.
int RasterisedCount();
/// How many batches of triangles have been left out so far, as something opaque covered them.
int HiddenBatchCount();
/// Returns once the window has drawn all it was sent, for benchmarks that time frames.
void WaitUntilDrawn();

}  // namespace engine
