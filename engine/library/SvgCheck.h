#pragma once
#include <string>

namespace engine {

// Bounds on svg text that arrives from outside (the art of a level package). The art a
// drawing of ours holds is plain shapes, paths, gradients and opacity; anything else costs
// a paint we cannot bound, or reaches outside the document.
struct SvgBounds {
    size_t maxBytes = 256 * 1024;     // one svg text
    int maxElements = 4000;           // elements written in the text
    int maxDepth = 32;                // element nesting
    int maxUseDepth = 4;              // <use> of a <use> of ...
    int maxDrawnElements = 8000;      // elements drawn once every <use> is expanded
    size_t maxPathData = 64 * 1024;   // characters of one d or points value
    double maxNumber = 1e5;           // any coordinate, length or size
};

// Checks `svg` against the bounds and against the kit's vocabulary: the svg root and g, defs,
// rect, circle, ellipse, line, polyline, polygon, path, linearGradient, radialGradient, stop,
// pattern (on user space, at least 2 x 2), clipPath and use (of a local element), in the svg
// namespace, with presentation attributes only. Refused: text and fonts, filters, masks,
// images, scripts, style sheets and style attributes, any reference that is not a local
// "#id" (url(...) or href), entities and DTDs, backslashes (CSS escapes) in values.
// Returns "" when the text is acceptable, otherwise what is wrong with it.
std::string checkBoundedSvg(const std::string& svg, const SvgBounds& bounds = {});

}  // namespace engine
