#pragma once
// The helper threads the renderer shares work with: art met at once measured and painted
// together, large repaints composed in bands. Below both Svg and Raster.
#include <cstddef>
#include <functional>

namespace engine::workers {

// Runs work(0) .. work(n - 1) on up to kThreads threads, this one among them, and returns
// when all are done (the helper threads are made once and kept). Pictures entering at once
// (a scene drawn the first time) are measured and painted this way, and large repaints
// composed in memory are cut in bands composed this way. One call runs at a time; work that
// calls it again runs there on its own thread.
constexpr unsigned kThreads = 4;
void parallelFor(size_t n, const std::function<void(size_t)>& work);

}  // namespace engine::workers
