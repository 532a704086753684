#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

class SvgPart;

// One drawing primitive in an object's local space.
enum class ArtKind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Svg };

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
    // Svg: what is drawn, placed as local = (x, y) + scale * (its user space point).
    std::shared_ptr<const SvgPart> svg;
    double scale = 1;

    Rect bounds() const;               // local bounds, stroke included
    // Hit test in local space: in the shape of a primitive, where svg art is painted.
    bool contains(Point p) const;
};

}  // namespace engine
