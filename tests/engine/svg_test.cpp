// SVG art items: loading and refusals, bounds, hit testing where the art is painted, and the
// raster pipeline (antialiasing, the raster cache, partial rasters of huge art, clamps).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/input/HitTest.h"
#include "engine/library/Library.h"
#include "engine/render/Renderer.h"
#include "engine/render/Svg.h"
#include "tests/engine/ShapeFixture.h"

using namespace engine;

namespace {

const std::string kArt = std::string(ROOMESCAPE_ASSET_DIR) + "/../tests/engine/fixtures/art";

std::string doc(const std::string& artJson) {
    return R"({"symbols": [{"name": "sym", "art": [)" + artJson + "]}]}";
}

// An inline svg as a JSON string.
std::string inlineSvg(const std::string& body) {
    std::string svg = R"(<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">)" + body + "</svg>";
    return R"({"type": "svg", "svg": ")" + svg + R"("})";
}

LoadLimits withArt() {
    LoadLimits lim;
    lim.artDir = kArt;
    return lim;
}

LoadLimits package() {
    LoadLimits lim = withArt();
    lim.allowClasses = false;
    return lim;
}

std::shared_ptr<Shape> shapeOf(Library& lib, const std::string& symbol) {
    auto s = std::make_shared<Shape>();
    for (const FrameArt& a : lib.find(symbol)->art) s->addArt(a.item);
    return s;
}

struct Rgba {
    int r, g, b;
};

Rgba pixel(const SDL_Surface* s, int x, int y) {
    auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b;
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return {r, g, b};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

TEST(SvgLoad, RefusesWhatIsNotSafeOrNotThereNamingSymbolAndField) {
    struct Case {
        const char* name;
        std::string art;
        LoadLimits lim;
        std::string field;
        std::string why;
    };
    const std::string big(300 * 1024, ' ');
    std::vector<Case> cases = {
        {"missing file", R"({"type": "svg", "src": "nothere.svg"})", withArt(), "art[0].src", "no such file"},
        {"parent folder", R"({"type": "svg", "src": "../art/parts.svg"})", withArt(), "art[0].src", "'..'"},
        {"absolute path", R"({"type": "svg", "src": "/etc/parts.svg"})", withArt(), "art[0].src", "relative path"},
        {"not an svg", R"({"type": "svg", "src": "parts.png"})", withArt(), "art[0].src", "not an .svg file"},
        {"file with an external href", R"({"type": "svg", "src": "outside.svg"})", withArt(), "art[0].src",
         "external reference"},
        {"unknown id", R"({"type": "svg", "src": "parts.svg", "id": "nope"})", withArt(), "art[0].id",
         "no element with id 'nope'"},
        {"both src and svg", R"({"type": "svg", "src": "parts.svg", "svg": "<svg/>"})", withArt(), "art[0]",
         "one of 'src'"},
        {"src in a package", R"({"type": "svg", "src": "parts.svg"})", package(), "art[0].src", "not allowed"},
        {"external href", inlineSvg(R"(<use href=\"http://host/a.svg#x\"/>)"), package(), "art[0].svg",
         "external reference"},
        {"external xlink:href", inlineSvg(R"(<use xlink:href = 'other.svg#x'/>)"), package(), "art[0].svg",
         "external reference"},
        {"external url()", inlineSvg(R"(<rect width=\"9\" height=\"9\" fill=\"url(other.svg#g)\"/>)"), package(),
         "art[0].svg", "external reference"},
        {"image", inlineSvg(R"(<image href=\"#x\" width=\"9\" height=\"9\"/>)"), package(), "art[0].svg", "<image>"},
        {"script", inlineSvg(R"(<script>1</script>)"), package(), "art[0].svg", "<script>"},
        {"entities", R"({"type": "svg", "svg": "<!DOCTYPE svg [<!ENTITY e \"x\">]><svg/>"})", package(), "art[0].svg",
         "DOCTYPE"},
        {"oversize", inlineSvg("<g>" + big + "</g>"), package(), "art[0].svg", "more than the limit"},
        {"bad XML", inlineSvg("<g><rect width=\\\"9\\\"></g>"), package(), "art[0].svg", "not a valid SVG"},
        {"not svg at all", R"({"type": "svg", "svg": "<html></html>"})", package(), "art[0].svg", "not an SVG"},
        {"zero scale", R"({"type": "svg", "src": "parts.svg", "scale": 0})", withArt(), "art[0].scale", "outside"},
    };
    for (const Case& c : cases) {
        Library lib;
        std::string err;
        EXPECT_FALSE(lib.loadString(doc(c.art), "test.json", err, c.lim)) << c.name;
        EXPECT_NE(err.find("test.json: symbol 'sym': " + c.field + ":"), std::string::npos) << c.name << ": " << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
        EXPECT_FALSE(lib.has("sym")) << c.name;
    }
}

