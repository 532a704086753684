#pragma once
#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts;

// Text rendered to premultiplied pixels, at most once per (text, size, bold, layout width,
// alignment). Glyphs are rendered white; a text in another colour gets a copy of them in that
// colour (made from the white pixels, no text rendered again), so a colour change costs one
// pass over the text's pixels and drawing it costs no per-pixel tint.
// Least recently used entries are evicted beyond the bounds.
class TextCache {
public:
    explicit TextCache(size_t maxEntries = 256, size_t maxBytes = 16u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry : Picture {
        uint64_t id = 0;  // raster::nextPictureId()
        int w = 0, h = 0;
        bool coloured = false;  // the glyphs in the text's colour (else white)
    };
    // The picture of a text laid out at most `wrapWidth` pixels wide (0: one line per
    // newline). Null when the text cannot be rendered (no font, empty text).
    const Entry* get(const std::string& text, int px, bool bold, int wrapWidth, Align align);
    // The same text in colour `rgb` (its alpha ignored); white is the entry itself.
    const Entry* get(const std::string& text, int px, bool bold, int wrapWidth, Align align, SDL_Color rgb);
    // The widest line of a text in pixels, measured once while the text is kept.
    int widest(const std::string& text, int px, bool bold);
    // From here on, entries used since this call are kept until the next call (a frame
    // places all its texts before it paints them).
    void beginFrame() { ++frame_; }
    size_t size() const { return map_.size(); }
    size_t bytes() const { return bytes_; }
    // The game's font at that pixel size, opened once (null when it cannot be).
    TTF_Font* font(int px, bool bold);
    uint64_t renders() const { return renders_; }
    uint64_t measures() const { return measures_; }
    void clear();

private:
    struct Slot {
        Entry entry;  // the glyphs in white, what coloured copies are made from
        // Copies in the last two colours asked for (a text and its shadow), their rgb, and
        // which was asked for last.
        Entry coloured[2];
        uint32_t colour[2] = {0, 0};
        int last = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        std::list<std::string>::iterator lru;
    };
    void evict();
    static void release(Slot& s);
    static std::string keyOf(const std::string& text, int px, bool bold, int wrapWidth, Align align);
    size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::list<std::string> lru_;  // most recent first
    std::unordered_map<std::string, Slot> map_;
    std::unordered_map<std::string, int> widths_;  // measured widths, cleared with the cache
    uint64_t renders_ = 0, measures_ = 0;
    uint64_t frame_ = 0;
    std::unique_ptr<Fonts> fonts_;
};

// A picture placed on the output, resolved from a draw list (text laid out): what the
// painter composes, and what two frames compare to find the pixels that changed.
struct Placed {
    enum Mode { Exact, Scaled, Turned, Fill };
    const SDL_Surface* pixels = nullptr;  // premultiplied
    uint64_t id = 0;
    Mode mode = Exact;
    SDL_Rect rect{};   // Exact, Fill: whole output pixels
    SDL_FRect frect{}; // Scaled: an upright rectangle
    SDL_FPoint v[4]{}; // Turned: the corners (top-left, top-right, bottom-right, bottom-left)
    SDL_Color tint{255, 255, 255, 255};  // Fill: the colour
    bool opaque = false;
    SDL_Rect bounds{};  // output pixels it may touch
    std::shared_ptr<const RasterTiles> tiles;  // of the picture's pixels, when known
    DisplayObject* owner = nullptr;  // whose picture it is
    bool approx = false;             // drawn from a raster of another scale
    // Every pixel of r (inside the output) is painted opaque by this picture alone: what lies
    // under it there need not be painted.
    bool covers(const SDL_Rect& r) const;
};

// A picture painted into and kept between draws: premultiplied pixels of the output's size.
using Layer = Picture;

// Paints draw lists into a target: every picture composed in memory through pixman into the
// layer set with setTarget (text through the text cache). The SDL renderer only says the
// output's size; what shows the frame is the Renderer's last step.
class Painter {
public:
    explicit Painter(SDL_Renderer* r);
    void paint(const DrawList& list);
    // Resolves a frame's list into placed pictures, in paint order (texts laid out).
    void place(const DrawList& list, std::vector<Placed>& out);
    // Paints placed pictures [from, to); with `clip`, only those touching it, and only inside it.
    void paint(const std::vector<Placed>& placed, const SDL_Rect* clip = nullptr, size_t from = 0,
               size_t to = SIZE_MAX);
    // Makes pixman's views of the pictures (and of a layer to copy from) for the calls below,
    // which may then run on several threads at once.
    void prepare(const std::vector<Placed>& placed, const Layer* layer = nullptr);
    // Composes prepared pictures [from, to) inside clip, on this thread.
    void composeRange(const std::vector<Placed>& placed, const SDL_Rect& clip, size_t from, size_t to);
    // Paints prepared picture i where it covers what is under it, only inside clip.
    void paintCopy(const std::vector<Placed>& placed, size_t i, const SDL_Rect& clip);
    // Where painting goes (null: nowhere).
    void setTarget(Layer* target);
    // Copies the pixels of r from a layer of the target's size (null r: all of it).
    void copy(const Layer& from, const SDL_Rect* r);
    // Sets the pixels of r to an opaque colour (null r: all of the target).
    void fill(const SDL_Rect* r, SDL_Color c);
    TextCache& textCache() { return text_; }
    // Texts measured for their layout (each costs a pass over the whole text).
    uint64_t measures() const { return text_.measures(); }

private:
    void placeQuad(const DrawQuad& q, std::vector<Placed>& out);
    void placeText(const DrawText& t, std::vector<Placed>& out);
    void compose(const std::vector<Placed>& placed, size_t i, const SDL_Rect& clip);
    SDL_Renderer* renderer_;
    compose::Target out_;                  // pixman's view of the target
    std::vector<compose::Source> sources_;  // of the pictures prepared
    const SDL_Surface* layerFrom_ = nullptr;
    compose::Source layer_;
    int outW_ = 0, outH_ = 0;
    TextCache text_;
    std::vector<Placed> scratch_;
};

// The output rectangles where picture `after`, shown in the place of `before` (a prop's next
// frame), shows other pixels: the tiles of the output's RasterTiles::kSize grid whose
// signatures differ, cut to the two pictures and the output. False when that cannot be told
// (either is not a 1:1 picture of known pixels on the grid, or their tints differ).
bool swappedTiles(const Placed& before, const Placed& after, int outW, int outH, std::vector<SDL_Rect>& out);

// The window's renderer: draws the tree at the output's own pixels (the design stretched
// over the whole output, aspect not kept), each object's art from the raster cache.
// Nothing is drawn when nothing changed. Destroy it before the SDL_Renderer it draws with.
// It listens to the stage of the tree it draws: each change marks the output boxes the object
// was last drawn in, and the next draw adds where the changed objects are now, then repaints
// that region alone, walking only the subtrees that meet it.
class Renderer : private DamageSink, private BuildFilter {
public:
    explicit Renderer(SDL_Renderer* r);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws and presents when the tree changed since the last draw (DisplayObject::dirtyCount),
    // when the output size changed, when forced (window exposed), or once more after a change
    // to draw resting art sharp at its exact scale. Returns whether it presented.
    bool draw(DisplayObject& root, bool force = false);
    // The next draw rebuilds the picture (e.g. after SDL_RENDER_TARGETS_RESET).
    void invalidate();
    // The output's texture was lost (SDL_RENDER_DEVICE_RESET): make it again.
    void deviceReset();
    // The frame kept as a picture of its own, what was repainted copied into the output's
    // texture, as with any renderer but the software one (which lends the texture's pixels).
    void keepFrameApart() {
        apart_ = true;
        releaseFrame();
    }
    // Bytes the caches may hold (0: a bound from the output size, see autoCacheBound).
    void setCacheBound(size_t bytes) { bound_ = bytes; }
    // Large pictures sharpened at rest are painted on a thread of their own while the frames
    // go on showing what is held (DrawListBuilder::setBackgroundSharpening); off by default.
    void setBackgroundSharpening(bool on) { builder_.setBackgroundSharpening(on); }
    // Waits for the pictures being painted in the background (the next draw shows them).
    void finishSharpening() { builder_.finishSharpening(); }
    // What the caches hold and the next frame does not show is let go once it is drawn
    // (a level left: its art goes, what the next screen shares with it stays).
    void releaseAfterNextDraw() { release_ = true; }

