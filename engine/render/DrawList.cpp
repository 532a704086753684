#include "engine/render/DrawList.h"
#include "engine/render/Compose.h"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/render/Svg.h"

namespace engine {

namespace {

// Scale steps per doubling: art is rasterised again when its scale moves past a step.
constexpr double kStepsPerOctave = 8;
// From this many pixels on, a picture sharpened at rest is painted in the background.
constexpr long kBackgroundPixels = 256 * 256;
// Pictures painted ahead (a prop's other frames) and not shown yet take at most this share
// of the cache's bound.
constexpr size_t kAheadShare = 16;
// The frames of one prop painted ahead, the nearest to the one it shows first.
constexpr int kAheadFrames = 12;

// A 64-bit hash over raw bytes, eight at a time.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    // Each word is mixed into the running state, so order matters: the same items in another order
    // give another key.
    void word(uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    // Copies through memcpy because the bytes need not be aligned for a 64-bit read. The last 1 to
    // 7 bytes are padded with zeros and their count is mixed into the top byte, so three bytes and
    // the same three followed by a zero hash differently.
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
    void num(uint64_t v) { word(v); }
    void colour(const std::optional<Color>& c) {
        // Bit 32 marks a colour that is present. Without it, fully transparent black would pack to
        // 0 and hash the same as no colour at all.
        word(c ? (uint64_t(1) << 32 | uint64_t(c->r) << 24 | uint64_t(c->g) << 16 | uint64_t(c->b) << 8 | c->a) : 0);
    }
    void item(const ArtItem& it) {
        // The fields are gathered in an array of doubles first, so no padding bytes of ArtItem
        // reach the hash. Text fields are left out, as the callers filter text items away.
        const double nums[8] = {double(int(it.kind)), it.x, it.y, it.w, it.h, it.radius, it.strokeWidth, it.scale};
        bytes(nums, sizeof nums);
        colour(it.fill);
        colour(it.stroke);
        // The svg is hashed by address, not by content. This holds for cached art because store()
        // keeps a reference to the svg in the entry, so the address cannot be given to another one
        // while the entry lives.
        word(uint64_t(reinterpret_cast<uintptr_t>(it.svg.get())));
        if (!it.points.empty()) bytes(it.points.data(), it.points.size() * sizeof(Point));
    }
};

// The length of the transformed unit x vector, so rotation does not change it: a quarter turn at
// double size has a = 0, b = 2 and still gives 2.
double lengthX(const Matrix& m) { return std::hypot(m.a, m.b); }
double lengthY(const Matrix& m) { return std::hypot(m.c, m.d); }

// The step of a scale k against the output's own scale w (0: the scale of the design).
uint64_t stepOf(double k, double w) {
    // With w = 1, k = 1.04 gives log2 * 8 = 0.45, step 0, and shares a raster with k = 1, while k
    // = 1.5 gives 4.68, step 5. The floors of 1e-9 keep the logarithm finite for a zero scale.
    double s = std::round(std::log2(std::max(k, 1e-9) / std::max(w, 1e-9)) * kStepsPerOctave);
    return uint64_t(int64_t(std::clamp(s, -1000.0, 1000.0)));
}

// Matrices are relative to the glowing object, so moving that object leaves the hash alone while
// moving a descendant changes it. It must cover what collectArt() gathers, or a halo would go
// stale. Descendants' alpha is in neither, so fading a child does not rebuild the halo.
void hashSubtree(const DisplayObject& o, const Matrix& rel, Hasher& h) {
    if (!o.visible()) return;
    const double ms[6] = {rel.a, rel.b, rel.c, rel.d, rel.tx, rel.ty};
    h.bytes(ms, sizeof ms);
    if (const auto* art = o.art())
        for (const ArtItem& it : *art)
            if (it.kind != ArtKind::Text) h.item(it);
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
        h.num(uint64_t(c->numChildren()));
        for (const auto& ch : c->children()) hashSubtree(*ch, rel * ch->matrix(), h);
    }
}

// `item` points into the art of the display object (or to a local box in emitGlow), so a list of
// these is valid only while that art is unchanged.
struct Placed {
    Matrix rel;
    const ArtItem* item;
};

void collectArt(const DisplayObject& o, const Matrix& rel, std::vector<Placed>& out) {
    if (!o.visible()) return;
    if (const auto* art = o.art())
        for (const ArtItem& it : *art)
            if (it.kind != ArtKind::Text) out.push_back({rel, &it});
    if (const auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& ch : c->children()) collectArt(*ch, rel * ch->matrix(), out);
}

// Three box blurs of radius r (about a gaussian), horizontally then vertically, in place.
void blurAlpha(std::vector<uint8_t>& a, int w, int h, int r) {
    std::vector<uint8_t> tmp(a.size());
    // Slides a window of 2r + 1 samples along each line, so the cost per pixel does not depend on
    // r. Samples beyond the ends count as 0. With r = 1 the row 0 0 255 0 0 becomes 0 85 85 85 0.
    // The strides let the same code run along rows or columns.
    auto pass = [&](const uint8_t* src, uint8_t* dst, int n, int stride, int lines, int lineStride) {
        const int win = 2 * r + 1;
        for (int l = 0; l < lines; ++l) {
            const uint8_t* s = src + size_t(l) * size_t(lineStride);
            uint8_t* d = dst + size_t(l) * size_t(lineStride);
            int sum = 0;
            for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? s[size_t(i) * size_t(stride)] : 0;
            for (int i = 0; i < n; ++i) {
                d[size_t(i) * size_t(stride)] = uint8_t((sum + win / 2) / win);
                int out = i - r, in = i + r + 1;
                if (out >= 0) sum -= s[size_t(out) * size_t(stride)];
                if (in < n) sum += s[size_t(in) * size_t(stride)];
            }
        }
    };
    // Each round goes from a to tmp and back to a, so the result ends in a. Three rounds spread
    // the alpha by 3r pixels, which is what the margin in emitGlow allows for.
    for (int k = 0; k < 3; ++k) {
        pass(a.data(), tmp.data(), w, 1, h, w);
        pass(tmp.data(), a.data(), h, w, w, 1);
    }
}

}  // namespace