TEST(SvgLoad, AcceptsFileArtAndInlineArtInAPackage) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadString(doc(R"({"type": "svg", "src": "parts.svg", "id": "box"},
                                     {"type": "svg", "src": "parts.svg"})"),
                               "a.json", err, withArt()))
        << err;
    const auto& art = lib.find("sym")->art;
    ASSERT_EQ(art.size(), 2u);
    EXPECT_EQ(art[0].item.kind, ArtKind::Svg);
    // One document for both items, parsed only when first needed.
    ASSERT_TRUE(art[0].item.svg && art[1].item.svg);
    EXPECT_EQ(&art[0].item.svg->document(), &art[1].item.svg->document());
    EXPECT_EQ(art[0].item.svg->document().parses(), 0u);

    Library pkg;
    EXPECT_TRUE(pkg.loadString(doc(inlineSvg(R"(<rect id=\"r\" width=\"10\" height=\"10\" fill=\"url(#g)\"/>)")),
                               "pkg.json", err, package()))
        << err;
}

TEST(SvgArt, BoundsAreTheInkOfThePartThroughPlacementAndScale) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadString(doc(R"({"type": "svg", "src": "parts.svg", "id": "box", "x": -100, "y": -50, "scale": 2},
                                     {"type": "svg", "src": "parts.svg", "id": "ring"})"),
                               "a.json", err, withArt()))
        << err;
    const auto& art = lib.find("sym")->art;
    Rect box = art[0].item.bounds();  // the rect 100,50 80x40 of the file, doubled and moved
    EXPECT_NEAR(box.x, 100, 1e-6);
    EXPECT_NEAR(box.y, 50, 1e-6);
    EXPECT_NEAR(box.w, 160, 1e-6);
    EXPECT_NEAR(box.h, 80, 1e-6);
    Rect ring = art[1].item.bounds();  // circle r 60 at 300,200 with a 20 wide stroke: ink 70 out
    EXPECT_NEAR(ring.x, 230, 0.5);
    EXPECT_NEAR(ring.y, 130, 0.5);
    EXPECT_NEAR(ring.w, 140, 1);
    EXPECT_NEAR(ring.h, 140, 1);
}

