#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

// One drawing primitive in an object's local space.
enum class ArtKind { Rect, RoundRect, Ellipse, Polygon, Line, Text };

enum class Align { Left, Center, Right };

struct ArtItem {
    ArtKind kind = ArtKind::Rect;
    // Rect, RoundRect, Ellipse, Text: the box. Ellipse fills its box.
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;            // RoundRect corner radius
    std::vector<Point> points;    // Polygon (closed) and Line (open polyline)
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 1;
    // Text
    std::string text;
    double size = 16;
    Align align = Align::Left;
    bool bold = false;

    Rect bounds() const;               // local bounds, stroke included
    bool contains(Point p) const;      // hit test in local space
};

}  // namespace engine