std::shared_ptr<const RasterTiles> RasterTiles::of(const SDL_Surface* s, int outX, int outY) {
    if (!s || s->format->BytesPerPixel != 4) return nullptr;
    return of(s->pixels, s->pitch, s->w, s->h, outX, outY);
}

std::shared_ptr<const RasterTiles> RasterTiles::of(const void* pixels, int pitch, int w, int h, int outX, int outY) {
    if (!pixels || w <= 0 || h <= 0) return nullptr;
    constexpr int K = kSize;
    auto t = std::make_shared<RasterTiles>();
    // The second addition and modulo keep the phase in 0..K-1 for negative positions: outX = -1
    // gives K - 1, where % alone would give -1.
    t->phaseX = ((outX % K) + K) % K;
    t->phaseY = ((outY % K) + K) % K;
    t->w = w;
    t->h = h;
    // Rounded up after adding the phase, since the grid starts phaseX pixels left of the picture
    // and a partly covered last column still needs a tile.
    t->cols = (w + t->phaseX + K - 1) / K;
    t->rows = (h + t->phaseY + K - 1) / K;
    t->sig.assign(size_t(t->cols) * size_t(t->rows), 0);
    t->solid.assign(t->sig.size(), 0);
    uint32_t tile[K * K];
    for (int r = 0; r < t->rows; ++r)
        for (int c = 0; c < t->cols; ++c) {
            // The part of the tile that lies on the picture. With a phase above 0 the first tile
            // begins at a negative x, hence the clamp.
            const int x0 = std::max(0, c * K - t->phaseX), x1 = std::min(w, (c + 1) * K - t->phaseX);
            const int y0 = std::max(0, r * K - t->phaseY), y1 = std::min(h, (r + 1) * K - t->phaseY);
            std::memset(tile, 0, sizeof tile);
            uint32_t any = 0, all = 0xFF000000u;
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
                // Pixels go to their own place inside the tile and the rest stays 0, so an edge
                // tile hashes like a full tile with the same pixels surrounded by transparency.
                uint32_t* to = tile + (y - (r * K - t->phaseY)) * K + (x0 - (c * K - t->phaseX));
                for (int x = x0; x < x1; ++x) {
                    const uint32_t px = row[x];
                    to[x - x0] = px;
                    any |= px;
                    all &= px;
                }
            }
            const size_t i = size_t(r) * size_t(t->cols) + size_t(c);
            // Judged over the picture's pixels alone, so a tile hanging over the edge can still be
            // solid. solidOver() refuses ranges beyond the picture for that reason.
            t->solid[i] = (all & 0xFF000000u) == 0xFF000000u;
            if (!any) continue;  // all transparent: 0
            Hasher h;
            h.bytes(tile, sizeof tile);
            // 0 is reserved for a wholly transparent tile, so a real hash that happens to be 0 is
            // stored as 1.
            t->sig[i] = h.h ? h.h : 1;
        }
    return t;
}

uint64_t RasterTiles::sigAt(int x, int y) const {
    const int cx = x + phaseX, cy = y + phaseY;
    // Tested before dividing, because integer division rounds towards zero and would put -1 in
    // column 0. A point off the grid reads as 0, the same as transparent.
    if (cx < 0 || cy < 0) return 0;
    const int c = cx / kSize, r = cy / kSize;
    if (c >= cols || r >= rows) return 0;
    return sig[size_t(r) * size_t(cols) + size_t(c)];
}

// The range is half open, hence x1 - 1 for the last tile. Every tile touched must be solid in
// full, so the answer can be false for a range that is opaque when a pixel elsewhere in one of its
// tiles is not; true means opaque throughout.
bool RasterTiles::solidOver(int x0, int y0, int x1, int y1) const {
    if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x1 <= x0 || y1 <= y0) return false;
    const int c0 = (x0 + phaseX) / kSize, c1 = (x1 - 1 + phaseX) / kSize;
    const int r0 = (y0 + phaseY) / kSize, r1 = (y1 - 1 + phaseY) / kSize;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!solid[size_t(r) * size_t(cols) + size_t(c)]) return false;
    return true;
}

void DrawList::addQuad(const DrawQuad& q) {
    // The batch takes the index before the push. Quads and texts live in separate arrays, and
    // `batches` alone keeps the order in which they overlap.
    batches.push_back({DrawBatch::Quad, int(quads.size())});
    quads.push_back(q);
}

void DrawList::addText(DrawText t) {
    batches.push_back({DrawBatch::Text, int(texts.size())});
    texts.push_back(std::move(t));
}