// The drawing kit gives each part of a sheet a file of its own: the sheet's root and viewBox,
// the paints the part uses and the part alone. Drawn whole, that file paints exactly what the
// part paints drawn by its id from the sheet, where it stands there; and it is parsed once.
TEST(SvgArt, APartInAFileOfItsOwnPaintsAsInItsSheet) {
    const std::string head = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)~";
    const std::string defs = R"~(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fc0"/>)~"
                             R"~(<stop offset="1" stop-color="#06f" stop-opacity="0.5"/></linearGradient></defs>)~";
    auto group = [](int i) {
        return "<g id=\"p" + std::to_string(i) + "\" transform=\"rotate(" + std::to_string(i * 9) +
               " 50 50)\"><path d=\"M10 10 Q50 0 90 40 T60 90 Z\" fill=\"url(#g)\" stroke=\"#123\" stroke-width=\"1.5\"/></g>";
    };
    std::string parts;
    for (int i = 0; i < 40; ++i) parts += group(i);
    std::string err;
    auto sheet = SvgDocument::fromText(head + defs + "<g>" + parts + "</g></svg>", err);
    auto own = SvgDocument::fromText(head + defs + "<g>" + group(7) + "</g></svg>", err);
    ASSERT_TRUE(sheet && own) << err;
    auto fromSheet = SvgPart::of(sheet, "p7");
    auto whole = SvgPart::of(own, "");
    auto paint = [](const SvgPart& p) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
        cairo_t* cr = cairo_create(s);
        cairo_scale(cr, 2, 2);
        p.paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        std::vector<unsigned char> px(cairo_image_surface_get_data(s), cairo_image_surface_get_data(s) + 200 * 200 * 4);
        cairo_surface_destroy(s);
        return px;
    };
    const auto got = paint(*whole), want = paint(*fromSheet);
    EXPECT_EQ(got, want);
    EXPECT_GT(std::count(got.begin(), got.end(), 0), 0);  // something is left unpainted...
    EXPECT_LT(std::count(got.begin(), got.end(), 0), long(got.size()));  // ... and something painted
    Rect a = whole->inkBounds(), b = fromSheet->inkBounds();
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.w, b.w, 1e-9);
    EXPECT_TRUE(whole->painted(Point{a.x + a.w / 2, a.y + a.h / 2}) ==
                fromSheet->painted(Point{a.x + a.w / 2, a.y + a.h / 2}));
    EXPECT_EQ(own->parses(), 1u) << "measured, painted and hit from one parse";
}

// Many parts entering at once are measured and painted on several threads; the picture is
// the one they make drawn one a frame.
TEST(SvgArt, PartsEnteringTogetherDrawAsPartsEnteringOneByOne) {
    std::string body;
    for (int i = 0; i < 24; ++i) {
        const int x = 20 + (i % 6) * 200, y = 20 + (i / 6) * 190;
        body += "<g id=\"q" + std::to_string(i) + "\"><ellipse cx=\"" + std::to_string(x + 80) + "\" cy=\"" +
                std::to_string(y + 80) + "\" rx=\"" + std::to_string(40 + i * 2) + "\" ry=\"60\" fill=\"#" +
                std::string(1, "0123456789abcdef"[i % 16]) + "8c\" opacity=\"0.8\"/></g>";
    }
    std::string err;
    auto doc = SvgDocument::fromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800">)~" + body +
                                         "</svg>",
                                     err);
    ASSERT_TRUE(doc) << err;
    auto draw = [&](bool oneByOne) {
        Runtime rt{Services{}};
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
        std::vector<uint32_t> px;
        {
            Renderer r(sdl);
            for (int i = 0; i < 24; ++i) {
                auto s = std::make_shared<Shape>();
                ArtItem it;
                it.kind = ArtKind::Svg;
                it.svg = SvgPart::of(doc, "q" + std::to_string(i));
                s->addArt(it);
                rt.stage().addChild(s);
                if (oneByOne) r.draw(rt.stage());
            }
            r.draw(rt.stage(), true);
            SDL_RenderFlush(sdl);
            auto* p = static_cast<const uint32_t*>(out->pixels);
            px.assign(p, p + 1280 * 800);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(out);
        return px;
    };
    const auto together = draw(false), apart = draw(true);
    EXPECT_TRUE(together == apart);
    EXPECT_GT(std::count_if(together.begin(), together.end(), [](uint32_t v) { return (v & 0xFFFFFF) != 0; }), 100000);
}

