/*
 * Holds the plain value types the display code computes with: points, boxes, affine transforms and
 * 8-bit colours. Boxes grow by union, and a transform maps a box by uniting its four mapped
 * corners, so the result is again axis-aligned. Nothing here allocates or keeps state between
 * calls.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned rectangle. An empty rectangle (w or h < 0 via `none()`) unions as identity.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    // This flag, not the size, marks emptiness: a default Rect is empty, while one of zero width
    // and height from make() still counts in unions and hit tests.
    bool valid = false;

    static Rect make(double x, double y, double w, double h) { return Rect{x, y, w, h, true}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(Point p) const { return valid && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool intersects(const Rect& o) const {
        return valid && o.valid && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    void unite(const Rect& o) {
        if (!o.valid) return;
        // The zeros of an empty box must not be merged in, or every union would stretch to the
        // origin.
        if (!valid) { *this = o; return; }
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        x = std::min(x, o.x);
        y = std::min(y, o.y);
        w = r - x;
        h = b - y;
    }
    void include(Point p) { unite(Rect{p.x, p.y, 0, 0, true}); }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o : apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Matrix inverse() const {
        double det = a * d - b * c;
        // A transform flattened to nothing (a scale of 0) has no inverse; the all-zero matrix
        // sends every point to (0, 0) instead of dividing by almost zero.
        if (std::fabs(det) < 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        if (!r.valid) return r;
        Rect out;
        out.include(apply(Point{r.x, r.y}));
        out.include(apply(Point{r.right(), r.y}));
        out.include(apply(Point{r.x, r.bottom()}));
        out.include(apply(Point{r.right(), r.bottom()}));
        return out;
    }
};

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    // Packed as 0xRRGGBB: 0xFF8000 gives r 255, g 128, b 0. Bits above the lowest 24 are dropped.
    static Color rgb(uint32_t v, uint8_t alpha = 255) {
        return Color{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), alpha};
    }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