// One thread painting pictures handed to it, one after another; the painted ones wait for
// the main thread to take them (what a picture owns is let go there, never here).
class DrawListBuilder::Background {
public:
    struct Task {
        enum Kind { Sharpen, Ahead, Measure };
        Kind kind = Sharpen;
        Job job;
        std::vector<ArtItem> items;  // copies: the objects may change or go meanwhile
        Canvas canvas;               // made on the background thread when empty
        std::shared_ptr<const RasterTiles> tiles;  // of the painted pixels
        std::shared_ptr<const SvgPart> part;       // Measure: the part, and its ink bounds
        Rect ink;
        uint64_t generation = 0;
        const DisplayObject* prop = nullptr;  // Ahead: whose frame it is (never dereferenced)
    };
    Background() : thread_([this] { serve(); }) {}
    ~Background() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
        for (Task& t : todo_) raster::freeSurface(t.canvas.surface);
        for (Task& t : done_) raster::freeSurface(t.canvas.surface);
    }
    // A sharpened picture goes before what is painted ahead: it is on screen already.
    void add(Task t) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (t.kind == Task::Sharpen) todo_.push_front(std::move(t));
            else todo_.push_back(std::move(t));
        }
        wake_.notify_all();
    }
    std::vector<Task> takeDone() {
        std::lock_guard<std::mutex> l(m_);
        std::vector<Task> out;
        out.swap(done_);
        return out;
    }
    void waitIdle() {
        std::unique_lock<std::mutex> l(m_);
        idle_.wait(l, [this] { return todo_.empty() && !busy_; });
    }

private:
    void serve() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wake_.wait(l, [this] { return stop_ || !todo_.empty(); });
            if (stop_) return;
            Task t = std::move(todo_.front());
            todo_.pop_front();
            busy_ = true;
            l.unlock();
            if (t.kind == Task::Measure) {
                t.ink = t.part->measureDetached();
            } else {
                if (!t.canvas.surface) {
                    t.canvas.w = t.job.plan.w;
                    t.canvas.h = t.job.plan.h;
                    if ((t.canvas.surface = raster::newSurface(t.canvas.w, t.canvas.h))) {
                        t.canvas.pixels = t.canvas.surface->pixels;
                        t.canvas.pitch = t.canvas.surface->pitch;
                    }
                }
                std::vector<const ArtItem*> items;
                for (const ArtItem& it : t.items) items.push_back(&it);
                raster::paintInto(t.canvas, items, t.job.plan, true);
                t.tiles = tilesOf(t.job, t.canvas);
            }
            l.lock();
            busy_ = false;
            done_.push_back(std::move(t));
            idle_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Task> todo_;
    std::vector<Task> done_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

DrawListBuilder::DrawListBuilder(RasterCache& cache) : cache_(cache) {}

DrawListBuilder::~DrawListBuilder() {
    background_.reset();
    clearGlows();
}

void DrawListBuilder::setBackgroundSharpening(bool on) {
    if (on && !background_) background_ = std::make_unique<Background>();
    if (!on && background_) {
        finishSharpening();
        background_.reset();
    }
}

bool DrawListBuilder::collectSharpened() {
    if (!background_) return false;
    std::vector<Background::Task> done = background_->takeDone();
    bool sharpened = false, measured = false;
    for (Background::Task& t : done) {
        if (t.kind == Background::Task::Measure) {
            t.part->takeMeasure(t.ink);
            measuring_.erase(t.part.get());
            measured = true;
            continue;
        }
        std::vector<uint64_t>& keys = t.kind == Background::Task::Ahead ? ahead_ : pending_;
        keys.erase(std::remove(keys.begin(), keys.end(), t.job.key), keys.end());
        if (t.kind == Background::Task::Ahead) {
            aheadBytes_ -= size_t(t.job.plan.w) * size_t(t.job.plan.h) * 4;
            // Of a level let go meanwhile, or painted on a frame that could not wait.
            if (t.generation != generation_ || cache_.peek(t.job.key)) {
                raster::freeSurface(t.canvas.surface);
                continue;
            }
            aheadKept_[t.job.key] = Ahead{size_t(t.job.plan.w) * size_t(t.job.plan.h) * 4, t.prop};
            aheadKeptBytes_ += aheadKept_[t.job.key].bytes;
        } else {
            sharpened = true;
        }
        t.job.items.clear();
        for (const ArtItem& it : t.items) t.job.items.push_back(&it);
        store(t.job, t.canvas, std::move(t.tiles));
        ++backgroundPictures_;
    }
    // Parts measured: what they draw can be painted ahead now, if the tree is as it was built.
    if (measured && DisplayObject::dirtyCount() == builtDirty_) paintAhead();
    return sharpened;
}

void DrawListBuilder::finishSharpening() {
    if (!background_) return;
    // Measures taken in may queue pictures to paint ahead: until nothing is left.
    do {
        background_->waitIdle();
        collectSharpened();
    } while (!pending_.empty() || !ahead_.empty() || !measuring_.empty());
}

void DrawListBuilder::clearGlows() {
    for (auto& [o, g] : glows_)
        g.raster.release();
    glows_.clear();
    glowBytes_ = 0;
}