TEST(SvgArt, HitsWherePaintedNotInTheHolesOfItsBounds) {
    Runtime rt{Services{}};
    Library& lib = rt.library();
    std::string err;
    ASSERT_TRUE(lib.loadString(doc(R"({"type": "svg", "src": "parts.svg", "id": "ring"})"), "a.json", err, withArt()))
        << err;
    auto holder = std::make_shared<Container>();
    holder->name = "holder";
    holder->setPos(100, 100);
    auto ring = shapeOf(lib, "sym");
    holder->addChild(ring);
    rt.stage().addChild(holder);
    struct Case {
        const char* where;
        Point p;
        bool hit;
    };
    for (Case c : {Case{"on the ring", {100 + 300 + 60, 100 + 200}, true},
                   Case{"the ring's top", {400, 300 - 60}, true},
                   Case{"the hole in the middle", {400, 300}, false},
                   Case{"a corner of its bounds", {100 + 235, 100 + 135}, false},
                   Case{"outside", {100 + 300 + 90, 300}, false}}) {
        EXPECT_EQ(ring->hitTestPoint(c.p), c.hit) << c.where;
        EXPECT_EQ(hitTargetAt(rt.stage(), c.p) == holder.get(), c.hit) << c.where;
    }
}

TEST(SvgArt, BrokenFileDrawsNothingAndDoesNotHit) {
    Library lib;
    std::string err;
    // Files are checked when the drawing loads but parsed only when first drawn.
    ASSERT_TRUE(lib.loadString(doc(R"({"type": "svg", "src": "broken.svg"})"), "a.json", err, withArt())) << err;
    Runtime rt{Services{}};
    auto s = shapeOf(lib, "sym");
    rt.stage().addChild(s);
    EXPECT_EQ(s->getBounds(nullptr).w, 0);
    EXPECT_FALSE(s->hitTestPoint({2, 2}));
    SurfacePtr shot(renderToSurface(rt.stage(), 64, 40));
    ASSERT_TRUE(shot);
    EXPECT_EQ(pixel(shot.get(), 2, 2).r, 0);
}

// Drawing through the raster cache on a software renderer of a given output size.
// Its boxes are rounded boxes of radius 0 (rectShape with ArtKind::RoundRect): drawn from
// their rasters, where a plain rectangle on whole pixels would be a fill.
class RasterTest : public ::testing::Test {
protected:
    Runtime rt{Services{}};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;

    void open(int w, int h) {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl);
    }
    void SetUp() override { open(1280, 800); }
    ~RasterTest() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    uint64_t rasters() const { return renderer->rasterCache().rasterisations(); }
    // The largest texture the last frame drew.
    int largestSide() const {
        int side = 0;
        for (const DrawQuad& q : renderer->lastList().quads) side = std::max({side, q.w, q.h});
        return side;
    }
};

// A plain opaque rectangle whose edges fall on whole output pixels is drawn as a fill (no
// raster); any other one is rasterised, so a half-pixel edge stays antialiased.
TEST_F(RasterTest, PlainRectanglesOnWholePixelsAreFilledWithoutARaster) {
    struct Case {
        const char* what;
        double x, rotation, alpha;
        bool stroked;
        uint64_t rasters;
        int centreRed;  // at (x + 50, 150) over black
    };
    for (Case c : {Case{"on whole pixels", 100, 0, 1, false, 0, 255},
                   Case{"translucent", 100, 0, 0.5, false, 1, 128},
                   Case{"half a pixel off", 100.5, 0, 1, false, 1, 255},
                   Case{"turned", 100, 30, 1, false, 1, 255},
                   Case{"stroked", 100, 0, 1, true, 1, 255}}) {
        open(1280, 800);
        auto s = std::make_shared<Shape>();
        ArtItem it;
        it.kind = ArtKind::Rect;
        it.x = c.x;
        it.y = 100;
        it.w = 100;
        it.h = 100;
        it.fill = Color::rgb(0xFF0000);
        if (c.stroked) it.stroke = Color::rgb(0x00FF00), it.strokeWidth = 2;
        s->addArt(it);
        s->setAlpha(c.alpha);
        s->setRotation(c.rotation);
        rt.stage().addChild(s);
        ASSERT_TRUE(renderer->draw(rt.stage())) << c.what;
        EXPECT_EQ(rasters(), c.rasters) << c.what;
        if (c.rotation == 0) {
            EXPECT_NEAR(pixel(surface, int(c.x) + 50, 150).r, c.centreRed, 2) << c.what;
            EXPECT_EQ(pixel(surface, 98, 150).r, 0) << c.what;
        }
        if (c.x == 100 && !c.stroked && c.rotation == 0) {  // the fill covers exactly its box
            EXPECT_NEAR(pixel(surface, 100, 100).r, c.centreRed, 2) << c.what;
            EXPECT_NEAR(pixel(surface, 199, 199).r, c.centreRed, 2) << c.what;
            EXPECT_EQ(pixel(surface, 200, 150).r, 0) << c.what;
            EXPECT_EQ(pixel(surface, 150, 200).r, 0) << c.what;
        }
        rt.stage().removeChild(s.get());
    }
}

