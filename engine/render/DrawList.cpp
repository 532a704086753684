#include "engine/render/DrawList.h"

#include <cmath>
#include <cstring>

#include "engine/display/Container.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

SDL_Color toSdl(Color c, double alpha) {
    double a = std::clamp(c.a * alpha, 0.0, 255.0);
    return SDL_Color{c.r, c.g, c.b, uint8_t(std::lround(a))};
}

SDL_Vertex vertex(Point p, SDL_Color c) {
    SDL_Vertex v;
    v.position = SDL_FPoint{float(p.x), float(p.y)};
    v.color = c;
    v.tex_coord = SDL_FPoint{0, 0};
    return v;
}

// How much the matrix scales lengths (geometric mean of the axes).
double scaleOf(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// Segments for a full turn of a curve of radius r stage pixels.
int curveSegments(double rPx) {
    return std::clamp(int(rPx * 0.6) + 12, 12, 128);
}

Rect normalised(const ArtItem& it) {
    return Rect::make(std::min(it.x, it.x + it.w), std::min(it.y, it.y + it.h), std::fabs(it.w),
                      std::fabs(it.h));
}

void ellipseOutline(const Rect& b, double scale, std::vector<Point>& pts) {
    double rx = b.w / 2, ry = b.h / 2, cx = b.x + rx, cy = b.y + ry;
    int n = curveSegments(std::max(rx, ry) * scale);
    pts.clear();
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

void roundRectOutline(const Rect& b, double radius, double scale, std::vector<Point>& pts) {
    double r = std::clamp(radius, 0.0, std::min(b.w, b.h) / 2);
    pts.clear();
    if (r <= 0) {
        pts = {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
        return;
    }
    int per = std::max(2, curveSegments(r * scale) / 4);
    const Point centres[4] = {{b.x + r, b.y + r}, {b.right() - r, b.y + r},
                              {b.right() - r, b.bottom() - r}, {b.x + r, b.bottom() - r}};
    const double startDeg[4] = {180, 270, 0, 90};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= per; ++i) {
            double t = (startDeg[c] + 90.0 * i / per) * kPi / 180;
            pts.push_back({centres[c].x + r * std::cos(t), centres[c].y + r * std::sin(t)});
        }
    }
}

void rectOutline(const Rect& b, std::vector<Point>& pts) {
    pts = {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
}

// Outline of an art item in its own space; false when it has none (text).
bool outlineOf(const ArtItem& it, double scale, std::vector<Point>& pts, bool& closed) {
    closed = true;
    switch (it.kind) {
        case ArtKind::Rect: rectOutline(normalised(it), pts); return true;
        case ArtKind::RoundRect: roundRectOutline(normalised(it), it.radius, scale, pts); return true;
        case ArtKind::Ellipse: ellipseOutline(normalised(it), scale, pts); return true;
        case ArtKind::Polygon: pts = it.points; return pts.size() >= 2;
        case ArtKind::Line: pts = it.points; closed = false; return pts.size() >= 2;
        case ArtKind::Text: return false;
    }
    return false;
}

void fillFan(const std::vector<Point>& pts, const Matrix& m, SDL_Color col, DrawList& out) {
    if (pts.size() < 3) return;
    Point c{0, 0};
    for (const Point& p : pts) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= double(pts.size());
    c.y /= double(pts.size());
    Point gc = m.apply(c);
    Point prev = m.apply(pts.back());
    for (const Point& p : pts) {
        Point g = m.apply(p);
        out.addTriangle(gc, prev, g, col);
        prev = g;
    }
}

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Point p, Point a, Point b, Point c) {
    // Triangle a, b, c is counter-clockwise in the positive-area sense.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// A 64-bit hash over raw bytes, eight at a time.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void word(uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    void bytes(const void* p, size_t n) {
        auto* c = static_cast<const unsigned char*>(p);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, c + i, 8);
            word(w);
        }
        if (i < n) {
            uint64_t w = 0;
            std::memcpy(&w, c + i, n - i);
            word(w ^ (uint64_t(n - i) << 56));
        }
        h ^= h >> 29;
    }
    void num(double v) { bytes(&v, sizeof v); }
    void num(uint64_t v) { bytes(&v, sizeof v); }
};

