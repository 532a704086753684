#pragma once
// Art rasterised with cairo: antialiased primitives and svg parts, at the pixel size they
// have on screen, into premultiplied pixels kept in a byte-bounded cache.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/Art.h"
#include "engine/render/Workers.h"

typedef struct _cairo cairo_t;

namespace engine {

// The largest side of any picture made from art, in pixels.
constexpr int kMaxTextureSide = 4096;

namespace raster {

// Clamped conversions: every double that becomes a pixel count or position goes through
// these, so no value (however large, or NaN) makes an out-of-range cast.
int toPixels(double v, int lo, int hi);
inline int ceilPixels(double v, int lo, int hi) { return toPixels(std::ceil(v), lo, hi); }
inline int floorPixels(double v, int lo, int hi) { return toPixels(std::floor(v), lo, hi); }

// Paints the items (text skipped) into cr, whose matrix maps their local space. Strokes stay
// at least `minWidth` local units wide (one device pixel, so hairlines do not vanish).
// `detached`: svg parts are painted from handles of their own (SvgPart::paintDetached).
void paintItems(cairo_t* cr, const std::vector<const ArtItem*>& items, double minWidth, bool detached = false);

// Local bounds of the items, strokes included (text skipped).
Rect boundsOf(const std::vector<const ArtItem*>& items);

// Where and how large a raster of local bounds `b` is for the device matrix `m`: the whole
// of b, or (when that would be far larger than the output) only the part of it on the
// output, so that a huge zoom never allocates a huge texture.
struct Plan {
    bool ok = false;
    double sx = 1, sy = 1;      // raster pixels per local unit
    Point origin;               // local point at raster pixel (0, 0)
    int w = 0, h = 0;           // raster size
    double rx = 0, ry = 0;      // offset of this raster in the raster of the whole of b
    bool partial = false;
};
Plan plan(Rect b, const Matrix& m, int outW, int outH);

}  // namespace raster

// Pixels a picture is painted into (on any thread) before the cache keeps them.
struct Canvas {
    SDL_Surface* surface = nullptr;
    void* pixels = nullptr;  // premultiplied ARGB8888 once painted, as cairo paints them
    int pitch = 0, w = 0, h = 0;
    bool opaque = false;
};

namespace raster {

// Paints the items into the canvas for the plan (the canvas is of the plan's size). Safe on
// any thread, as long as no svg part's handle is painted on two threads at once (or
// `detached`: each svg part painted from a handle of its own).
void paintInto(Canvas& c, const std::vector<const ArtItem*>& items, const Plan& p, bool detached = false);

// A w x h ARGB8888 surface (cleared) for pixels kept a while: a raster, a glow, a text's copy,
// the base. A large one lies in memory mapped for it alone, so that freeing it hands its pages
// back rather than leaving a hole in the heap. Free it with freeSurface (which frees any
// surface). Null on failure.
SDL_Surface* newSurface(int w, int h);
void freeSurface(SDL_Surface* s);


// A fresh identity for a picture made: never given twice in a run, so two frames that place
// the same id placed the same pixels (a picture's address may be reused).
uint64_t nextPictureId();

}  // namespace raster

struct RasterTiles;  // engine/render/DrawList.h

// A picture's pixels: premultiplied ARGB8888 in memory, composed through pixman (Compose)
// whatever SDL back end shows the frame. Its owner frees it with release.
struct Picture {
    SDL_Surface* pixels = nullptr;
    bool drawable() const { return pixels != nullptr; }
    void release();
};

// One rasterised picture and where it sits in local space.
struct RasterEntry : Picture {
    uint64_t id = 0;        // raster::nextPictureId() of the pixels
    int w = 0, h = 0;
    double sx = 1, sy = 1;  // picture pixels per local unit
    Point origin;           // local point at picture pixel (0, 0)
    bool opaque = false;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    std::vector<std::shared_ptr<const SvgPart>> keep;  // svg parts whose address is in the key
    std::shared_ptr<const RasterTiles> tiles;  // what its pixels are, tile by tile (null: not known)
};

// Rasters by key, least recently used evicted beyond a byte bound when a frame ends. Entries
// used in that frame are kept (a frame may overrun the bound for a moment); evicting only
// then means a scene larger than the bound is not rasterised over and over within a frame.
class RasterCache {
public:
    explicit RasterCache(size_t maxBytes) : maxBytes_(maxBytes) {}
    ~RasterCache() { clear(); }
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    void beginFrame() { ++frame_; }
    void endFrame() { evict(); }
    uint64_t frame() const { return frame_; }
    RasterEntry* find(uint64_t key);
    // The entry, not marked as used.
    const RasterEntry* peek(uint64_t key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second.e;
    }
    // Pixels of that size to paint into (on any thread), then stored under a key (replacing an
    // entry of that key), kept as they are.
    Canvas canvas(int w, int h);
    RasterEntry* store(uint64_t key, Canvas& c, RasterEntry e);
    void clear();
    // Lets go of every entry not used in the present frame.
    void releaseUnused();
    // Lets go of the entry of that key, if any.
    void drop(uint64_t key);
    void setMaxBytes(size_t b) { maxBytes_ = b; }
    size_t maxBytes() const { return maxBytes_; }
    size_t bytes() const { return bytes_; }
    size_t size() const { return map_.size(); }
    uint64_t rasterisations() const { return stores_; }

private:
    struct Slot {
        RasterEntry e;
        std::list<uint64_t>::iterator lru;
    };
    void evict();
    size_t maxBytes_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    uint64_t stores_ = 0;
    std::list<uint64_t> lru_;  // most recent first
    std::unordered_map<uint64_t, Slot> map_;
};

}  // namespace engine