TEST_F(RasterTest, EdgesAreAntialiasedAtTheWindowsOwnPixels) {
    // A rectangle whose left edge falls in the middle of a pixel, a diagonal edge, and a
    // circle from svg art: edge pixels take a colour between the art's and the background's.
    auto half = rectShape(100.5, 100, 100, 100, 0xFFFFFF, ArtKind::RoundRect);
    rt.stage().addChild(half);
    auto tri = std::make_shared<Shape>();
    ArtItem t;
    t.kind = ArtKind::Polygon;
    t.points = {{400, 100}, {600, 100}, {400, 300}};
    t.fill = Color::rgb(0xFFFFFF);
    tri->addArt(t);
    rt.stage().addChild(tri);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    auto between = [](Rgba c) { return c.r > 40 && c.r < 215; };
    EXPECT_TRUE(between(pixel(surface, 100, 150))) << pixel(surface, 100, 150).r;
    EXPECT_EQ(pixel(surface, 101, 150).r, 255);
    EXPECT_EQ(pixel(surface, 99, 150).r, 0);
    int partial = 0;
    for (int x = 480; x < 520; ++x)  // along the diagonal at y = 200 (edge at x = 500)
        if (between(pixel(surface, x, 200))) ++partial;
    EXPECT_GE(partial, 1);
    EXPECT_EQ(pixel(surface, 450, 200).r, 255);
    EXPECT_EQ(pixel(surface, 550, 200).r, 0);

    // The same picture on a window twice as large is drawn at its pixels, not stretched:
    // the edges at design 100.5 and 200.5 fall on whole output pixels and stay sharp steps.
    open(2560, 1600);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(pixel(surface, 200, 300).r, 0);
    EXPECT_EQ(pixel(surface, 201, 300).r, 255);
    EXPECT_EQ(pixel(surface, 400, 300).r, 255);
    EXPECT_EQ(pixel(surface, 401, 300).r, 0);
}

TEST_F(RasterTest, SameArtAtTheSameScaleIsRasterisedOnce) {
    auto a = rectShape(0, 0, 100, 60, 0x00FF00, ArtKind::RoundRect);
    auto b = rectShape(0, 0, 100, 60, 0x00FF00, ArtKind::RoundRect);
    a->setPos(100, 100);
    b->setPos(400, 100);
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(rasters(), 1u);
    a->setPos(120, 300);  // moving costs no raster
    a->setAlpha(0.5);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_FALSE(renderer->draw(rt.stage()));  // nothing changed: nothing drawn
    EXPECT_EQ(rasters(), 1u);
    EXPECT_EQ(pixel(surface, 150, 330).g, 128);
}