void hashSubtree(const DisplayObject& o, const Matrix& rel, Hasher& h, int& count) {
    if (!o.visible()) return;
    const double ms[6] = {rel.a, rel.b, rel.c, rel.d, rel.tx, rel.ty};
    h.bytes(ms, sizeof ms);
    if (const auto* art = o.art()) {
        for (const ArtItem& it : *art) {
            if (it.kind == ArtKind::Text) continue;
            ++count;
            const double nums[7] = {double(int(it.kind)), it.x, it.y, it.w, it.h, it.radius,
                                    it.stroke ? it.strokeWidth : -1.0};
            h.bytes(nums, sizeof nums);
            if (!it.points.empty()) h.bytes(it.points.data(), it.points.size() * sizeof(Point));
        }
    }
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
        h.num(uint64_t(c->numChildren()));
        for (const auto& ch : c->children()) hashSubtree(*ch, rel * ch->matrix(), h, count);
    }
}

struct Outline {
    std::vector<Point> pts;
    bool closed = true;
    double extra = 0;  // the item's own stroke width, in the glowing object's space
};

void collectOutlines(const DisplayObject& o, const Matrix& rel, double objScale, std::vector<Outline>& outs) {
    if (!o.visible()) return;
    if (const auto* art = o.art()) {
        double relScale = scaleOf(rel);
        std::vector<Point> pts;
        for (const ArtItem& it : *art) {
            bool closed;
            if (!outlineOf(it, objScale * relScale, pts, closed)) continue;
            Outline ol;
            ol.closed = closed;
            ol.extra = it.stroke ? it.strokeWidth * relScale : 0;
            ol.pts.reserve(pts.size());
            for (const Point& p : pts) ol.pts.push_back(rel.apply(p));
            outs.push_back(std::move(ol));
        }
    }
    if (const auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& ch : c->children()) collectOutlines(*ch, rel * ch->matrix(), objScale, outs);
}

}  // namespace

void DrawList::addTriangle(Point a, Point b, Point c, SDL_Color col) {
    if (batches.empty() || batches.back().kind != DrawBatch::Triangles)
        batches.push_back({DrawBatch::Triangles, int(vertices.size()), 0});
    vertices.push_back(vertex(a, col));
    vertices.push_back(vertex(b, col));
    vertices.push_back(vertex(c, col));
    batches.back().count += 3;
}

void DrawList::addText(DrawText t) {
    batches.push_back({DrawBatch::Text, int(texts.size()), 1});
    texts.push_back(std::move(t));
}

namespace drawing {

std::vector<int> triangulate(const std::vector<Point>& in) {
    std::vector<int> tris;
    // Drop repeated points (and a closing copy of the first).
    std::vector<int> idx;
    idx.reserve(in.size());
    for (int i = 0; i < int(in.size()); ++i) {
        if (!idx.empty() && in[idx.back()].x == in[i].x && in[idx.back()].y == in[i].y) continue;
        idx.push_back(i);
    }
    while (idx.size() > 1 && in[idx.front()].x == in[idx.back()].x && in[idx.front()].y == in[idx.back()].y)
        idx.pop_back();
    int n = int(idx.size());
    if (n < 3) return tris;

    double area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) area += in[idx[j]].x * in[idx[i]].y - in[idx[i]].x * in[idx[j]].y;
    if (area == 0) return tris;
    if (area < 0) std::reverse(idx.begin(), idx.end());

    // Convex: a fan does it. Ear clipping costs up to n^3, so very long outlines (which
    // hand-drawn art never has) are fanned too rather than stalling a frame.
    bool convex = true;
    for (int i = 0; i < n && convex; ++i)
        if (cross(in[idx[i]], in[idx[(i + 1) % n]], in[idx[(i + 2) % n]]) < 0) convex = false;
    if (convex || n > 400) {
        for (int i = 1; i + 1 < n; ++i) tris.insert(tris.end(), {idx[0], idx[i], idx[i + 1]});
        return tris;
    }

