#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/Raster.h"

namespace engine {

// What a raster's pixels are, tile by tile, on a grid of kSize-pixel tiles laid so that its
// tiles fall on the output's tile grid where the raster was made to be placed: column c
// covers raster x from c * kSize - phaseX. Two rasters placed on the same output tiles
// differ only in the tiles whose signatures differ (a clock hand moving changes the tiles
// of the hand, not those of the clock); a solid tile hides whatever lies under it.
struct RasterTiles {
    static constexpr int kSize = 32;
    int phaseX = 0, phaseY = 0;  // output position of raster pixel (0, 0), modulo kSize
    int w = 0, h = 0;            // the raster's size
    int cols = 0, rows = 0;
    std::vector<uint64_t> sig;   // of the tile's pixels, those outside the raster transparent; 0: all transparent
    std::vector<uint8_t> solid;  // every pixel of the tile is inside the raster and opaque
    // Null when the surface is not 32-bit.
    static std::shared_ptr<const RasterTiles> of(const SDL_Surface* s, int outX, int outY);
    static std::shared_ptr<const RasterTiles> of(const void* pixels, int pitch, int w, int h, int outX, int outY);
    // The signature of the output tile whose top-left corner is at raster pixel (x, y) (a
    // multiple of kSize off the grid's origin); 0 outside the raster.
    uint64_t sigAt(int x, int y) const;
    // Every raster pixel of [x0, x1) x [y0, y1) is opaque (the box within the raster).
    bool solidOver(int x0, int y0, int x1, int y1) const;
};

// A text run to draw: the box and style in the object's local space, and the matrix that
// takes that space to output pixels.
struct DrawText {
    std::string text;
    double size = 16;
    bool bold = false;
    Align align = Align::Left;
    Color color;      // alpha already multiplied by the object's alpha
    Rect box;         // local space
    Matrix matrix;    // local -> output pixels
    DisplayObject* owner = nullptr;  // whose text it is
};

// A picture drawn as a quad: its corners on the output (top-left, top-right, bottom-right,
// bottom-left), with the object's alpha. The picture is premultiplied pixels.
struct DrawQuad {
    const SDL_Surface* pixels = nullptr;
    uint64_t id = 0;   // raster::nextPictureId() of the pixels
    int w = 0, h = 0;  // picture size
    SDL_FPoint corners[4];
    bool axisAligned = false;  // corners form an upright rectangle (no rotation or flip)
    bool pixelExact = false;   // ... one picture pixel per output pixel, on whole pixels
    bool opaque = false;       // every picture pixel is opaque
    uint8_t alpha = 255;
    // No picture: a plain rectangle on whole output pixels, filled with `color` (its alpha
    // already multiplied by the object's): a fill costs less than copying its raster.
    bool fill = false;
    Color color;
    std::shared_ptr<const RasterTiles> tiles;  // of the picture's pixels, when known
    DisplayObject* owner = nullptr;  // whose art (or glow) it is
    // Drawn from a raster of another scale (a scale on the move, or one being sharpened):
    // a draw at rest paints it again.
    bool approx = false;
};

// One step of a frame, in paint order.
struct DrawBatch {
    enum Kind { Quad, Text };
    Kind kind = Quad;
    int index = 0;  // into `quads` or `texts`
};

// Everything one frame draws, in output pixels.
struct DrawList {
    std::vector<DrawQuad> quads;
    std::vector<DrawText> texts;
    std::vector<DrawBatch> batches;

    void clear() {
        quads.clear();
        texts.clear();
        batches.clear();
    }
    void addQuad(const DrawQuad& q);
    void addText(DrawText t);
};

// Chooses the objects a build walks (a renderer repainting part of its output): `enter` is
// asked for each visible object before its pictures, and `leave` after its subtree when it
// was entered.
class BuildFilter {
public:
    virtual ~BuildFilter() = default;
    virtual bool enter(DisplayObject& o) = 0;
    virtual void leave(DisplayObject& o) = 0;
};

// Walks a display tree into a draw list. Each object's art (its current items, text apart)
// is rasterised once for its on-screen size and kept in the raster cache under its content,
// its scale step and (for art far larger than the output) the part on screen; every frame
// then only places pictures. Glow halos are built once per object from the alpha of its
// art and of its descendants', and kept while its content and scale stay.
class DrawListBuilder {
public:
    explicit DrawListBuilder(RasterCache& cache);
    ~DrawListBuilder();
    DrawListBuilder(const DrawListBuilder&) = delete;
    DrawListBuilder& operator=(const DrawListBuilder&) = delete;

    // `toOutput` maps stage (design) space to output pixels of an outW x outH output.
    // `exact`: art cached at a scale a little off its present one is rasterised again at
    // the present one (a frame where nothing moved: what rests is drawn sharp).
    // `filter` (optional) skips subtrees; glows of objects it skips are kept.
    void build(DisplayObject& root, DrawList& out, const Matrix& toOutput, int outW, int outH, bool exact = false,
               BuildFilter* filter = nullptr);
    // Some art was drawn from a raster of a nearby scale; an exact build would sharpen it.
    bool wantsExact() const { return wantsExact_; }

    // Large pictures an exact build would paint at their new scale, with a raster of another
    // scale to show meanwhile, are painted on a thread of their own; the build shows what is
    // held. (Off: an exact build paints them at once.)
    void setBackgroundSharpening(bool on);
    // Pictures are being painted in the background.
    bool sharpening() const { return !pending_.empty(); }
    // Takes the pictures painted in the background into the cache; whether any of them was
    // a sharpened one (a picture painted ahead changes nothing on screen).
    bool collectSharpened();
    // Pictures painted ahead in the background and not yet taken (a prop's other frames).
    size_t paintingAhead() const { return ahead_.size(); }
    // Pictures taken from the background thread into the cache, in all.
    uint64_t backgroundPictures() const { return backgroundPictures_; }
    // Waits until every picture in the background is painted.
    void finishSharpening();