TEST_F(RasterTest, ScaleStepsRasteriseAgainAndRestingArtEndsSharp) {
    auto a = rectShape(0, 0, 100, 60, 0x00FF00, ArtKind::RoundRect);
    rt.stage().addChild(a);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    ASSERT_EQ(rasters(), 1u);
    struct Step {
        double scale;
        uint64_t rastersAfterChange;  // on the frame of the change
        uint64_t rastersAtRest;       // after the frame drawn once nothing changes
    };
    // 1.02 is in the same step: reused at once, then sharpened when at rest. 1.5 is past
    // several steps: the raster held is drawn scaled (a scale on the move paints nothing),
    // and painted for it at rest. Back at 1, the step's raster (now made at 1.02) is reused,
    // then sharpened again.
    for (Step s : {Step{1.02, 1, 2}, Step{1.5, 2, 3}, Step{1.0, 3, 4}}) {
        a->setScale(s.scale);
        EXPECT_TRUE(renderer->draw(rt.stage()));
        EXPECT_EQ(rasters(), s.rastersAfterChange) << s.scale;
        renderer->draw(rt.stage());
        EXPECT_FALSE(renderer->draw(rt.stage())) << s.scale;  // at rest: no more frames
        EXPECT_EQ(rasters(), s.rastersAtRest) << s.scale;
    }
}

// A document is parsed for the frame that measures or paints it and let go when the frame is
// made; it is parsed again only to paint a raster it has none of (another scale).
TEST_F(RasterTest, ArtIsParsedForTheFrameThatPaintsItAndLetGoAfter) {
    std::string err;
    auto doc = SvgDocument::fromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)~"
                                     R"~(<circle cx="50" cy="50" r="40" fill="#fc0"/></svg>)~",
                                     err);
    ASSERT_TRUE(doc) << err;
    ASSERT_EQ(doc->parses(), 1u);  // inline text is parsed when it loads
    auto s = std::make_shared<Shape>();
    ArtItem it;
    it.kind = ArtKind::Svg;
    it.svg = SvgPart::of(doc, "");
    s->addArt(it);
    rt.stage().addChild(s);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_FALSE(doc->parsed());
    EXPECT_EQ(pixel(surface, 50, 50).r, 255);
    s->setPos(200, 100);  // the raster held is placed anew: nothing parsed
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(doc->parses(), 1u);
    s->setScale(2);  // drawn scaled while it moves, painted sharp at rest
    renderer->draw(rt.stage());
    renderer->draw(rt.stage());
    EXPECT_EQ(doc->parses(), 2u);
    EXPECT_FALSE(doc->parsed());
    EXPECT_EQ(pixel(surface, 300, 200).r, 255);
}

TEST_F(RasterTest, CacheStaysWithinItsByteBound) {
    const size_t bound = 1u << 20;
    renderer->setCacheBound(bound);
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 12; ++i) {
        shapes.push_back(rectShape(0, 0, 300 + i, 300, 0x0000FF, ArtKind::RoundRect));  // 360 KB each, all different
        shapes.back()->setVisible(false);
        rt.stage().addChild(shapes.back());
    }
    for (auto& s : shapes) {
        s->setVisible(true);
        ASSERT_TRUE(renderer->draw(rt.stage()));
        EXPECT_LE(renderer->rasterCache().bytes(), bound);
        EXPECT_EQ(pixel(surface, 150, 150).b, 255);
        s->setVisible(false);
    }
    EXPECT_EQ(rasters(), 12u);
    EXPECT_LE(renderer->rasterCache().size(), 2u);
    EXPECT_LE(renderer->cacheBytes(), bound + renderer->painter().textCache().bytes());
}

// A level left lets go of what it held once the next screen is drawn; what that screen
// shows stays, and what was let go is painted again when it comes back.
TEST_F(RasterTest, ReleasingAfterTheNextDrawKeepsOnlyWhatItShows) {
    auto kept = rectShape(0, 0, 100, 60, 0x00FF00, ArtKind::RoundRect), left = rectShape(200, 0, 100, 60, 0xFF0000, ArtKind::RoundRect);
    rt.stage().addChild(kept);
    rt.stage().addChild(left);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    ASSERT_EQ(rasters(), 2u);
    left->setVisible(false);
    renderer->releaseAfterNextDraw();
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->rasterCache().size(), 1u);
    kept->setX(10);  // later frames release nothing more
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->rasterCache().size(), 1u);
    left->setVisible(true);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(rasters(), 3u);
    EXPECT_EQ(pixel(surface, 250, 30).r, 255);
}