    // Ear clipping.
    std::vector<int> v = idx;
    int guard = 2 * int(v.size());
    for (int i = int(v.size()) - 1; v.size() > 2;) {
        if (guard-- <= 0) break;  // self-intersecting: keep what was found
        int nv = int(v.size());
        int u = i % nv, w1 = (u + 1) % nv, w2 = (u + 2) % nv;
        Point a = in[v[u]], b = in[v[w1]], c = in[v[w2]];
        double turn = cross(a, b, c);
        if (std::fabs(turn) <= 1e-12) {  // a point on a straight run adds no area
            v.erase(v.begin() + w1);
            guard = 2 * int(v.size());
            i = u;
            continue;
        }
        bool ear = turn > 0;
        if (ear) {
            for (int k = 0; k < nv; ++k) {
                if (k == u || k == w1 || k == w2) continue;
                Point p = in[v[k]];
                if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y))
                    continue;
                if (insideTriangle(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
        }
        if (ear) {
            tris.insert(tris.end(), {v[u], v[w1], v[w2]});
            v.erase(v.begin() + w1);
            guard = 2 * int(v.size());
            i = u;
        } else {
            i = u + 1;
        }
    }
    return tris;
}

void addStroke(const std::vector<Point>& in, bool closed, double width, const Matrix& m, SDL_Color col,
               std::vector<SDL_Vertex>& out) {
    std::vector<Point> p;
    p.reserve(in.size());
    for (const Point& q : in)
        if (p.empty() || std::fabs(p.back().x - q.x) > 1e-9 || std::fabs(p.back().y - q.y) > 1e-9) p.push_back(q);
    if (closed && p.size() > 2 && std::fabs(p.front().x - p.back().x) < 1e-9 && std::fabs(p.front().y - p.back().y) < 1e-9)
        p.pop_back();
    size_t n = p.size();
    if (n < 2 || width <= 0) return;
    if (n == 2) closed = false;
    double hw = width / 2;
    size_t segs = closed ? n : n - 1;
    std::vector<Point> normals(segs);
    for (size_t i = 0; i < segs; ++i) {
        Point a = p[i], b = p[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        normals[i] = {-dy / len, dx / len};
    }
    std::vector<Point> left(n), right(n);
    for (size_t j = 0; j < n; ++j) {
        Point off;
        if (!closed && j == 0) {
            off = {normals[0].x * hw, normals[0].y * hw};
        } else if (!closed && j == n - 1) {
            off = {normals[segs - 1].x * hw, normals[segs - 1].y * hw};
        } else {
            Point a = normals[(j + segs - 1) % segs], b = normals[j % segs];
            Point mid{a.x + b.x, a.y + b.y};
            double len = std::sqrt(mid.x * mid.x + mid.y * mid.y);
            if (len < 1e-6) {
                off = {a.x * hw, a.y * hw};
            } else {
                mid = {mid.x / len, mid.y / len};
                double cosHalf = mid.x * a.x + mid.y * a.y;
                double k = hw / std::max(cosHalf, 0.25);  // miter, limited to 4 half widths
                off = {mid.x * k, mid.y * k};
            }
        }
        left[j] = m.apply(Point{p[j].x + off.x, p[j].y + off.y});
        right[j] = m.apply(Point{p[j].x - off.x, p[j].y - off.y});
    }
    for (size_t i = 0; i < segs; ++i) {
        size_t j = (i + 1) % n;
        out.push_back(vertex(left[i], col));
        out.push_back(vertex(right[i], col));
        out.push_back(vertex(right[j], col));
        out.push_back(vertex(left[i], col));
        out.push_back(vertex(right[j], col));
        out.push_back(vertex(left[j], col));
    }
}

void addArt(const ArtItem& it, const Matrix& m, double alpha, DrawList& out, double scale) {
    if (scale < 0) scale = scaleOf(m);
    if (it.kind == ArtKind::Text) {
        if (it.text.empty()) return;
        DrawText t;
        t.text = it.text;
        t.size = it.size;
        t.bold = it.bold;
        t.align = it.align;
        t.color = it.fill ? *it.fill : Color::rgb(0x000000);
        t.color.a = uint8_t(std::lround(std::clamp(t.color.a * alpha, 0.0, 255.0)));
        t.box = Rect::make(it.x, it.y, it.w, it.h);
        t.matrix = m;
        if (t.color.a > 0) out.addText(std::move(t));
        return;
    }
    std::vector<Point> pts;
    bool closed = true;
    if (!outlineOf(it, scale, pts, closed)) return;
    if (it.fill && closed) {
        SDL_Color c = toSdl(*it.fill, alpha);
        if (c.a > 0) {
            if (it.kind == ArtKind::Rect) {
                Point a = m.apply(pts[0]), b = m.apply(pts[1]), cc = m.apply(pts[2]), d = m.apply(pts[3]);
                out.addTriangle(a, b, cc, c);
                out.addTriangle(a, cc, d, c);
            } else if (it.kind == ArtKind::Polygon) {
                std::vector<int> tris = triangulate(pts);
                for (size_t i = 0; i + 2 < tris.size(); i += 3)
                    out.addTriangle(m.apply(pts[tris[i]]), m.apply(pts[tris[i + 1]]), m.apply(pts[tris[i + 2]]), c);
            } else {
                fillFan(pts, m, c, out);
            }
        }
    }
    if (it.stroke) {
        SDL_Color c = toSdl(*it.stroke, alpha);
        if (c.a > 0) {
            // Hairlines stay one stage pixel wide.
            double w = scale > 0 ? std::max(it.strokeWidth, 1.0 / scale) : it.strokeWidth;
            if (out.batches.empty() || out.batches.back().kind != DrawBatch::Triangles)
                out.batches.push_back({DrawBatch::Triangles, int(out.vertices.size()), 0});
            size_t before = out.vertices.size();
            addStroke(pts, closed, w, m, c, out.vertices);
            out.batches.back().count += int(out.vertices.size() - before);
        }
    }
}

}  // namespace drawing

void DrawListBuilder::build(DisplayObject& root, DrawList& out) {
    out.clear();
    ++pass_;
    double alpha = 1;
    for (const DisplayObject* p = root.parent(); p; p = p->parent()) {
        if (!p->visible()) return;
        alpha *= p->alpha();
    }
    walk(root, root.globalMatrix(), alpha, out);
    for (auto it = glowCache_.begin(); it != glowCache_.end();) {
        if (it->second.lastUsed != pass_) it = glowCache_.erase(it);
        else ++it;
    }
    // Meshes unused for a few seconds go (a clip may come back to a frame soon).
    if (pass_ % 60 == 0 || meshes_.size() > 8192) {
        uint64_t keep = meshes_.size() > 8192 ? 0 : 300;
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            if (it->second.lastUsed + keep < pass_) it = meshes_.erase(it);
            else ++it;
        }
    }
}

