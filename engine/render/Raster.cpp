/*
 * Paints art items through cairo into premultiplied ARGB pixels and keeps the results in a
 * byte-bounded cache. Bounds from boundsOf go to plan, which picks the raster's size, scale and
 * origin; RasterCache::canvas allocates pixels of that size, paintInto fills them and store takes
 * them over under a key. paintItems draws ordinary shapes as cairo paths in local units, and sends
 * those too large for cairo's coordinates to paintGiant, which cuts them in device pixels first.
 * Surfaces are owned by hand: whatever leaves the cache must go through release, and bytes_, map_
 * and lru_ must change together.
 */
#include "engine/render/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <functional>

#include "engine/render/Svg.h"

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace engine {

namespace raster {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kRegionGrid = 256;  // a partial raster's edges snap to this many pixels

void setColour(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

// Items may have negative sizes: x = 10 with w = -4 becomes x = 6 with w = 4.
Rect normalised(const ArtItem& it) {
    return Rect::make(std::min(it.x, it.x + it.w), std::min(it.y, it.y + it.h), std::fabs(it.w), std::fabs(it.h));
}

// Builds the item's outline as the current path; false when it has none.
bool outline(cairo_t* cr, const ArtItem& it, bool& closed) {
    closed = true;
    cairo_new_path(cr);
    switch (it.kind) {
        case ArtKind::Rect: {
            Rect b = normalised(it);
            cairo_rectangle(cr, b.x, b.y, b.w, b.h);
            return true;
        }
        case ArtKind::RoundRect: {
            Rect b = normalised(it);
            // Held to half the shorter side so that opposite corners cannot overlap: a 100 x 20
            // box with radius 50 gets 10. An empty box gets 0 and falls to the plain rectangle.
            double r = std::clamp(it.radius, 0.0, std::min(b.w, b.h) / 2);
            if (r <= 0) {
                cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                return true;
            }
            cairo_new_sub_path(cr);
            // cairo_arc first draws a line from the current point to the start of the arc, so the
            // four corners alone also give three straight sides; closing the path adds the top
            // one.
            cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
            cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
            cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
            cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
            cairo_close_path(cr);
            return true;
        }
        case ArtKind::Ellipse: {
            Rect b = normalised(it);
            // A zero scale would make the matrix singular and put the cairo context into an error
            // state, spoiling what is painted after it.
            if (b.w <= 0 || b.h <= 0) return false;
            cairo_save(cr);
            cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
            cairo_scale(cr, b.w / 2, b.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // The path outlives the restore, but the scale does not: the stroke that follows then
            // has an even width instead of being stretched with the ellipse.
            cairo_restore(cr);
            cairo_close_path(cr);
            return true;
        }
        case ArtKind::Polygon:
        case ArtKind::Line: {
            if (it.points.size() < 2) return false;
            cairo_move_to(cr, it.points[0].x, it.points[0].y);
            for (size_t i = 1; i < it.points.size(); ++i) cairo_line_to(cr, it.points[i].x, it.points[i].y);
            // An open line is never filled; callers test `closed` before filling.
            closed = it.kind == ArtKind::Polygon;
            if (closed) cairo_close_path(cr);
            return true;
        }
        case ArtKind::Text:
        case ArtKind::Svg: return false;
    }
    return false;
}

// Cairo keeps device coordinates in fixed point (about +-8 million pixels); art that reaches
// further (a huge shape under a huge scale) is cut to the raster first, in doubles.
constexpr double kGiant = double(1 << 21);

// Sutherland-Hodgman: each pass keeps what lies on the inner side of one edge of c and hands its
// result to the next. The result can run along the edges of c, which suits a fill but not a
// stroke; paintGiant therefore cuts strokes segment by segment.
std::vector<Point> clipPolygon(std::vector<Point> poly, const Rect& c) {
    auto pass = [&](auto inside, auto cut) {
        std::vector<Point> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Point a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cut(a, b));
        }
        poly.swap(out);
    };
    // Called only for ends on opposite sides of the cut, so b.x - a.x is not zero; the same holds
    // for y in atY.
    auto atX = [](Point a, Point b, double x) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    auto atY = [](Point a, Point b, double y) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    pass([&](Point p) { return p.x >= c.x; }, [&](Point a, Point b) { return atX(a, b, c.x); });
    pass([&](Point p) { return p.x <= c.right(); }, [&](Point a, Point b) { return atX(a, b, c.right()); });
    pass([&](Point p) { return p.y >= c.y; }, [&](Point a, Point b) { return atY(a, b, c.y); });
    pass([&](Point p) { return p.y <= c.bottom(); }, [&](Point a, Point b) { return atY(a, b, c.bottom()); });
    return poly;
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool clipSegment(Point& a, Point& b, const Rect& c) {
    // t0..t1 is the part of the segment still inside, narrowed by one edge at a time. From (-10,
    // 5) to (10, 5) against x and y in 0..8, the left edge gives t0 = 0.5 and the right one t1 =
    // 0.9, leaving (0, 5) to (8, 5).
    double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - c.x, c.right() - a.x, a.y - c.y, c.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly on one side of it, and dividing would be by
        // zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are computed from the old start, which the next line overwrites.
    Point a0 = a;
    a = {a0.x + t0 * dx, a0.y + t0 * dy};
    b = {a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}

// The outline of a giant item in device pixels, fine enough where it crosses `near`.
std::vector<Point> giantOutline(const ArtItem& it, const Matrix& m, const Rect& near) {
    std::vector<Point> out;
    if (it.kind == ArtKind::Polygon || it.kind == ArtKind::Line) {
        // Straight edges stay straight under the matrix, so the mapped corners are enough.
        for (const Point& p : it.points) out.push_back(m.apply(p));
        return out;
    }
    Rect b = normalised(it);
    if (it.kind != ArtKind::Ellipse) {  // a rounded corner of that size is flat on any screen
        for (Point p : {Point{b.x, b.y}, Point{b.right(), b.y}, Point{b.right(), b.bottom()}, Point{b.x, b.bottom()}})
            out.push_back(m.apply(p));
        return out;
    }
    const double rx = b.w / 2, ry = b.h / 2, cx = b.x + rx, cy = b.y + ry;
    const double radius = std::max(rx, ry) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    auto at = [&](double t) { return m.apply(Point{cx + rx * std::cos(t), cy + ry * std::sin(t)}); };
    std::function<void(double, double, Point, Point, int)> arc = [&](double t0, double t1, Point p0, Point p1, int depth) {
        // Estimated gap between arc and chord, in pixels; halving the angle quarters it. With a
        // radius of 1,000,000 a first span of 1/256 turn gives about 75, and five halvings bring
        // it below 0.25.
        double sag = radius * (t1 - t0) * (t1 - t0) / 8;
        Rect span;
        span.include(p0);
        span.include(p1);
        // Grown by the sag, so that an arc bulging into `near` is split even when its chord lies
        // outside. Spans that stay away from it remain a single chord.
        span = Rect::make(span.x - sag, span.y - sag, span.w + 2 * sag, span.h + 2 * sag);
        if (depth < 48 && sag > 0.25 && span.intersects(near)) {
            double tm = (t0 + t1) / 2;
            Point pm = at(tm);
            arc(t0, tm, p0, pm, depth + 1);
            arc(tm, t1, pm, p1, depth + 1);
        } else {
            out.push_back(p1);
        }
    };
    const int n = 256;
    Point prev = at(0);
    out.push_back(prev);
    for (int i = 0; i < n; ++i) {
        double t0 = 2 * kPi * i / n, t1 = 2 * kPi * (i + 1) / n;
        Point next = at(t1);
        arc(t0, t1, prev, next, 0);
        prev = next;
    }
    out.pop_back();  // the closing copy of the first point
    return out;
}

// Draws in device pixels under an identity matrix, with m applied to the points beforehand. The
// target must be an image surface, since its size sets the area to cut to.
void paintGiant(cairo_t* cr, const ArtItem& it, const Matrix& m, double minWidth) {
    cairo_surface_t* target = cairo_get_target(cr);
    const double w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // The mean scale of the two axes, for the stroke width: scales of 4 and 1 give 2.
    const double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const double lineW = std::min(std::max(it.strokeWidth, minWidth) * scale, 1e5);
    // Wider than the stroke, so the ends and edges made by cutting fall outside the picture.
    const double margin = lineW + 4;
    const Rect near = Rect::make(-margin, -margin, w + 2 * margin, h + 2 * margin);
    std::vector<Point> pts = giantOutline(it, m, near);
    const bool closed = it.kind != ArtKind::Line;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (it.fill && closed && it.fill->a > 0 && pts.size() >= 3) {
        std::vector<Point> poly = clipPolygon(pts, near);
        if (poly.size() >= 3) {
            cairo_new_path(cr);
            cairo_move_to(cr, poly[0].x, poly[0].y);
            for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
            cairo_close_path(cr);
            setColour(cr, *it.fill);
            cairo_fill(cr);
        }
    }
    if (it.stroke && it.stroke->a > 0 && it.strokeWidth > 0 && pts.size() >= 2) {
        cairo_new_path(cr);
        size_t segs = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < segs; ++i) {
            Point a = pts[i], b = pts[(i + 1) % pts.size()];
            if (!clipSegment(a, b, near)) continue;
            // Each piece is a subpath of its own, as neighbours may have been cut apart. All go
            // into one stroke, so a translucent colour is not laid twice where they overlap.
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        setColour(cr, *it.stroke);
        cairo_set_line_width(cr, lineW);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// kGiant is 2,097,152, about a quarter of cairo's range. The test is negated so that a NaN edge in
// a valid box counts as giant too.
bool isGiant(const ArtItem& it, const Matrix& m) {
    Rect d = m.apply(it.bounds());
    return d.valid && !(std::fabs(d.x) < kGiant && std::fabs(d.y) < kGiant && std::fabs(d.right()) < kGiant &&
                        std::fabs(d.bottom()) < kGiant);
}

}  // namespace

// The range is checked before the cast, because casting a double that does not fit an int is
// undefined. The cast drops the fraction towards zero (-2.7 gives -2), so round first where the
// direction matters.
int toPixels(double v, int lo, int hi) {
    if (!(v >= lo)) return lo;  // NaN too
    if (v >= hi) return hi;
    return int(v);
}

// Items are painted in list order, later ones on top.
void paintItems(cairo_t* cr, const std::vector<const ArtItem*>& items, double minWidth, bool detached) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const ArtItem* p : items) {
        const ArtItem& it = *p;
        if (it.kind == ArtKind::Text) continue;
        if (it.kind == ArtKind::Svg) {
            // Written as a negation so that a NaN scale is skipped along with zero and negative
            // ones.
            if (!it.svg || !(it.scale > 0)) continue;
            cairo_save(cr);
            cairo_translate(cr, it.x, it.y);
            cairo_scale(cr, it.scale, it.scale);
            if (detached) it.svg->paintDetached(cr);
            else it.svg->paint(cr);
            cairo_restore(cr);
            continue;
        }
        if (!it.fill && !it.stroke) continue;
        cairo_matrix_t cm;
        cairo_get_matrix(cr, &cm);
        // (a, b) is where the local x axis goes and (c, d) the y axis; plan reads its scales from
        // the same pairs.
        const Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
        if (isGiant(it, m)) {
            paintGiant(cr, it, m, minWidth);
            continue;
        }
        bool closed = true;
        if (!outline(cr, it, closed)) continue;
        if (it.fill && closed && it.fill->a > 0) {
            setColour(cr, *it.fill);
            // The path is preserved so that the stroke follows the same outline, painted over the
            // fill.
            cairo_fill_preserve(cr);
        }
        if (it.stroke && it.stroke->a > 0 && it.strokeWidth > 0) {
            setColour(cr, *it.stroke);
            // At half a pixel per unit minWidth is 2, so a stroke 1 unit wide is drawn 2 wide,
            // which is one pixel.
            cairo_set_line_width(cr, std::max(it.strokeWidth, minWidth));
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

Rect boundsOf(const std::vector<const ArtItem*>& items) {
    Rect r;
    for (const ArtItem* it : items)
        if (it->kind != ArtKind::Text) r.unite(it->bounds());
    return r;
}

// Each early return leaves ok false, which means there is nothing to paint; the other fields count
// only when ok is true.
Plan plan(Rect b, const Matrix& m, int outW, int outH) {
    Plan p;
    if (!b.valid || !(b.w > 0) || !(b.h > 0)) return p;
    double kx = std::hypot(m.a, m.b), ky = std::hypot(m.c, m.d);
    // Both scales are divisors below, so zero, infinite and NaN ones are refused here.
    if (!(kx > 1e-6 && ky > 1e-6) || !std::isfinite(kx) || !std::isfinite(ky)) return p;
    // Raster pixels on the grid of whole local pixels: art at whole coordinates of an
    // object at a whole position lands on whole output pixels.
    {
        // The left and top move outwards to a whole raster pixel while the right and bottom stay:
        // at kx = 2, b.x = 1.7 becomes floor(3.4) / 2 = 1.5.
        double x0 = std::floor(b.x * kx) / kx, y0 = std::floor(b.y * ky) / ky;
        b = Rect::make(x0, y0, b.right() - x0, b.bottom() - y0);
    }
    const double fullW = std::ceil(b.w * kx), fullH = std::ceil(b.h * ky);
    const double outArea = std::max(1.0, double(outW) * double(outH));
    double x0 = 0, y0 = 0, x1 = fullW, y1 = fullH;
    // For a 1280 x 800 output the whole is kept up to 2,048,000 pixels, provided neither side
    // exceeds kMaxTextureSide.
    if (fullW * fullH > 2 * outArea || fullW > kMaxTextureSide || fullH > kMaxTextureSide) {
        // Only what is on the output (and a margin, so that a small pan reuses it).
        double margin = 0.25 * std::max(outW, outH);
        Rect view = m.inverse().apply(Rect::make(-margin, -margin, outW + 2 * margin, outH + 2 * margin));
        if (!view.valid) return p;
        const double g = kRegionGrid;
        // Edges snap outwards to the grid, so slightly different views share one raster: a view
        // from 300 to 1700 gives 256 to 1792, then held within the whole.
        x0 = std::clamp(std::floor((view.x - b.x) * kx / g) * g, 0.0, fullW);
        y0 = std::clamp(std::floor((view.y - b.y) * ky / g) * g, 0.0, fullH);
        x1 = std::clamp(std::ceil((view.right() - b.x) * kx / g) * g, 0.0, fullW);
        y1 = std::clamp(std::ceil((view.bottom() - b.y) * ky / g) * g, 0.0, fullH);
        p.partial = true;
    }
    // Art wholly off the output has both ends clamped to the same value and ends here.
    if (!(x1 > x0) || !(y1 > y0)) return p;
    x1 = std::min(x1, x0 + kMaxTextureSide);
    y1 = std::min(y1, y0 + kMaxTextureSide);
    p.rx = x0;
    p.ry = y0;
    p.w = toPixels(x1 - x0, 1, kMaxTextureSide);
    p.h = toPixels(y1 - y0, 1, kMaxTextureSide);
    p.sx = kx;
    p.sy = ky;
    // The pixel offset turned back into local units: rx = 256 at kx = 2 lies 128 units right of
    // b.x.
    p.origin = {b.x + p.rx / kx, b.y + p.ry / ky};
    p.ok = true;
    return p;
}

void paintInto(Canvas& c, const std::vector<const ArtItem*>& items, const Plan& p, bool detached) {
    c.opaque = false;
    // The canvas must have the plan's exact size; otherwise its pixels are left as they are.
    if (!c.pixels || c.w != p.w || c.h != p.h) return;
    auto* base = static_cast<unsigned char*>(c.pixels);
    cairo_surface_t* cs = cairo_image_surface_create_for_data(base, CAIRO_FORMAT_ARGB32, c.w, c.h, c.pitch);
    cairo_t* cr = cairo_create(cs);
    // Cleared through cairo, so that it paints as on a surface of its own (which it knows to
    // be clear, and composites the first shapes onto exactly): the pictures do not change.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_scale(cr, p.sx, p.sy);
    // Applied to points before the scale: with origin 10 and sx = 2, local 13 lands on pixel 6.
    cairo_translate(cr, -p.origin.x, -p.origin.y);
    // One raster pixel in local units, measured along the coarser axis.
    paintItems(cr, items, 1 / std::min(p.sx, p.sy), detached);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are read directly below.
    cairo_surface_flush(cs);
    const bool painted = cairo_surface_status(cs) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(cs);
    c.opaque = painted;
    // When painting failed, every row is zeroed. Otherwise the first pixel with alpha below 255
    // settles the answer and later rows are not scanned.
    for (int y = 0; y < c.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(c.pitch));
        if (!painted) std::memset(row, 0, size_t(c.w) * 4);
        else if (c.opaque)
            for (int x = 0; x < c.w; ++x)
                if ((row[x] >> 24) != 255) {
                    c.opaque = false;
                    break;
                }
    }
}

namespace {
constexpr size_t kMappedBytes = 256 * 1024;  // from this size on, a surface has its own mapping
// Only its address matters: freeSurface compares it to tell mapped pixels from SDL's own.
char mappedTag;                              // userdata of a surface whose pixels are mapped
}  // namespace

SDL_Surface* newSurface(int w, int h) {
    if (w <= 0 || h <= 0 || w > (1 << 16) || h > (1 << 16)) return nullptr;
    const size_t bytes = size_t(w) * size_t(h) * 4;
#if defined(__unix__)
    if (bytes >= kMappedBytes) {
        // Anonymous mappings start zeroed, so the surface is clear without a memset. If mapping or
        // wrapping fails, the ordinary SDL surface below is used.
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels != MAP_FAILED) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
            if (s) {
                s->userdata = &mappedTag;
                return s;
            }
            munmap(pixels, bytes);
        }
    }
#endif
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

void freeSurface(SDL_Surface* s) {
    if (!s) return;
#if defined(__unix__)
    if (s->userdata == &mappedTag) {
        void* pixels = s->pixels;
        // The pitch was set to w * 4, so this is the length that was mapped. It is read before the
        // surface is freed.
        const size_t bytes = size_t(s->pitch) * size_t(s->h);
        SDL_FreeSurface(s);  // made from our pixels: leaves them
        munmap(pixels, bytes);
        return;
    }
#endif
    SDL_FreeSurface(s);
}

// Starts at 1, so the 0 a RasterEntry begins with is never a picture's id. The counter has no
// lock: calls must not overlap.
uint64_t nextPictureId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace raster

// ---------------------------------------------------------------- RasterCache

RasterEntry* RasterCache::find(uint64_t key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    // Splicing moves the list node without invalidating the iterator kept in the slot. Together
    // with the frame mark, it shields the entry from eviction this frame.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.e.lastUsed = frame_;
    return &it->second.e;
}

// Clears the pointer, so releasing twice does no harm. The entry's `bytes` stays, and the cache
// subtracts it after the release.
void Picture::release() {
    raster::freeSurface(pixels);
    pixels = nullptr;
}

// A kept surface of that size: painted on any thread, then kept as it is.
Canvas RasterCache::canvas(int w, int h) {
    // If no surface can be made, pixels stays null: paintInto then does nothing and store keeps an
    // empty entry.
    Canvas c;
    c.w = w;
    c.h = h;
    c.surface = raster::newSurface(w, h);
    if (c.surface) {
        c.pixels = c.surface->pixels;
        c.pitch = c.surface->pitch;
    }
    return c;
}

// Takes over the canvas's surface. The returned pointer holds until the entry is replaced,
// evicted, dropped or cleared; nothing is evicted here, so the bound may be passed until the frame
// ends.
RasterEntry* RasterCache::store(uint64_t key, Canvas& c, RasterEntry e) {
    if (auto it = map_.find(key); it != map_.end()) {
        it->second.e.release();
        bytes_ -= it->second.e.bytes;
        lru_.erase(it->second.lru);
        map_.erase(it);
    }
    ++stores_;
    e.opaque = c.opaque;
    e.pixels = c.surface;
    e.id = raster::nextPictureId();
    // A failed canvas is stored with size 0 and no bytes, so find returns an entry whose
    // drawable() is false.
    e.w = e.drawable() ? c.w : 0;
    e.h = e.drawable() ? c.h : 0;
    e.bytes = size_t(e.w) * size_t(e.h) * 4;
    // Emptied so that the surface has one owner, the entry.
    c = Canvas{};
    e.lastUsed = frame_;
    lru_.push_front(key);
    Slot& slot = map_[key];
    slot.e = std::move(e);
    slot.lru = lru_.begin();
    bytes_ += slot.e.bytes;
    return &slot.e;
}

// Walks from the oldest entry towards the newest until the total fits. Erasing returns the node
// after the erased one, so the next step back reaches its newer neighbour; a kept entry is simply
// stepped past.
void RasterCache::evict() {
    auto it = lru_.end();
    while (bytes_ > maxBytes_ && it != lru_.begin()) {
        --it;
        auto m = map_.find(*it);
        if (m->second.e.lastUsed == frame_) continue;  // drawn in this frame: kept
        m->second.e.release();
        bytes_ -= m->second.e.bytes;
        map_.erase(m);
        it = lru_.erase(it);
    }
}

// Ignores the byte bound: whatever this frame has not found or stored goes, even when there is
// room.
void RasterCache::releaseUnused() {
    for (auto it = lru_.begin(); it != lru_.end();) {
        auto m = map_.find(*it);
        if (m->second.e.lastUsed == frame_) {
            ++it;
            continue;
        }
        m->second.e.release();
        bytes_ -= m->second.e.bytes;
        map_.erase(m);
        it = lru_.erase(it);
    }
}

void RasterCache::drop(uint64_t key) {
    auto m = map_.find(key);
    if (m == map_.end()) return;
    m->second.e.release();
    bytes_ -= m->second.e.bytes;
    lru_.erase(m->second.lru);
    map_.erase(m);
}

void RasterCache::clear() {
    // Entries do not free their pixels when destroyed, so each is released before the map lets go
    // of it.
    for (auto& [k, slot] : map_) slot.e.release();
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

}  // namespace engine