void DrawListBuilder::build(DisplayObject& root, DrawList& out, const Matrix& toOutput, int outW, int outH,
                            bool exact, BuildFilter* filter) {
    out.clear();
    filter_ = filter;
    ++pass_;
    cache_.beginFrame();
    toOutput_ = toOutput;
    outW_ = outW;
    outH_ = outH;
    exact_ = exact;
    wantsExact_ = false;
    double alpha = 1;
    bool shown = true;
    for (const DisplayObject* p = root.parent(); p; p = p->parent()) {
        if (!p->visible()) shown = false;
        alpha *= p->alpha();
    }
    if (shown) {
        // Art met for the first time (a scene entered) is noted by the walk, measured and
        // painted all together on several threads, and the walk is made again.
        for (int round = 0;; ++round) {
            collecting_ = round < 2;
            props_.clear();
            walk(root, toOutput * root.globalMatrix(), alpha, out);
            if (unmeasured_.empty() && jobs_.empty()) break;
            if (!unmeasured_.empty()) {  // measured first, then everything painted in one go
                SvgPart::measureAll(unmeasured_);
                unmeasured_.clear();
                jobs_.clear();
            } else {
                paintJobs();
            }
            out.clear();
            wantsExact_ = false;
        }
        collecting_ = false;
        // What rests can show next is painted ahead (nothing on the move: its scale would not stay).
        dropAheadOfPropsGone();
        if (!wantsExact_) paintAhead();
    }
    builtDirty_ = DisplayObject::dirtyCount();
    for (const auto& part : parsed_) part->letGo();
    parsed_.clear();
    dropScaledDuplicates();
    cache_.endFrame();
    for (auto it = glows_.begin(); it != glows_.end();) {
        // A walk that skipped subtrees keeps the halos of what it did not reach.
        const auto owner = it->second.owner.lock();
        if (!owner || !owner->glow || (!filter_ && it->second.lastUsed != pass_)) {
            it->second.raster.release();
            glowBytes_ -= it->second.raster.bytes;
            it = glows_.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawListBuilder::walk(DisplayObject& o, const Matrix& m, double alpha, DrawList& out) {
    if (!o.visible()) return;
    double a = alpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    if (filter_ && !filter_->enter(o)) return;
    owner_ = &o;
    if (o.glow) emitGlow(o, m, a, out);
    if (background_)
        if (const auto* clip = dynamic_cast<const Clip*>(&o); clip && clip->symbol() && clip->totalFrames() > 1)
            props_.push_back(Prop{o.weak_from_this(), m});
    if (const auto* art = o.art()) {
        // Runs of shapes become one raster each; text keeps its place between them.
        std::vector<const ArtItem*> group;
        for (const ArtItem& it : *art) {
            if (it.kind != ArtKind::Text) {
                group.push_back(&it);
                continue;
            }
            if (!group.empty()) emitArt(group, m, a, out);
            group.clear();
            if (it.text.empty()) continue;
            DrawText t;
            t.text = it.text;
            t.size = it.size;
            t.bold = it.bold;
            t.align = it.align;
            t.color = it.fill ? *it.fill : Color::rgb(0x000000);
            t.color.a = uint8_t(std::lround(std::clamp(t.color.a * a, 0.0, 255.0)));
            t.box = Rect::make(it.x, it.y, it.w, it.h);
            t.matrix = m;
            t.owner = &o;
            if (t.color.a > 0) out.addText(std::move(t));
        }
        if (!group.empty()) emitArt(group, m, a, out);
    }
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& ch : c->children()) walk(*ch, m * ch->matrix(), a, out);
    if (filter_) filter_->leave(o);
}

// A lone opaque filled rectangle, upright, whose edges fall on whole output pixels: its
// raster would be the same colour everywhere, so it is drawn as a fill. (A translucent one
// keeps its raster: a translucent fill costs about what blending its raster does.)
bool DrawListBuilder::emitFill(const ArtItem& it, const Matrix& m, double alpha, DrawList& out) {
    if (it.kind != ArtKind::Rect || !it.fill || (it.stroke && it.stroke->a > 0 && it.strokeWidth > 0)) return false;
    if (std::fabs(m.b) > 1e-9 || std::fabs(m.c) > 1e-9 || !(m.a > 0) || !(m.d > 0)) return false;
    const Point p0 = m.apply(Point{it.x, it.y}), p1 = m.apply(Point{it.x + it.w, it.y + it.h});
    auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-3 && std::fabs(v) < 1e7; };
    if (!whole(p0.x) || !whole(p0.y) || !whole(p1.x) || !whole(p1.y)) return false;
    DrawQuad q;
    q.fill = true;
    q.owner = owner_;
    q.color = *it.fill;
    q.color.a = uint8_t(std::lround(std::clamp(q.color.a * std::clamp(alpha, 0.0, 1.0), 0.0, 255.0)));
    if (q.color.a == 0 || !(p1.x > p0.x) || !(p1.y > p0.y)) return true;  // nothing to see
    if (q.color.a != 255) return false;
    if (p1.x <= 0 || p1.y <= 0 || p0.x >= outW_ || p0.y >= outH_) return true;
    q.axisAligned = q.pixelExact = true;
    q.opaque = true;
    const float x0 = float(std::max(std::round(p0.x), -1.0)), y0 = float(std::max(std::round(p0.y), -1.0));
    const float x1 = float(std::min(std::round(p1.x), outW_ + 1.0)), y1 = float(std::min(std::round(p1.y), outH_ + 1.0));
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    out.addQuad(q);
    return true;
}

bool DrawListBuilder::offOutput(const Rect& r) const {
    // The negated comparisons make a NaN coordinate count as off the output. A rectangle that
    // merely touches an edge is off too.
    return !r.valid || !(r.right() > 0) || !(r.bottom() > 0) || !(r.x < outW_) || !(r.y < outH_);
}

void DrawListBuilder::emitArt(const std::vector<const ArtItem*>& group, const Matrix& m, double alpha,
                              DrawList& out) {
    if (group.size() == 1 && emitFill(*group[0], m, alpha, out)) return;
    if (collecting_) {
        bool unmeasured = false;
        for (const ArtItem* it : group)
            if (it->svg && !it->svg->measured()) {
                unmeasured_.push_back(it->svg.get());
                parsed_.push_back(it->svg);
                unmeasured = true;
            }
        if (unmeasured) return;
    }
    Job job;
    Rect b;
    if (!jobOf(group, m, job, b)) return;
    const double kx = lengthX(m), ky = lengthY(m);
    const raster::Plan& p = job.plan;
    const uint64_t content = job.content;
    RasterEntry* e = cache_.find(job.key);
    if (e && !aheadKept_.empty())
        if (auto it = aheadKept_.find(job.key); it != aheadKept_.end()) {  // painted ahead, shown now
            aheadKeptBytes_ -= it->second.bytes;
            aheadKept_.erase(it);
        }
    RasterEntry* standIn = nullptr;  // what shows while the exact raster is painted
    bool approx = false;
    if (e) {
        bool off = std::fabs(e->sx / kx - 1) > 0.002 || std::fabs(e->sy / ky - 1) > 0.002;
        if (off && exact_) standIn = e, e = nullptr;
        else if (off) wantsExact_ = approx = true;
    }
    if (!e && !exact_) {
        // A scale on the move (a zoom, a tween): the raster already held is drawn scaled,
        // and the rest frame paints it sharp.
        if ((e = held(content, shownPart(b, m), kx, ky))) wantsExact_ = approx = true;
    }
    if (!e && exact_ && background_ && long(p.w) * long(p.h) >= kBackgroundPixels) {
        if (!standIn) standIn = held(content, shownPart(b, m), kx, ky);
        if (standIn) {
            if (std::find(pending_.begin(), pending_.end(), job.key) == pending_.end()) {
                Background::Task t;
                t.job = job;
                t.job.items.clear();
                t.canvas = cache_.canvas(p.w, p.h);
                for (const ArtItem* it : group) t.items.push_back(*it);
                pending_.push_back(job.key);
                background_->add(std::move(t));
            }
            wantsExact_ = true;
            place(*standIn, m, alpha, out, true);
            return;
        }
    }
    if (!e) {
        if (collecting_) {
            jobs_.push_back(std::move(job));
            return;
        }
        Canvas c = cache_.canvas(p.w, p.h);
        raster::paintInto(c, group, p);
        e = store(job, c);
    }
    place(*e, m, alpha, out, approx);
}

bool DrawListBuilder::jobOf(const std::vector<const ArtItem*>& group, const Matrix& m, Job& job, Rect& b) const {
    b = raster::boundsOf(group);
    const double kx = lengthX(m), ky = lengthY(m);
    if (!b.valid || !(kx > 1e-6) || !(ky > 1e-6)) return false;
    // One output pixel around, for the antialiased edge.
    b = Rect::make(b.x - 1 / kx, b.y - 1 / ky, b.w + 2 / kx, b.h + 2 / ky);
    // Art wholly off the output (a panel waiting beside the stage) is neither rasterised nor
    // kept: it would hold cache room that what is on screen needs.
    if (offOutput(m.apply(b))) return false;
    const raster::Plan p = raster::plan(b, m, outW_, outH_);
    if (!p.ok) return false;
    Hasher h;
    for (const ArtItem* it : group) h.item(*it);
    const uint64_t content = h.h;
    h.num(stepOf(kx, lengthX(toOutput_)));
    h.num(stepOf(ky, lengthY(toOutput_)));
    if (p.partial) {
        const double region[4] = {p.rx, p.ry, double(p.w), double(p.h)};
        h.bytes(region, sizeof region);
    }
    job = Job{h.h, content, p, group, m.apply(p.origin)};
    return true;
}

void DrawListBuilder::paintAhead() {
    if (!background_) return;
    std::vector<const ArtItem*> group;
    for (const Prop& pr : props_) {
        const auto o = pr.clip.lock();
        const auto* clip = o ? dynamic_cast<const Clip*>(o.get()) : nullptr;
        if (!clip || !clip->symbol()) continue;
        const Symbol& sym = *clip->symbol();
        const int total = clip->totalFrames(), now = clip->currentFrame();
        Hasher h;  // the state it is painted ahead for
        h.num(uint64_t(reinterpret_cast<uintptr_t>(&sym)));
        h.num(uint64_t(now));
        h.num(generation_);
        const double ms[6] = {pr.m.a, pr.m.b, pr.m.c, pr.m.d, pr.m.tx, pr.m.ty};
        h.bytes(ms, sizeof ms);
        if (auto it = aheadDone_.find(o.get()); it != aheadDone_.end() && it->second == h.h) continue;
        bool ready = true;
        // The nearest frames first, both ways (a playing clip comes round again).
        for (int d = 1; d <= std::min(total - 1, kAheadFrames); ++d) {
            const int f = (now - 1 + (d % 2 ? (d + 1) / 2 : total - d / 2)) % total + 1;
            // The frame's art in runs between its texts, as the walk makes them.
            group.clear();
            for (size_t i = 0; i <= sym.art.size(); ++i) {
                const ArtItem* it = i < sym.art.size() ? &sym.art[i].item : nullptr;
                if (it && !(sym.art[i].from <= f && f <= sym.art[i].to)) continue;
                if (it && it->kind != ArtKind::Text) {
                    group.push_back(it);
                    continue;
                }
                if (!group.empty() && !paintAhead(group, pr.m, o.get(), ready)) return;  // the share is spent
                group.clear();
            }
        }
        if (ready) aheadDone_[o.get()] = h.h;
    }
    if (aheadDone_.size() > 4096) aheadDone_.clear();
}

void DrawListBuilder::dropScaledDuplicates() {
    if (cache_.bytes() <= cache_.maxBytes()) return;
    struct Candidate {
        uint64_t key;
        size_t bytes;
    };
    std::vector<Candidate> drop;
    for (const auto& [content, keys] : held_) {
        if (keys.size() < 2) continue;
        double least = 1e300;
        for (uint64_t k : keys)
            if (const RasterEntry* e = cache_.peek(k)) least = std::min(least, e->sx * e->sy);
        for (uint64_t k : keys)
            if (const RasterEntry* e = cache_.peek(k); e && e->lastUsed != cache_.frame() && e->sx * e->sy > least * 1.001)
                drop.push_back({k, e->bytes});
    }
    std::sort(drop.begin(), drop.end(), [](const Candidate& a, const Candidate& b) { return a.bytes > b.bytes; });
    for (const Candidate& c : drop) {
        if (cache_.bytes() <= cache_.maxBytes()) break;
        cache_.drop(c.key);
    }
}

void DrawListBuilder::dropAheadOfPropsGone() {
    if (aheadKept_.empty()) return;
    std::unordered_set<const DisplayObject*> shown;
    for (const Prop& pr : props_)
        if (auto o = pr.clip.lock()) shown.insert(o.get());
    for (auto it = aheadKept_.begin(); it != aheadKept_.end();) {
        if (shown.count(it->second.prop)) {
            ++it;
            continue;
        }
        // One this frame shows (another prop's, or standing in at another scale) stays.
        const RasterEntry* e = cache_.peek(it->first);
        if (!e || e->lastUsed != cache_.frame()) cache_.drop(it->first);
        aheadKeptBytes_ -= it->second.bytes;
        it = aheadKept_.erase(it);
    }
}

bool DrawListBuilder::paintAhead(const std::vector<const ArtItem*>& group, const Matrix& m, const DisplayObject* prop,
                                 bool& ready) {
    bool measured = true;
    for (const ArtItem* it : group)
        if (it->svg && !it->svg->measured()) {
            measured = false;
            if (measuring_.emplace(it->svg.get(), true).second) {
                Background::Task t;
                t.kind = Background::Task::Measure;
                t.part = it->svg;
                background_->add(std::move(t));
            }
        }
    if (!measured) {
        ready = false;
        return true;
    }
    // A lone plain rectangle is most likely drawn as a fill.
    if (group.size() == 1 && group[0]->kind == ArtKind::Rect && !group[0]->stroke) return true;
    Job job;
    Rect b;
    if (!jobOf(group, m, job, b) || cache_.peek(job.key) ||
        std::find(ahead_.begin(), ahead_.end(), job.key) != ahead_.end() ||
        std::find(pending_.begin(), pending_.end(), job.key) != pending_.end())
        return true;
    const size_t bytes = size_t(job.plan.w) * size_t(job.plan.h) * 4;
    // A picture of three quarters of the output or more (a whole scene) is not painted ahead:
    // the clip that shows it stays on the output, and its pictures would keep the share that
    // the props' frames need.
    if (long(job.plan.w) * long(job.plan.h) * 4 > long(outW_) * long(outH_) * 3) return true;
    const size_t share = cache_.maxBytes() / kAheadShare;
    if (aheadBytes_ + aheadKeptBytes_ + bytes > share) {
        for (auto it = aheadKept_.begin(); it != aheadKept_.end();)  // what the cache let go
            if (cache_.peek(it->first)) {
                ++it;
            } else {
                aheadKeptBytes_ -= it->second.bytes;
                it = aheadKept_.erase(it);
            }
    }
    if (aheadBytes_ + aheadKeptBytes_ + bytes > share) {
        ready = false;
        return false;
    }
    Background::Task t;
    t.kind = Background::Task::Ahead;
    t.job = job;
    t.job.items.clear();
    t.generation = generation_;
    t.prop = prop;
    for (const ArtItem* it : group) t.items.push_back(*it);
    aheadBytes_ += bytes;
    ahead_.push_back(job.key);
    background_->add(std::move(t));
    return true;
}

std::shared_ptr<const RasterTiles> DrawListBuilder::tilesOf(const Job& job, const Canvas& c) {
    // The tile grid falls on the output's where the raster is placed now (a prop's frames,
    // placed alike, then compare tile by tile).
    return RasterTiles::of(c.pixels, c.pitch, c.w, c.h, raster::toPixels(std::round(job.at.x), -(1 << 24), 1 << 24),
                           raster::toPixels(std::round(job.at.y), -(1 << 24), 1 << 24));
}

RasterEntry* DrawListBuilder::store(const Job& job, Canvas& c, std::shared_ptr<const RasterTiles> tiles) {
    RasterEntry fresh;
    fresh.sx = job.plan.sx;
    fresh.sy = job.plan.sy;
    fresh.origin = job.plan.origin;
    for (const ArtItem* it : job.items)
        if (it->svg) {
            fresh.keep.push_back(it->svg);
            parsed_.push_back(it->svg);
        }
    fresh.tiles = tiles ? std::move(tiles) : tilesOf(job, c);
    std::vector<uint64_t>& keys = held_[job.content];
    if (std::find(keys.begin(), keys.end(), job.key) == keys.end()) keys.push_back(job.key);
    return cache_.store(job.key, c, std::move(fresh));
}

Rect DrawListBuilder::shownPart(const Rect& b, const Matrix& m) const {
    const Rect view = m.inverse().apply(Rect::make(0, 0, outW_, outH_));
    const double x0 = std::max(b.x, view.x), y0 = std::max(b.y, view.y);
    const Rect shown = Rect::make(x0, y0, std::min(b.right(), view.right()) - x0, std::min(b.bottom(), view.bottom()) - y0);
    return view.valid && shown.w > 0 && shown.h > 0 ? shown : b;
}

void DrawListBuilder::forgetReleased() {
    ++generation_;  // what is being painted ahead for the pictures let go is not kept
    aheadDone_.clear();
    aheadKept_.clear();
    aheadKeptBytes_ = 0;
#if defined(__GLIBC__)
    malloc_trim(0);  // a level's pictures and parses let go: their freed heap goes back too
#endif
    for (auto it = held_.begin(); it != held_.end();) {
        auto& keys = it->second;
        keys.erase(std::remove_if(keys.begin(), keys.end(), [&](uint64_t k) { return !cache_.peek(k); }), keys.end());
        it = keys.empty() ? held_.erase(it) : std::next(it);
    }
}

RasterEntry* DrawListBuilder::held(uint64_t content, const Rect& shown, double kx, double ky) {
    auto it = held_.find(content);
    if (it == held_.end()) return nullptr;
    std::vector<uint64_t>& keys = it->second;
    const double x0 = shown.x, y0 = shown.y, x1 = shown.right(), y1 = shown.bottom();
    uint64_t best = 0;
    double bestOff = 1e300;
    for (size_t i = 0; i < keys.size();) {
        const uint64_t key = keys[i];
        const RasterEntry* e = cache_.peek(key);
        if (!e) {  // let go by the cache
            keys[i] = keys.back();
            keys.pop_back();
            continue;
        }
        ++i;
        const double ex1 = e->origin.x + e->w / e->sx, ey1 = e->origin.y + e->h / e->sy;
        // Both boxes hold a pixel of antialiased edge, each at its own scale.
        const double slackX = 1 / e->sx + 1 / kx, slackY = 1 / e->sy + 1 / ky;
        if (!e->drawable() || e->origin.x > x0 + slackX || e->origin.y > y0 + slackY || ex1 < x1 - slackX ||
            ey1 < y1 - slackY)
            continue;  // a part of the art that does not reach over what shows now
        const double off = std::fabs(std::log(e->sx / kx));
        if (off < bestOff) bestOff = off, best = key;
    }
    if (keys.empty()) held_.erase(it);
    return bestOff < 1e300 ? cache_.find(best) : nullptr;
}

// The noted pictures, painted on several threads: those that draw from one svg handle in
// one lane, one after another (a handle is never painted on two threads at once).
void DrawListBuilder::paintJobs() {
    std::vector<Job> jobs;
    jobs.swap(jobs_);
    {
        std::unordered_map<uint64_t, size_t> seen;  // a picture noted twice is painted once
        size_t kept = 0;
        for (size_t i = 0; i < jobs.size(); ++i)
            if (seen.emplace(jobs[i].key, kept).second) {
                if (i != kept) jobs[kept] = std::move(jobs[i]);
                ++kept;
            }
        jobs.resize(kept);
    }
    std::vector<size_t> root(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) root[i] = i;
    auto find = [&](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    std::unordered_map<const SvgDocument*, size_t> bySource;
    for (size_t i = 0; i < jobs.size(); ++i)
        for (const ArtItem* it : jobs[i].items) {
            if (!it->svg) continue;
            auto [at, fresh] = bySource.emplace(&it->svg->document(), i);
            if (!fresh) root[find(i)] = find(at->second);
        }
    std::unordered_map<size_t, size_t> laneOf;
    std::vector<std::vector<size_t>> lanes;
    for (size_t i = 0; i < jobs.size(); ++i) {
        auto [at, fresh] = laneOf.emplace(find(i), lanes.size());
        if (fresh) lanes.emplace_back();
        lanes[at->second].push_back(i);
    }
    // The largest first, so that no large picture is left to the end.
    auto area = [&](const std::vector<size_t>& lane) {
        size_t a = 0;
        for (size_t i : lane) a += size_t(jobs[i].plan.w) * size_t(jobs[i].plan.h);
        return a;
    };
    std::stable_sort(lanes.begin(), lanes.end(), [&](const auto& x, const auto& y) { return area(x) > area(y); });
    std::vector<Canvas> canvases;
    for (const Job& j : jobs) canvases.push_back(cache_.canvas(j.plan.w, j.plan.h));
    std::vector<std::shared_ptr<const RasterTiles>> tiles(jobs.size());
    workers::parallelFor(lanes.size(), [&](size_t l) {
        for (size_t i : lanes[l]) {
            raster::paintInto(canvases[i], jobs[i].items, jobs[i].plan);
            tiles[i] = tilesOf(jobs[i], canvases[i]);
        }
    });
    for (size_t i = 0; i < jobs.size(); ++i) store(jobs[i], canvases[i], std::move(tiles[i]));
#if defined(__GLIBC__)
    // Painting and parsing on several threads leave freed memory in each thread's heap: give
    // it back once a batch of new pictures is made (a scene's first frame, not every frame).
    malloc_trim(0);
#endif
}

void DrawListBuilder::place(const RasterEntry& e, const Matrix& m, double alpha, DrawList& out, bool approx) {
    if (!e.drawable()) return;
    const double x0 = e.origin.x, y0 = e.origin.y, x1 = x0 + e.w / e.sx, y1 = y0 + e.h / e.sy;
    DrawQuad q;
    q.pixels = e.pixels;
    q.id = e.id;
    q.w = e.w;
    q.h = e.h;
    q.opaque = e.opaque;
    q.tiles = e.tiles;
    q.owner = owner_;
    q.approx = approx;
    q.alpha = uint8_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const Point pts[4] = {m.apply(Point{x0, y0}), m.apply(Point{x1, y0}), m.apply(Point{x1, y1}), m.apply(Point{x0, y1})};
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Point& pt : pts) {
        minX = std::min(minX, pt.x);
        maxX = std::max(maxX, pt.x);
        minY = std::min(minY, pt.y);
        maxY = std::max(maxY, pt.y);
    }
    if (maxX <= 0 || maxY <= 0 || minX >= outW_ || minY >= outH_) return;  // off the output
    if (!(maxX - minX < 1e7) || !(maxY - minY < 1e7)) return;
    q.axisAligned = std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
    q.pixelExact = q.axisAligned && std::fabs((x1 - x0) * m.a - e.w) < 0.02 && std::fabs((y1 - y0) * m.d - e.h) < 0.02;
    for (int i = 0; i < 4; ++i) q.corners[i] = SDL_FPoint{float(pts[i].x), float(pts[i].y)};
    if (q.pixelExact) {
        // Whole output pixels: the picture is copied as it is, crisp.
        float rx = std::round(q.corners[0].x), ry = std::round(q.corners[0].y);
        q.corners[0] = {rx, ry};
        q.corners[1] = {rx + e.w, ry};
        q.corners[2] = {rx + e.w, ry + e.h};
        q.corners[3] = {rx, ry + e.h};
    }
    out.addQuad(q);
}

// The halo: the alpha of the object's art and its visible descendants', blurred once in the
// glow colour and kept until the content or its scale step changes. Drawn under the object.
void DrawListBuilder::emitGlow(DisplayObject& o, const Matrix& m, double alpha, DrawList& out) {
    const Glow& g = *o.glow;
    const double kx = lengthX(m), ky = lengthY(m);
    if (!(kx > 1e-6) || !(ky > 1e-6)) return;
    const double outScale = std::sqrt(lengthX(toOutput_) * lengthY(toOutput_));
    const int radius = raster::toPixels(std::round(std::max(g.blur, 2.0) * outScale / 3), 1, 64);

    std::vector<Placed> items;
    collectArt(o, Matrix{}, items);
    ArtItem box;  // an object with no art of its own glows around its bounds
    Rect b;
    for (const Placed& pl : items) b.unite(pl.rel.apply(pl.item->bounds()));
    if (!b.valid) {
        b = o.localContentBounds();
        if (!b.valid) return;
        box.kind = ArtKind::RoundRect;
        box.x = b.x;
        box.y = b.y;
        box.w = b.w;
        box.h = b.h;
        box.radius = std::min(g.blur, std::min(b.w, b.h) / 2);
        box.fill = Color::rgb(0xFFFFFF);
        items = {Placed{Matrix{}, &box}};
    }
    const double reach = 3.0 * radius + 2;  // output pixels the blur spreads
    b = Rect::make(b.x - reach / kx, b.y - reach / ky, b.w + 2 * reach / kx, b.h + 2 * reach / ky);
    if (offOutput(m.apply(b))) return;
    raster::Plan p = raster::plan(b, m, outW_, outH_);
    if (!p.ok) return;

    Hasher h;
    h.num(g.blur);
    h.num(g.strength);
    h.colour(g.color);
    h.num(stepOf(kx, lengthX(toOutput_)));
    h.num(stepOf(ky, lengthY(toOutput_)));
    const double region[4] = {p.rx, p.ry, double(p.w), double(p.h)};
    if (p.partial) h.bytes(region, sizeof region);
    hashSubtree(o, Matrix{}, h);

    GlowEntry& ge = glows_[&o];
    auto owner = ge.owner.lock();
    if (owner.get() != &o || ge.signature != h.h) {
        ++glowBuilds_;
        ge.owner = o.weak_from_this();
        ge.signature = h.h;
        ge.raster.release();
        glowBytes_ -= ge.raster.bytes;
        ge.raster = RasterEntry{};

        cairo_surface_t* cs = cairo_image_surface_create(CAIRO_FORMAT_A8, p.w, p.h);
        cairo_t* cr = cairo_create(cs);
        cairo_scale(cr, p.sx, p.sy);
        cairo_translate(cr, -p.origin.x, -p.origin.y);
        std::vector<const ArtItem*> one(1);
        for (const Placed& pl : items) {
            cairo_save(cr);
            cairo_matrix_t cm{pl.rel.a, pl.rel.b, pl.rel.c, pl.rel.d, pl.rel.tx, pl.rel.ty};
            cairo_transform(cr, &cm);
            one[0] = pl.item;
            if (pl.item->svg) parsed_.push_back(pl.item->svg);
            raster::paintItems(cr, one, 1 / std::min(p.sx, p.sy));
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(cs);
        if (cairo_surface_status(cs) == CAIRO_STATUS_SUCCESS) {
            std::vector<uint8_t> a(size_t(p.w) * size_t(p.h));
            const unsigned char* data = cairo_image_surface_get_data(cs);
            const int stride = cairo_image_surface_get_stride(cs);
            for (int y = 0; y < p.h; ++y) std::memcpy(&a[size_t(y) * size_t(p.w)], data + size_t(y) * size_t(stride), size_t(p.w));
            blurAlpha(a, p.w, p.h, radius);
            if (SDL_Surface* s = raster::newSurface(p.w, p.h)) {
                const double gain = std::clamp(g.strength, 0.0, 255.0) * g.color.a / 255.0;
                for (int y = 0; y < p.h; ++y) {
                    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
                    for (int x = 0; x < p.w; ++x) {
                        const auto v = uint8_t(std::min(255.0, a[size_t(y) * size_t(p.w) + size_t(x)] * gain));
                        row[x] = compose::premultiplied(SDL_Color{g.color.r, g.color.g, g.color.b, v});
                    }
                }
                ge.raster.pixels = s;
                ge.raster.id = raster::nextPictureId();
                if (ge.raster.drawable()) {
                    ge.raster.w = p.w;
                    ge.raster.h = p.h;
                    ge.raster.bytes = size_t(p.w) * size_t(p.h) * 4;
                    glowBytes_ += ge.raster.bytes;
                }
            }
        }
        cairo_surface_destroy(cs);
        ge.raster.sx = p.sx;
        ge.raster.sy = p.sy;
        ge.raster.origin = p.origin;
    }
    ge.lastUsed = pass_;
    place(ge.raster, m, alpha, out);
}

}  // namespace engine