// Art is tessellated once per distinct item and band of scales, then only transformed.
void DrawListBuilder::emitArt(const ArtItem& it, const Matrix& m, double alpha, DrawList& out) {
    if (it.kind == ArtKind::Text) {
        drawing::addArt(it, m, alpha, out);
        return;
    }
    if (!it.fill && !it.stroke) return;
    double scale = scaleOf(m);
    if (scale <= 1e-9) return;
    // Scales in steps of about 19%: curve division and hairlines follow the band.
    double band = std::round(std::log2(scale) * 4);
    double bandScale = std::exp2(band / 4);

    Hasher h;
    const double nums[8] = {double(int(it.kind)), it.x, it.y, it.w, it.h, it.radius, it.strokeWidth, band};
    h.bytes(nums, sizeof nums);
    const uint32_t cols[2] = {
        it.fill ? (uint32_t(it.fill->r) << 24 | uint32_t(it.fill->g) << 16 | uint32_t(it.fill->b) << 8 | it.fill->a) : 0,
        it.stroke ? (uint32_t(it.stroke->r) << 24 | uint32_t(it.stroke->g) << 16 | uint32_t(it.stroke->b) << 8 | it.stroke->a)
                  : 0};
    const uint8_t has[2] = {uint8_t(it.fill ? 1 : 0), uint8_t(it.stroke ? 1 : 0)};
    h.bytes(cols, sizeof cols);
    h.bytes(has, sizeof has);
    if (!it.points.empty()) h.bytes(it.points.data(), it.points.size() * sizeof(Point));

    Mesh& mesh = meshes_[h.h];
    if (mesh.lastUsed == 0) {
        ++meshBuilds_;
        scratch_.clear();
        drawing::addArt(it, Matrix{}, 1.0, scratch_, bandScale);
        mesh.local = scratch_.vertices;
    }
    mesh.lastUsed = pass_;
    if (mesh.local.empty()) return;

    if (out.batches.empty() || out.batches.back().kind != DrawBatch::Triangles)
        out.batches.push_back({DrawBatch::Triangles, int(out.vertices.size()), 0});
    size_t base = out.vertices.size();
    out.vertices.insert(out.vertices.end(), mesh.local.begin(), mesh.local.end());
    SDL_Vertex* dst = out.vertices.data() + base;
    SDL_Vertex* end = out.vertices.data() + out.vertices.size();
    const float a = float(m.a), b = float(m.b), c = float(m.c), d = float(m.d), tx = float(m.tx), ty = float(m.ty);
    for (SDL_Vertex* v = dst; v != end; ++v) {
        float x = v->position.x, y = v->position.y;
        v->position.x = a * x + c * y + tx;
        v->position.y = b * x + d * y + ty;
    }
    if (alpha < 1) {
        const int scaled = int(std::lround(alpha * 256));
        for (SDL_Vertex* v = dst; v != end; ++v) v->color.a = uint8_t((v->color.a * scaled + 128) >> 8);
    }
    out.batches.back().count += int(mesh.local.size());
}