    size_t glowCacheSize() const { return glows_.size(); }
    size_t glowBytes() const { return glowBytes_; }
    uint64_t glowBuilds() const { return glowBuilds_; }
    void clearGlows();
    // Forgets the rasters the cache let go.
    void forgetReleased();

private:
    struct GlowEntry {
        std::weak_ptr<DisplayObject> owner;
        uint64_t signature = 0;
        uint64_t lastUsed = 0;
        RasterEntry raster;
    };
    void walk(DisplayObject& o, const Matrix& m, double alpha, DrawList& out);
    void emitArt(const std::vector<const ArtItem*>& group, const Matrix& m, double alpha, DrawList& out);
    struct Job;
    // The raster the group needs under m: where it lies and the key it is cached under;
    // false when it shows nothing on the output.
    bool jobOf(const std::vector<const ArtItem*>& group, const Matrix& m, Job& job, Rect& b) const;
    bool emitFill(const ArtItem& it, const Matrix& m, double alpha, DrawList& out);
    void emitGlow(DisplayObject& o, const Matrix& m, double alpha, DrawList& out);
    void place(const RasterEntry& e, const Matrix& m, double alpha, DrawList& out, bool approx = false);
    // Output-space bounds that touch no output pixel (or are not valid).
    bool offOutput(const Rect& r) const;
    // A picture not in the cache, noted by a walk and painted with the others after it.
    struct Job {
        uint64_t key = 0;
        uint64_t content = 0;  // the key without the scale step
        raster::Plan plan;
        std::vector<const ArtItem*> items;
        Point at;  // where the raster's origin falls on the output (its tile grid's phase)
    };
    // Takes the painted canvas into the cache under the job's key, with its tile signatures
    // (made here when not given).
    RasterEntry* store(const Job& job, Canvas& c, std::shared_ptr<const RasterTiles> tiles = nullptr);
    static std::shared_ptr<const RasterTiles> tilesOf(const Job& job, const Canvas& c);
    // A raster of the same art held at another scale that covers `shown` (the local box of
    // the art on the output), the nearest in scale to (kx, ky); null when none is held.
    RasterEntry* held(uint64_t content, const Rect& shown, double kx, double ky);
    // The part of local bounds b on the output under m (all of b when that cannot be told).
    Rect shownPart(const Rect& b, const Matrix& m) const;
    // The keys of the rasters made of each art, at whatever scale (pruned as the cache lets
    // them go).
    std::unordered_map<uint64_t, std::vector<uint64_t>> held_;
    void paintJobs();
    // With background painting: the frames the props on screen can show next, painted ahead
    // on the background thread (their svg parts measured there first), within a share of the
    // cache's bound, so that a prop's next frame finds its raster held.
    void paintAhead();
    // False when the share is spent.
    bool paintAhead(const std::vector<const ArtItem*>& group, const Matrix& m, const DisplayObject* prop, bool& ready);
    struct Prop {
        std::weak_ptr<DisplayObject> clip;
        Matrix m;
    };
    // Over the cache's bound, the rasters the next frames can best do without go first, the
    // largest first: those of art also held at a smaller scale (a zoom's close-up of art also
    // held as the room shows it, which stands in while a zoom moves; at rest the close-up is
    // painted again, in the background in the app). The least recently used go after them.
    void dropScaledDuplicates();
    // Lets go of the pictures painted ahead for props no longer on the output.
    void dropAheadOfPropsGone();
    std::vector<Prop> props_;  // clips of several frames the last walk met, where it placed them
    std::unordered_map<const DisplayObject*, uint64_t> aheadDone_;  // the state each was painted ahead for
    std::unordered_map<const SvgPart*, bool> measuring_;  // parts measured in the background
    uint64_t builtDirty_ = 0;   // DisplayObject::dirtyCount() when the last build ended
    uint64_t generation_ = 0;   // one more each time the cache lets go of a level's pictures
    size_t aheadBytes_ = 0;     // of the pictures being painted ahead
    struct Ahead {
        size_t bytes = 0;
        const DisplayObject* prop = nullptr;  // whose frame it is
    };
    std::unordered_map<uint64_t, Ahead> aheadKept_;  // painted ahead, in the cache, not shown yet
    size_t aheadKeptBytes_ = 0;
    uint64_t backgroundPictures_ = 0;
    std::vector<uint64_t> ahead_;  // keys being painted ahead

    RasterCache& cache_;
    std::unordered_map<const DisplayObject*, GlowEntry> glows_;
    size_t glowBytes_ = 0;
    uint64_t glowBuilds_ = 0;
    uint64_t pass_ = 0;
    int outW_ = 0, outH_ = 0;
    Matrix toOutput_;
    bool exact_ = false;
    bool wantsExact_ = false;
    bool collecting_ = false;  // this walk notes what is missing instead of making it
    BuildFilter* filter_ = nullptr;
    DisplayObject* owner_ = nullptr;  // whose pictures the walk is placing
    std::vector<Job> jobs_;
    std::vector<const SvgPart*> unmeasured_;
    // Parts measured or painted in this build: their documents' parsed handles are let go
    // when it ends.
    std::vector<std::shared_ptr<const SvgPart>> parsed_;
    class Background;
    std::unique_ptr<Background> background_;
    std::vector<uint64_t> pending_;  // keys being painted in the background
};

}  // namespace engine