TEST_F(RasterTest, HugeArtIsRasterisedOnlyWhereItIsOnScreen) {
    // A full-screen sheet zoomed 4.8 times, and an ellipse of a million units under a scale
    // of ten thousand: both far beyond any texture; only the part on screen is made.
    auto sheet = rectShape(0, 0, 1280, 800, 0xFF0000, ArtKind::RoundRect);
    sheet->setScale(4.8);
    sheet->setPos(-1280 * 2, -800 * 2);
    rt.stage().addChild(sheet);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_LE(largestSide(), 2 * 1280 + 512);
    EXPECT_EQ(pixel(surface, 640, 400).r, 255);
    EXPECT_EQ(pixel(surface, 5, 795).r, 255);

    auto giant = std::make_shared<Shape>();
    ArtItem e;
    e.kind = ArtKind::Ellipse;
    e.x = -1e6;
    e.y = -1e6;
    e.w = 2e6;
    e.h = 2e6;
    e.fill = Color::rgb(0x00FF00);
    e.stroke = Color::rgb(0xFFFFFF);
    e.strokeWidth = 1000;
    giant->addArt(e);
    giant->setScale(1e4);
    giant->setPos(640, 400);
    giant->setGlow(Glow{});
    rt.stage().addChild(giant);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_LE(largestSide(), kMaxTextureSide);
    EXPECT_EQ(pixel(surface, 640, 400).g, 255);
    EXPECT_TRUE(giant->hitTestPoint({640, 400}));
    giant->setRotation(30);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_LE(largestSide(), kMaxTextureSide);
}

TEST(RasterClamp, PixelConversionsStayInRange) {
    struct Case {
        double v;
        int want;
    };
    for (Case c : {Case{2.9e9, 4096}, Case{-2.9e9, 0}, Case{std::nan(""), 0}, Case{1e300, 4096}, Case{17.9, 17},
                   Case{-0.5, 0}, Case{4096.5, 4096}}) {
        EXPECT_EQ(raster::toPixels(c.v, 0, kMaxTextureSide), c.want) << c.v;
    }
    raster::Plan p = raster::plan(Rect::make(-1e6, -1e6, 2e6, 2e6), Matrix{1e4, 0, 0, 1e4, 640, 400}, 1280, 800);
    ASSERT_TRUE(p.ok);
    EXPECT_LE(p.w, kMaxTextureSide);
    EXPECT_LE(p.h, kMaxTextureSide);
    EXPECT_FALSE(raster::plan(Rect::make(0, 0, 10, 10), Matrix{0, 0, 0, 0, 0, 0}, 1280, 800).ok);
    // Huge and wholly off the output: nothing to make.
    EXPECT_FALSE(raster::plan(Rect::make(0, 0, 1e6, 1e6), Matrix{10, 0, 0, 10, 1e8, 0}, 1280, 800).ok);
}

TEST_F(RasterTest, TextBeyondTheCapIsRefusedBeforeItIsMeasured) {
    auto t = std::make_shared<Text>();
    t->setStyle(20, Color::rgb(0xFFFFFF), Align::Left);
    t->setBox(300, 40);
    rt.stage().addChild(t);
    t->setText(std::string(1000000, 'x'));
    ASSERT_TRUE(renderer->draw(rt.stage()));
    renderer->draw(rt.stage(), true);
    EXPECT_EQ(renderer->painter().measures(), 0u);
    EXPECT_EQ(renderer->painter().textCache().renders(), 0u);
    t->setText("short");
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->painter().measures(), 1u);
    EXPECT_EQ(renderer->painter().textCache().renders(), 1u);
}