    uint64_t framesDrawn() const { return frames_; }
    const DrawList& lastList() const { return list_; }
    Painter& painter() { return painter_; }
    RasterCache& rasterCache() { return cache_; }
    // Of the cache's rasterisations, those painted on the background thread (sharpened or ahead).
    uint64_t backgroundRasterisations() const { return builder_.backgroundPictures(); }
    DrawListBuilder& builder() { return builder_; }
    // Bytes of every picture the renderer keeps: art rasters, glows and text.
    size_t cacheBytes() const;
    // Bytes of the pictures kept between draws (of the output's size).
    size_t keptPictureBytes() const;
    // Output pixels repainted by the last draw (the rest was kept from the frame before).
    long lastRepaintedPixels() const { return repainted_; }
    // ... of them, those where a veil that appeared was laid over the kept pixels alone.
    long lastVeiledPixels() const { return veiledPixels_; }

private:
    struct Seen;
    // DamageSink
    std::unique_ptr<Drawn> newRecord() const override;
    void changed(DisplayObject& o, Drawn& d, Change c) override;
    void stageGone() override {
        stage_ = nullptr;
        valid_ = false;  // what it drew is gone: the next draw paints everything
    }
    // BuildFilter: a subtree is walked when it changed, holds a change, or meets the damage.
    bool enter(DisplayObject& o) override;
    void leave(DisplayObject& o) override;
    Seen& seen(DisplayObject& o);
    void listenTo(Stage* s);
    // Adds b to the damage; `under` false: b is where a veil appeared, which changes nothing
    // that lies under it (see veiled_).
    void addBox(const PixelBox& b, bool under = true);
    // After a walk: where the one veil that appeared is laid over the kept frame (veiled_).
    void findVeil(int w, int h);
    // Takes the boxes of the objects the last walk reached from what was placed, adding to the
    // damage where they changed.
    PixelBox refresh(DisplayObject& o, bool moved);
    // Walks, places and widens the damage until it holds everything that changed.
    void gather(DisplayObject& root, int w, int h, bool exact, bool whole);
    bool ensureFrame(int w, int h);
    void releaseFrame();
    bool lockFrame();
    // Done painting the frame: what was repainted reaches the texture.
    void unlockFrame();
    // Shows r of the frame on the output (null: all of it).
    void show(const SDL_Rect* r);
    // The topmost picture covering r, or -1.
    long coverOf(const SDL_Rect& r) const;
    // Paints r: from its cover, or black, then what lies above; with `over` (a veil laid
    // over the kept frame there), only that picture.
    void paintRect(const SDL_Rect& r, long cover, long over);
    // Paints the damage, each rectangle of it from its cover, in bands on several threads
    // when they are large.
    void repaint();
    SDL_Renderer* renderer_;
    Painter painter_;
    RasterCache cache_;
    DrawListBuilder builder_;
    DrawList list_;
    std::vector<Placed> placed_;
    Stage* stage_ = nullptr;  // whose changes it is told of
    const DisplayObject* root_ = nullptr;  // what it drew last
    pixman_region32_t damage_;  // output pixels to paint again
    pixman_region32_t approx_;  // ... once at rest: pictures drawn from a raster of another scale
    // A large picture that appears over a frame where nothing under it changed (a panel's
    // dimming veil) is composed over the kept pixels, which already show what lies under it:
    // `under_` is the damage but for where it appeared; `veiled_`, out of the damage, where
    // it is laid over the kept frame alone (nothing under it changed, nothing above it shows).
    pixman_region32_t under_;
    pixman_region32_t veiled_;
    long veil_ = -1;                        // its index in placed_
    uint64_t gathers_ = 0;                  // draws that gathered damage
    std::vector<DisplayObject*> veils_;     // appeared as a veil in this gather
    uint64_t serial_ = 0;       // walks made
    uint64_t placement_ = 0;    // placements made
    int force_ = 0;             // entered subtrees that moved: everything below them is walked
    std::vector<bool> forcing_;
    std::vector<DisplayObject*> walked_;  // reached by the last walk
    Layer frame_;  // the picture kept between draws; only what changed is repainted
    // What shows the frame: a streaming texture. With the software renderer the frame is a
    // view of its own pixels (locked once, kept between locks); with any other, the frame
    // is a surface of its own and what was repainted is copied into it.
    SDL_Texture* out_ = nullptr;
    bool inTexture_ = false;  // the frame is out_'s pixels
    bool apart_ = false;      // ... never (keepFrameApart)
    int frameW_ = 0, frameH_ = 0;
    bool frameValid_ = false;
    bool cleared_ = true;  // the kept picture holds nothing left from before an invalidate
    long repainted_ = 0;
    long veiledPixels_ = 0;
    std::vector<SDL_Rect> painted_;  // the rectangles the last draw painted
    bool retained_ = false;  // the output keeps its pixels between presents (software renderer)
    bool shown_ = false;     // ... and shows the kept picture as it was last drawn
    uint64_t lastDirty_ = 0;
    bool valid_ = false;
    int lastW_ = 0, lastH_ = 0;
    size_t bound_ = 0;
    bool release_ = false;
    uint64_t frames_ = 0;
};

// The raster cache's bound for a w x h output: room for every scene, prop and panel of one
// level at that size.
size_t autoCacheBound(int w, int h);

// Window pixel -> design coordinates, for a design picture stretched over the whole window.
Point windowToDesign(int wx, int wy, int windowW, int windowH);
// Design -> output pixels for an output of that size.
Matrix designToOutput(int outW, int outH);

// Headless drawing on a software renderer (no video driver needed).
// A new w x h RGBA surface with the tree drawn on black, the design stretched over it; free
// it with SDL_FreeSurface. Null on failure.
SDL_Surface* renderToSurface(DisplayObject& root, int w = kDesignWidth, int h = kDesignHeight);
bool renderToPng(DisplayObject& root, const std::string& path, int w = kDesignWidth, int h = kDesignHeight);

// TTF_Init / IMG_Init once; false when the font library cannot start.
bool initRenderLibraries();

// The folder the game's font is read from (the game's own assets/fonts, shipped with it);
// set it before the first text is drawn.
void setFontFolder(const std::string& folder);
const std::string& fontFolder();

}  // namespace engine