void DrawListBuilder::walk(DisplayObject& o, const Matrix& m, double alpha, DrawList& out) {
    if (!o.visible()) return;
    double a = alpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    if (o.glow) emitGlow(o, m, a, out);
    if (const auto* art = o.art())
        for (const ArtItem& it : *art) emitArt(it, m, a, out);
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& ch : c->children()) walk(*ch, m * ch->matrix(), a, out);
}

// The halo: the outlines of the object's art (its own and its visible descendants'),
// stroked six times with growing width in the glow colour, so that it is densest at the
// edge and fades outward; the object itself then covers the inner half. Built in the
// object's local space and kept until its content or scale changes.
void DrawListBuilder::emitGlow(DisplayObject& o, const Matrix& m, double alpha, DrawList& out) {
    const Glow& g = *o.glow;
    double scale = scaleOf(m);
    if (scale <= 1e-9) return;
    double quantScale = std::round(scale * 64) / 64;

    Hasher h;
    int count = 0;
    h.num(g.blur);
    h.num(g.strength);
    h.bytes(&g.color, sizeof g.color);
    h.num(quantScale);
    hashSubtree(o, Matrix{}, h, count);

    GlowEntry& e = glowCache_[&o];
    auto owner = e.owner.lock();
    if (owner.get() != &o || e.signature != h.h) {
        ++glowBuilds_;
        e.owner = o.weak_from_this();
        e.signature = h.h;
        e.local.clear();
        std::vector<Outline> outs;
        if (count <= 300) collectOutlines(o, Matrix{}, scale, outs);
        if (outs.empty()) {
            Rect b = o.localContentBounds();
            if (b.valid) {
                Outline ol;
                roundRectOutline(b, std::min(g.blur, std::min(b.w, b.h) / 2), scale, ol.pts);
                outs.push_back(std::move(ol));
            }
        }
        double extent = std::max(g.blur, 2.0) * 0.75 / scale;  // how far the halo reaches, local units
        double layerAlpha = std::clamp(0.11 * g.strength, 0.03, 0.5);
        SDL_Color col{g.color.r, g.color.g, g.color.b,
                      uint8_t(std::lround(std::clamp(g.color.a * layerAlpha, 0.0, 255.0)))};
        const int layers = 6;
        for (int k = layers; k >= 1; --k) {
            double w = 2 * extent * k / layers;
            for (const Outline& ol : outs) drawing::addStroke(ol.pts, ol.closed, w + ol.extra, Matrix{}, col, e.local);
        }
    }
    e.lastUsed = pass_;
    if (e.local.empty()) return;
    if (out.batches.empty() || out.batches.back().kind != DrawBatch::Triangles)
        out.batches.push_back({DrawBatch::Triangles, int(out.vertices.size()), 0});
    out.vertices.reserve(out.vertices.size() + e.local.size());
    for (const SDL_Vertex& v : e.local) {
        SDL_Vertex t = v;
        Point p = m.apply(Point{v.position.x, v.position.y});
        t.position = SDL_FPoint{float(p.x), float(p.y)};
        t.color.a = uint8_t(std::lround(v.color.a * std::clamp(alpha, 0.0, 1.0)));
        out.vertices.push_back(t);
    }
    out.batches.back().count += int(e.local.size());
}

}  // namespace engine
