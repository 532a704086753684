/*
 * Computes the bounding box of a drawing primitive and tests whether a point hits it, both in
 * local space. contains() chooses by kind: box kinds reuse bounds(), an ellipse is tested by its
 * equation, and polygons and lines use the two geometry helpers. Svg art answers for itself once
 * the placement has been undone.
 */
#include "engine/display/Art.h"

#include <cmath>

#include "engine/render/Svg.h"

namespace engine {

namespace {

double distToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the projection of p along the segment, clamped so that points past an end measure to
    // that end. Equal endpoints give t = 0, the distance to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return std::sqrt(cx * cx + cy * cy);
}

bool insidePolygon(Point p, const std::vector<Point>& pts) {
    bool in = false;
    size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Each edge crossed to the right of p flips the result. The one-sided y comparison counts
        // a shared vertex once and rules out division by zero on horizontal edges.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

Rect ArtItem::bounds() const {
    Rect r;
    if (kind == ArtKind::Svg) {
        if (!svg) return r;
        Rect ink = svg->inkBounds();
        if (!ink.valid) return r;
        return Rect::make(x + scale * ink.x, y + scale * ink.y, scale * ink.w, scale * ink.h);
    }
    if (kind == ArtKind::Polygon || kind == ArtKind::Line) {
        for (const Point& p : points) r.include(p);
    } else {
        // A negative size is turned round: x = 10 with w = -4 spans 6 to 10.
        r = Rect::make(std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h));
    }
    if (r.valid && stroke && kind != ArtKind::Text) {
        // The stroke is centred on the outline, so half its width lies outside.
        double s = strokeWidth / 2;
        r.x -= s;
        r.y -= s;
        r.w += 2 * s;
        r.h += 2 * s;
    }
    return r;
}

bool ArtItem::contains(Point p) const {
    switch (kind) {
        case ArtKind::Svg:
            return svg && scale > 0 && svg->painted(Point{(p.x - x) / scale, (p.y - y) / scale});
        case ArtKind::Rect:
        case ArtKind::RoundRect:
        case ArtKind::Text:
            return bounds().contains(p);
        case ArtKind::Ellipse: {
            Rect b = bounds();
            double rx = b.w / 2, ry = b.h / 2;
            if (rx <= 0 || ry <= 0) return false;
            double dx = (p.x - (b.x + rx)) / rx, dy = (p.y - (b.y + ry)) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
        case ArtKind::Polygon:
            if (points.size() < 3) return false;
            if (insidePolygon(p, points)) return true;
            // Without a stroke only the interior counts; with one, points near an edge hit too.
            if (!stroke) return false;
            [[fallthrough]];
        case ArtKind::Line: {
            // At least one unit of reach keeps hairlines hittable.
            double tol = std::max(strokeWidth / 2, 1.0);
            for (size_t i = 1; i < points.size(); ++i)
                if (distToSegment(p, points[i - 1], points[i]) <= tol) return true;
            if (kind == ArtKind::Polygon && points.size() > 2)
                return distToSegment(p, points.back(), points.front()) <= tol;
            return false;
        }
    }
    return false;
}

}  // namespace engine
