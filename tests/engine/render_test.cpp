#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Runtime.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/library/Library.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/engine/ShapeFixture.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

class RenderTest : public ::testing::Test {
protected:
    Runtime rt{Services{}};

    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, SurfaceDeleter> shot;

    void render() {
        shot.reset(renderToSurface(rt.stage()));
        ASSERT_NE(shot, nullptr) << SDL_GetError();
    }
    Rgb at(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
        uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
        uint8_t r, g, b;
        SDL_GetRGB(px, shot->format, &r, &g, &b);
        return {r, g, b};
    }
    void expectColour(int x, int y, Rgb want, int tol = 2) const {
        Rgb got = at(x, y);
        EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
    }
    void expectBlack(int x, int y) const { expectColour(x, y, {0, 0, 0}, 0); }
};

TEST_F(RenderTest, FilledRectangleCoversExactlyItsBox) {
    rt.stage().addChild(rectShape(100, 100, 200, 100, 0xFF0000));
    render();
    expectColour(101, 101, {255, 0, 0}, 0);
    expectColour(200, 150, {255, 0, 0}, 0);
    expectColour(298, 198, {255, 0, 0}, 0);
    expectBlack(98, 150);
    expectBlack(302, 150);
    expectBlack(200, 98);
    expectBlack(200, 202);
}

TEST_F(RenderTest, TransformsOfParentsAndChildrenReachThePixels) {
    auto box = std::make_shared<Container>();
    box->setPos(400, 300);
    box->setScale(2);
    auto child = rectShape(0, 0, 20, 20, 0x00FF00);
    child->setPos(10, 10);  // 20..40 in the box: 420..460, 320..360 on stage
    box->addChild(child);
    rt.stage().addChild(box);

    auto turned = rectShape(0, 0, 100, 10, 0x0000FF);
    turned->setPos(600, 100);
    turned->setRotation(90);  // clockwise: covers x 590..600, y 100..200
    rt.stage().addChild(turned);
    render();

    expectColour(422, 322, {0, 255, 0}, 0);
    expectColour(458, 358, {0, 255, 0}, 0);
    expectBlack(417, 340);
    expectBlack(463, 340);
    expectBlack(440, 363);
    expectColour(595, 150, {0, 0, 255}, 0);
    expectBlack(605, 150);
    expectBlack(650, 105);
}

TEST_F(RenderTest, InvisibleObjectsAndTheirChildrenAreNotDrawn) {
    auto hidden = rectShape(0, 0, 50, 50, 0xFF0000);
    hidden->setVisible(false);
    rt.stage().addChild(hidden);

    auto parent = std::make_shared<Container>();
    parent->setVisible(false);
    parent->addChild(rectShape(100, 0, 50, 50, 0xFF0000));
    rt.stage().addChild(parent);

    auto seeThrough = rectShape(200, 0, 50, 50, 0xFF0000);
    seeThrough->setAlpha(0);  // alpha 0 is not visible either, though it is hit
    rt.stage().addChild(seeThrough);
    render();
    expectBlack(25, 25);
    expectBlack(125, 25);
    expectBlack(225, 25);
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
    auto half = rectShape(0, 0, 50, 50, 0xFFFFFF);
    half->setAlpha(0.5);
    rt.stage().addChild(half);

    auto parent = std::make_shared<Container>();
    parent->setAlpha(0.5);
    auto quarter = rectShape(100, 0, 50, 50, 0xFFFFFF);
    quarter->setAlpha(0.5);
    parent->addChild(quarter);
    rt.stage().addChild(parent);

    // A colour's own alpha counts too.
    auto tinted = std::make_shared<Shape>();
    ArtItem it;
    it.kind = ArtKind::Rect;
    it.x = 200;
    it.w = 50;
    it.h = 50;
    it.fill = Color::rgb(0xFF0000, 128);
    tinted->addArt(it);
    rt.stage().addChild(tinted);
    render();
    expectColour(25, 25, {128, 128, 128}, 3);
    expectColour(125, 25, {64, 64, 64}, 3);
    expectColour(225, 25, {128, 0, 0}, 3);
}

TEST_F(RenderTest, ConcavePolygonLeavesItsNotchesEmpty) {
    // A "U": two arms joined at the bottom.
    auto u = std::make_shared<Shape>();
    ArtItem it;
    it.kind = ArtKind::Polygon;
    it.points = {{100, 100}, {140, 100}, {140, 250}, {260, 250}, {260, 100}, {300, 100}, {300, 300}, {100, 300}};
    it.fill = Color::rgb(0xFFFF00);
    u->addArt(it);
    // The same outline the other way round.
    ArtItem rev = it;
    std::reverse(rev.points.begin(), rev.points.end());
    for (auto& p : rev.points) p.x += 400;
    u->addArt(rev);
    rt.stage().addChild(u);
    render();
    for (int dx : {0, 400}) {
        expectColour(120 + dx, 150, {255, 255, 0}, 0);  // left arm
        expectColour(280 + dx, 150, {255, 255, 0}, 0);  // right arm
        expectColour(200 + dx, 280, {255, 255, 0}, 0);  // bottom
        expectBlack(200 + dx, 150);                     // the notch
        expectBlack(200 + dx, 240);
    }
}

TEST_F(RenderTest, StrokesEllipsesAndRoundedCorners) {
    auto s = std::make_shared<Shape>();
    ArtItem line;
    line.kind = ArtKind::Line;
    line.points = {{100, 500}, {300, 500}, {300, 700}};
    line.stroke = Color::rgb(0xFFFFFF);
    line.strokeWidth = 6;
    s->addArt(line);
    ArtItem ring;
    ring.kind = ArtKind::Ellipse;
    ring.x = 500;
    ring.y = 500;
    ring.w = 200;
    ring.h = 100;
    ring.fill = Color::rgb(0x0000FF);
    ring.stroke = Color::rgb(0xFF0000);
    ring.strokeWidth = 4;
    s->addArt(ring);
    ArtItem rr;
    rr.kind = ArtKind::RoundRect;
    rr.x = 800;
    rr.y = 500;
    rr.w = 200;
    rr.h = 100;
    rr.radius = 40;
    rr.fill = Color::rgb(0x00FF00);
    s->addArt(rr);
    rt.stage().addChild(s);
    render();

    expectColour(200, 500, {255, 255, 255}, 0);
    expectColour(300, 600, {255, 255, 255}, 0);  // the second segment
    expectBlack(200, 506);
    expectBlack(200, 600);                       // an open line is not filled

    expectColour(600, 550, {0, 0, 255}, 0);      // inside the ellipse
    expectColour(600, 500, {255, 0, 0}, 0);      // its outline at the top
    expectBlack(505, 505);                       // the box corner is outside the ellipse

    expectColour(900, 550, {0, 255, 0}, 0);
    expectColour(900, 502, {0, 255, 0}, 0);
    expectBlack(803, 503);                       // cut away by the corner radius
}

TEST_F(RenderTest, TextDrawsInItsColourInsideItsBox) {
    auto t = std::make_shared<Text>();
    t->setStyle(40, Color::rgb(0x00FF00), Align::Center, true);
    t->setBox(400, 80);
    t->setText("HELLO");
    t->setPos(200, 300);
    rt.stage().addChild(t);
    render();

    int inside = 0, outside = 0;
    double sumX = 0;
    for (int y = 250; y < 430; ++y) {
        for (int x = 150; x < 650; ++x) {
            Rgb c = at(x, y);
            if (c.r == 0 && c.b == 0 && c.g > 0) {
                bool in = x >= 200 && x < 600 && y >= 300 && y < 380;
                (in ? inside : outside)++;
                if (c.g == 255 && in) sumX += x;
            } else if (c.r != 0 || c.b != 0) {
                ADD_FAILURE() << "stray colour at " << x << "," << y;
                return;
            }
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    int full = 0;
    for (int y = 300; y < 380; ++y)
        for (int x = 200; x < 600; ++x)
            if (at(x, y).g == 255) ++full;
    ASSERT_GT(full, 50);  // solid glyph pixels have exactly the text colour
    EXPECT_NEAR(sumX / full, 400, 12);  // centred in the box
}

// The font ships with the game, its licence beside it; nothing is read from the system's fonts.
TEST(RenderFont, TheFontIsTheGamesOwn) {
    namespace fs = std::filesystem;
    const fs::path folder(fontFolder());
    EXPECT_EQ(folder, fs::path(ROOMESCAPE_ASSET_DIR) / "fonts");
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "LICENSE"}) EXPECT_TRUE(fs::is_regular_file(folder / f)) << f;
}

TEST_F(RenderTest, LongTextStaysWithinItsBoxWidth) {
    auto t = std::make_shared<Text>();
    t->setStyle(30, Color::rgb(0xFFFFFF), Align::Left);
    t->setBox(200, 40);  // one line only: the text is shrunk to fit
    t->setText("a caption much too long for its box");
    t->setPos(100, 100);
    rt.stage().addChild(t);
    render();
    int lit = 0;
    for (int y = 80; y < 160; ++y)
        for (int x = 90; x < 700; ++x)
            if (at(x, y).r > 0) {
                ++lit;
                EXPECT_LT(x, 302) << "beyond the box at " << x << "," << y;
                if (x >= 302) return;
            }
    EXPECT_GT(lit, 100);
}

TEST_F(RenderTest, GlowHaloSurroundsTheObjectAndIsBuiltOnce) {
    auto item = rectShape(0, 0, 100, 100, 0x0000FF);
    item->setPos(300, 300);
    item->setGlow(Glow{});
    rt.stage().addChild(item);
    auto plain = rectShape(0, 0, 100, 100, 0x0000FF);
    plain->setPos(600, 300);
    rt.stage().addChild(plain);
    render();

    expectColour(350, 350, {0, 0, 255}, 0);  // the object covers its own halo
    Rgb near = at(350, 297), far = at(350, 292);
    EXPECT_GT(near.r, 60);
    EXPECT_EQ(near.r, near.g);
    EXPECT_GT(near.r, far.r);                // fades outward
    expectBlack(350, 270);
    expectBlack(650, 297);                   // no glow, no halo

    // The builder keeps the halo while only the position changes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        RasterCache cache(64u << 20);
        DrawListBuilder builder(cache);
        DrawList list;
        auto build = [&] { builder.build(rt.stage(), list, Matrix{}, 1280, 800); };
        build();
        build();
        item->setPos(320, 300);                  // moving does not rebuild it
        build();
        EXPECT_EQ(builder.glowBuilds(), 1u);
        ArtItem more;
        more.kind = ArtKind::Ellipse;
        more.x = 100;
        more.w = 50;
        more.h = 50;
        more.fill = Color::rgb(0xFF0000);
        item->addArt(more);                      // new content does
        build();
        EXPECT_EQ(builder.glowBuilds(), 2u);
        item->setGlow(std::nullopt);
        build();
        EXPECT_EQ(builder.glowCacheSize(), 0u);
        EXPECT_EQ(builder.glowBytes(), 0u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(RenderMapping, WindowCornersMapToDesignCorners) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1280, 800}, Case{640, 400}, Case{1920, 1080}, Case{800, 1280}, Case{333, 777}}) {
        Point tl = windowToDesign(0, 0, c.w, c.h);
        Point br = windowToDesign(c.w, c.h, c.w, c.h);
        Point mid = windowToDesign(c.w / 2, c.h / 2, c.w, c.h);
        EXPECT_DOUBLE_EQ(tl.x, 0);
        EXPECT_DOUBLE_EQ(tl.y, 0);
        EXPECT_DOUBLE_EQ(br.x, 1280) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(br.y, 800) << c.w << "x" << c.h;
        EXPECT_NEAR(mid.x, 640, 1280.0 / c.w);
        EXPECT_NEAR(mid.y, 400, 800.0 / c.h);
    }
}

// Pixels whose colours differ by more than 2 in some channel.
long differingPixels(const SDL_Surface* a, const SDL_Surface* b) {
    long differ = 0;
    for (int y = 0; y < std::min(a->h, b->h); ++y)
        for (int x = 0; x < std::min(a->w, b->w); ++x) {
            uint8_t r1, g1, b1, r2, g2, b2;
            SDL_GetRGB(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch)[x], a->format, &r1, &g1, &b1);
            SDL_GetRGB(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch)[x], b->format, &r2, &g2, &b2);
            if (std::abs(r1 - r2) > 2 || std::abs(g1 - g2) > 2 || std::abs(b1 - b2) > 2) ++differ;
        }
    return differ;
}

// A surface's pixels, row after row.
std::vector<uint32_t> pixelsOf(const SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// A w x h ARGB surface, every pixel from f(x, y).
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surfaceOf(int w, int h, const std::function<uint32_t(int, int)>& f) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                                                          SDL_FreeSurface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = f(x, y);
    return s;
}

// A drawing in output space: opaque grey on [10, 90) x [10, 90), a red square on [40, 60)
// squared, transparent elsewhere.
uint32_t drawing(int x, int y) {
    if (x >= 40 && x < 60 && y >= 40 && y < 60) return 0xFFFF0000u;
    if (x >= 10 && x < 90 && y >= 10 && y < 90) return 0xFF808080u;
    return 0;
}

// Tile signatures describe what lands on each output tile, whatever part of it a raster holds.
TEST(RasterTiles, SignaturesFollowThePixelsOnTheOutput) {
    constexpr int K = RasterTiles::kSize;
    // The same drawing rastered whole at output (0, 0), and cut to its painted part at (10, 10).
    auto whole = surfaceOf(100, 100, drawing);
    auto cut = surfaceOf(80, 80, [](int x, int y) { return drawing(x + 10, y + 10); });
    auto a = RasterTiles::of(whole.get(), 0, 0), b = RasterTiles::of(cut.get(), 10, 10);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->phaseX, 10);
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx)
            EXPECT_EQ(a->sigAt(tx * K, ty * K), b->sigAt(tx * K - 10, ty * K - 10)) << "tile " << tx << "," << ty;
    EXPECT_EQ(a->sigAt(4 * K, 4 * K), 0u);  // outside: nothing
    EXPECT_EQ(b->sigAt(-10 + 4 * K, -10), 0u);

    // One pixel changed: only its tile's signature changes.
    auto touched = surfaceOf(80, 80, [](int x, int y) { return x == 50 && y == 25 ? 0xFF00FF00u : drawing(x + 10, y + 10); });
    auto c = RasterTiles::of(touched.get(), 10, 10);
    int changed = 0;
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx)
            if (b->sigAt(tx * K - 10, ty * K - 10) != c->sigAt(tx * K - 10, ty * K - 10)) {
                ++changed;
                EXPECT_EQ(tx, (50 + 10) / K);
                EXPECT_EQ(ty, (25 + 10) / K);
            }
    EXPECT_EQ(changed, 1);

    // Solid: boxes within the raster whose every pixel is opaque, at any offset.
    struct Case {
        int x0, y0, x1, y1;
        bool solid;
    } cases[] = {
        {32, 32, 64, 64, true},   // one tile, grey and red
        {33, 40, 60, 50, true},   // part of it
        {20, 20, 60, 60, false},  // reaches a tile with transparent pixels
        {5, 5, 12, 12, false},    // a transparent corner
        {-1, 20, 10, 30, false},  // off the raster
        {40, 40, 40, 50, false},  // empty
    };
    for (const Case& k : cases)
        EXPECT_EQ(a->solidOver(k.x0, k.y0, k.x1, k.y1), k.solid) << k.x0 << "," << k.y0 << " " << k.x1 << "," << k.y1;
    EXPECT_TRUE(b->solidOver(0, 0, 80, 80));  // the cut raster holds only painted pixels
    auto clear = surfaceOf(40, 40, [](int, int) { return 0u; });
    auto t = RasterTiles::of(clear.get(), 0, 0);
    EXPECT_EQ(t->sigAt(0, 0), 0u);
    EXPECT_FALSE(t->solidOver(0, 0, 10, 10));
}

// One picture shown in the place of another (a prop's next frame): the tiles to paint again.
TEST(SwappedTiles, MarksOnlyTheTilesWhereTheNewPictureDiffers) {
    constexpr int K = RasterTiles::kSize;
    auto whole = surfaceOf(100, 100, drawing);
    auto touched = surfaceOf(100, 100, [](int x, int y) { return drawing(x, y) | (x == 70 && y == 20 ? 0xFF0000FFu : 0); });
    auto bigger = surfaceOf(140, 100, [](int x, int y) { return x < 100 ? drawing(x, y) : 0xFF00FF00u; });
    uint64_t nextId = 1000;
    auto exact = [&](SDL_Surface* s, int x, int y) {
        Placed p;
        p.id = ++nextId;
        p.mode = Placed::Exact;
        p.rect = SDL_Rect{x, y, s->w, s->h};
        p.bounds = SDL_Rect{x - 1, y - 1, s->w + 2, s->h + 2};
        p.tiles = RasterTiles::of(s, x, y);
        return p;
    };
    const Placed a = exact(whole.get(), 64, 32), aAgain = exact(whole.get(), 64, 32);
    Placed offGrid = a;  // a raster made for one place, shown 5 pixels on (a panel sliding)
    offGrid.id = ++nextId;
    offGrid.rect.x += 5;
    offGrid.bounds.x += 5;
    Placed scaled = a;
    scaled.mode = Placed::Scaled;
    scaled.frect = SDL_FRect{64, 32, 50, 50};
    Placed faded = exact(touched.get(), 64, 32);
    faded.tint.a = 128;
    Placed edge = exact(whole.get(), 300, 32);  // cut by the output's right edge at 320
    auto edgeTouched = surfaceOf(100, 100, [](int x, int y) { return drawing(x, y) | (x == 15 && y == 50 ? 0xFF0000FFu : 0); });
    struct Case {
        const char* what;
        Placed before, after;
        bool told;
        long pixels;      // marked
        SDL_Rect bounds;  // of what is marked
    };
    const Case cases[] = {
        {"the same pixels rastered again", a, aAgain, true, 0, {0, 0, 0, 0}},
        {"one pixel of the frame differs", a, exact(touched.get(), 64, 32), true, long(K) * K, {128, 32, K, K}},
        {"a wider frame: only its new part", a, exact(bigger.get(), 64, 32), true, 44 * 100, {160, 32, 44, 100}},
        // Where either paints, but for the two tiles of plain grey above and below the red.
        {"moved by 5 and rastered there", a, exact(whole.get(), 69, 32), true, 7 * K * K, {64, 32, 96, 96}},
        {"the tiles on the output only", edge, exact(edgeTouched.get(), 300, 32), true, 20L * K, {300, 64, 20, K}},
        {"moved by 5 off its tile grid: cannot be told", a, offGrid, false, 0, {0, 0, 0, 0}},
        {"scaled: cannot be told", a, scaled, false, 0, {0, 0, 0, 0}},
        {"another tint: cannot be told", a, faded, false, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> tiles;
        EXPECT_EQ(swappedTiles(c.before, c.after, 320, 192, tiles), c.told) << c.what;
        long marked = 0;
        SDL_Rect bounds{0, 0, 0, 0};
        for (const SDL_Rect& t : tiles) {
            marked += long(t.w) * t.h;
            if (bounds.w == 0) bounds = t;
            else SDL_UnionRect(&bounds, &t, &bounds);
        }
        EXPECT_EQ(marked, c.pixels) << c.what;
        EXPECT_EQ(bounds.x, c.bounds.x) << c.what;
        EXPECT_EQ(bounds.y, c.bounds.y) << c.what;
        EXPECT_EQ(bounds.w, c.bounds.w) << c.what;
        EXPECT_EQ(bounds.h, c.bounds.h) << c.what;
    }
}

// The window renderer on a software renderer: draws only on change, renders text once.
class WindowRendererTest : public ::testing::Test {
protected:
    Runtime rt{Services{}};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl);

    ~WindowRendererTest() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// The kept frame is composed in a streaming texture's own pixels: the software renderer's
// lock must hand out the same pixels, kept from one lock to the next.
TEST_F(WindowRendererTest, TheSoftwareRenderersLockKeepsItsPixels) {
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
    ASSERT_NE(t, nullptr);
    void* first = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(t, nullptr, &first, &pitch), 0);
    static_cast<uint32_t*>(first)[3] = 0xFF123456;
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, t, nullptr, nullptr);  // used in between
    SDL_RenderFlush(sdl);
    void* again = nullptr;
    ASSERT_EQ(SDL_LockTexture(t, nullptr, &again, &pitch), 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(static_cast<uint32_t*>(again)[3], 0xFF123456u);
    SDL_UnlockTexture(t);
    SDL_DestroyTexture(t);
}

TEST_F(WindowRendererTest, DrawsOnlyWhenSomethingChangedOrWhenForced) {
    auto box = rectShape(0, 0, 640, 400, 0xFF0000);  // the top-left quarter of the design
    rt.stage().addChild(box);
    auto label = std::make_shared<Text>();
    label->setText("Score");
    label->setStyle(20, Color::rgb(0xFFFFFF), Align::Left);
    rt.stage().addChild(label);

    EXPECT_TRUE(renderer->draw(rt.stage()));
    EXPECT_FALSE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->framesDrawn(), 1u);
    EXPECT_TRUE(renderer->draw(rt.stage(), true));  // exposed: copied again, not rebuilt
    EXPECT_EQ(renderer->framesDrawn(), 1u);

    // The design picture is stretched over the whole 640x400 output.
    auto* px = static_cast<uint32_t*>(surface->pixels);
    uint8_t r, g, b;
    SDL_GetRGB(px[100 * (surface->pitch / 4) + 100], surface->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    SDL_GetRGB(px[300 * (surface->pitch / 4) + 500], surface->format, &r, &g, &b);
    EXPECT_EQ(r, 0);

    box->setX(10);
    EXPECT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->framesDrawn(), 2u);
    EXPECT_EQ(renderer->painter().textCache().renders(), 1u);  // same text: same texture
    label->setStyle(20, Color::rgb(0x00FF00), Align::Left);     // a colour is only a tint
    EXPECT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->painter().textCache().renders(), 1u);
    label->setText("Score 10");
    EXPECT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->painter().textCache().renders(), 2u);

    // The same text in two colours (a text and its shadow): each keeps its coloured copy
    // from one frame to the next, so neither is repainted while nothing changes.
    auto shadow = std::make_shared<Text>();
    shadow->setText("Score 10");
    shadow->setStyle(20, Color::rgb(0x000000), Align::Left);
    rt.stage().addChild(shadow);
    EXPECT_TRUE(renderer->draw(rt.stage()));
    std::vector<Placed> once, again;
    renderer->painter().place(renderer->lastList(), once);
    renderer->painter().place(renderer->lastList(), again);
    ASSERT_EQ(once.size(), again.size());
    for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].id, again[i].id) << i;
    EXPECT_EQ(renderer->painter().textCache().renders(), 2u);
}

TEST_F(WindowRendererTest, TextCacheStaysWithinItsBound) {
    ASSERT_TRUE(initRenderLibraries());
    TextCache cache(4);
    for (int i = 0; i < 10; ++i) EXPECT_NE(cache.get("text " + std::to_string(i), 20, false, 0, Align::Left), nullptr);
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.renders(), 10u);
    EXPECT_NE(cache.get("text 9", 20, false, 0, Align::Left), nullptr);  // still there
    EXPECT_EQ(cache.renders(), 10u);
    EXPECT_NE(cache.get("text 0", 20, false, 0, Align::Left), nullptr);  // evicted: made again
    EXPECT_EQ(cache.renders(), 11u);
    EXPECT_EQ(cache.get("", 20, false, 0, Align::Left), nullptr);
    // A text whose picture would take gigabytes is refused, and the refusal is remembered.
    std::string huge(8000, 'W');
    EXPECT_EQ(cache.get(huge, 300, true, 0, Align::Left), nullptr);
    EXPECT_EQ(cache.get(huge, 300, true, 0, Align::Left), nullptr);
    EXPECT_EQ(cache.renders(), 11u);
}

// Each draw repaints only the pixels whose pictures changed, into the picture kept from the
// last draw: after every kind of change the window shows what a fresh drawing of the whole
// tree shows.
TEST_F(WindowRendererTest, RepaintingWhatChangedShowsWhatAFullDrawingShows) {
    auto back = rectShape(0, 0, 1280, 800, 0x203040);
    auto box = rectShape(100, 100, 200, 150, 0xFF0000);
    auto disc = ellipseShape(-60, -40, 120, 80, Color{0x30, 0xC0, 0x60, 0xB0});
    disc->setPos(900, 500);
    auto label = std::make_shared<Text>();
    label->setText("Level 3");
    label->setStyle(30, Color::rgb(0xFFFFFF), Align::Center);
    label->setBox(300, 60);
    label->setPos(490, 40);
    for (auto o : {std::static_pointer_cast<DisplayObject>(back), std::static_pointer_cast<DisplayObject>(box),
                   std::static_pointer_cast<DisplayObject>(disc), std::static_pointer_cast<DisplayObject>(label)})
        rt.stage().addChild(o);
    ASSERT_TRUE(renderer->draw(rt.stage()));

    // A dial whose hand is part of its one picture (a prop's frames drawn as one group).
    auto dial = std::make_shared<Shape>();
    auto dialArt = [&](double handX) {
        dial->clear();
        ArtItem face;
        face.kind = ArtKind::Ellipse;
        face.x = 0;
        face.y = 0;
        face.w = 400;
        face.h = 400;
        face.fill = Color::rgb(0xE8E0C8);
        face.stroke = Color::rgb(0x302010);
        face.strokeWidth = 6;
        dial->addArt(face);
        ArtItem hand;
        hand.kind = ArtKind::Line;
        hand.points = {Point{200, 200}, Point{handX, 60}};
        hand.stroke = Color::rgb(0x101010);
        hand.strokeWidth = 8;
        dial->addArt(hand);
    };
    dialArt(200);
    dial->setPos(700, 120);
    rt.stage().addChild(dial);
    ASSERT_TRUE(renderer->draw(rt.stage()));

    std::shared_ptr<Shape> top, veil, panel;
    // A group that moves with its children; one of them leaves it for the stage.
    auto group = std::make_shared<Container>();
    auto kidA = rectShape(0, 0, 120, 80, 0x8040C0), kidB = rectShape(140, 20, 60, 60, 0xC0C040);
    auto kidC = rectShape(0, 100, 90, 40, 0x40C0C0, ArtKind::RoundRect);
    for (auto kid : {kidA, kidB, kidC}) group->addChild(kid);
    group->setPos(150, 450);
    // A room of one picture larger than the output, zoomed about a point of it.
    auto room = ellipseShape(40, 30, 1200, 740, Color{0xC0, 0x90, 0x50, 0xD0}, Color::rgb(0x402010), 12);
    auto zoom = [&](double k) {
        room->setScale(k);
        room->setPos(300 - 300 * k, 260 - 260 * k);
    };
    // A wall far larger than the output, held only where it is on screen: an opaque picture
    // (what is under it is not painted where it is scaled over it).
    auto card = std::make_shared<Shape>();
    for (int i = 0; i < 2; ++i) {
        ArtItem face;
        face.kind = i ? ArtKind::Ellipse : ArtKind::Rect;
        face.x = i ? 600 : -1000;
        face.y = i ? 300 : -800;
        face.w = i ? 300 : 4000;
        face.h = i ? 200 : 3000;
        face.fill = Color::rgb(i ? 0xF0E0A0 : 0x5080C0);
        card->addArt(face);
    }
    // A second veil, and a translucent picture as large as one.
    std::shared_ptr<Shape> veil2 = rectShape(0, 0, 1280, 800, 0x102030);
    veil2->setAlpha(0.3);
    auto shade = ellipseShape(100, 50, 1000, 700, Color{0x20, 0x10, 0x40, 0x90});
    // A veil that appears is laid over the kept pixels where nothing under it changed;
    // one that changes or goes is composed again with what is under it.
    enum Veil { Either, Laid, Recomposed };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool paintsNoArt = false;  // a scale on the move: drawn from the raster held
        Veil veil = Either;
    };
    auto under = [&](std::shared_ptr<Shape> s) { rt.stage().addChildAt(s, rt.stage().numChildren() - 1); };
    const Step steps[] = {
        {"moved", [&] { box->setPos(37, 21); }},
        {"faded", [&] { box->setAlpha(0.4); }},
        {"turned", [&] { disc->setRotation(33); }},
        {"scaled off the raster's step", [&] { disc->setScale(1.37); }},
        {"a scale tween on its way", [&] { disc->setScale(1.9); }, true},
        {"further on", [&] { disc->setScale(2.6); }, true},
        {"and back below one", [&] { disc->setScale(0.8); }, true},
        {"text changed", [&] { label->setText("Level 12"); }},
        {"text turned", [&] { label->setRotation(-8); }},
        {"text recoloured", [&] { label->setStyle(30, Color::rgb(0xFFC857), Align::Center); }},
        {"the dial's hand moves", [&] { dialArt(320); }},
        {"the hand moves back", [&] { dialArt(200); }},
        {"the dial goes off the output", [&] { dial->setPos(1500, 120); }},
        {"and comes back", [&] { dial->setPos(650, 140); }},
        {"glowing", [&] { box->setGlow(Glow{}); }},
        {"hidden", [&] { disc->setVisible(false); }},
        {"removed", [&] { rt.stage().removeChild(box.get()); }},
        {"added on top", [&] { rt.stage().addChild(top = rectShape(600, 300, 90, 90, 0x00FFFF)); }},
        {"the top one slides", [&] { top->setPos(-200, 40); }},
        {"slides on", [&] { top->setPos(-150, 60); }},
        {"something under it changes", [&] { back->setAlpha(0.7); }},
        {"it slides again", [&] { top->setPos(-100, 80); }},
        {"a veil over everything", [&] { rt.stage().addChild(veil = rectShape(0, 0, 1280, 800, 0x000000)); veil->setAlpha(0.5); }, false, Laid},
        {"a panel over the veil", [&] { rt.stage().addChild(panel = rectShape(300, 900, 500, 400, 0xE0D0A0)); }},
        {"the panel slides in", [&] { panel->setPos(0, -300); }},
        {"and on", [&] { panel->setPos(0, -420); }},
        {"a second veil under the panel", [&] { under(veil2); }, false, Laid},
        {"it darkens", [&] { veil2->setAlpha(0.6); }, false, Recomposed},
        {"it goes", [&] { veil2->setVisible(false); }, false, Recomposed},
        {"it comes back while something under it moves", [&] { veil2->setVisible(true); top->setPos(-60, 90); }, false, Laid},
        {"it goes while something under it moves", [&] { rt.stage().removeChild(veil2.get()); top->setPos(-80, 70); }, false, Recomposed},
        {"a translucent picture as large as a veil", [&] { under(shade); }, false, Laid},
        {"it goes too", [&] { rt.stage().removeChild(shade.get()); }, false, Recomposed},
        {"two veils at once", [&] { under(veil2); under(shade); }},
        {"both go", [&] { rt.stage().removeChild(veil2.get()); rt.stage().removeChild(shade.get()); }, false, Recomposed},
        {"the veil goes", [&] { veil->setVisible(false); }},
        {"the panel slides out", [&] { panel->setPos(0, -100); }},
        {"a group comes in", [&] { rt.stage().addChild(group); }},
        {"the group moves", [&] { group->setPos(180, 470); }},
        {"a child leaves the moving group for the stage", [&] { group->setPos(210, 480); rt.stage().addChild(kidB); }},
        {"a child of the group is removed", [&] { group->removeChild(kidA.get()); }},
        {"the group hides", [&] { group->setVisible(false); }},
        {"a child of the hidden group moves", [&] { kidC->setPos(30, 30); }},
        {"the group shows again", [&] { group->setVisible(true); }},
        {"faded to nothing", [&] { group->setAlpha(0); }},
        {"a child of the faded group moves", [&] { kidC->setPos(20, 40); }},
        {"and back", [&] { group->setAlpha(1); }},
        {"the group glows", [&] { group->setGlow(Glow{}); }},
        {"a child of the glowing group moves: the halo follows", [&] { kidC->setPos(60, 10); }},
        {"a child comes back into the glowing group", [&] { group->addChild(kidA); }},
        {"a child moves over the other", [&] { kidC->setPos(60, -90); }},
        {"a child moves within the glowing group's bounds: the halo changes there", [&] { kidC->setPos(60, -60); }},
        {"a child of the glowing group gets new art", [&] { kidC->addArt(kidA->art()->front()); }},
        {"sent to the back", [&] { rt.stage().setChildIndex(group.get(), 0); }},
        {"and to the front", [&] { rt.stage().setChildIndex(group.get(), rt.stage().numChildren() - 1); }},
        {"new art and a move at once", [&] { dialArt(260); dial->setPos(660, 150); }},
        {"a move and new art at once", [&] { dial->setPos(640, 130); dialArt(300); }},
        {"a frame whose picture grows", [&] { dialArt(200); ArtItem more = dial->art()->front(); more.x = 300; dial->addArt(more); }},
        {"a room over everything", [&] { rt.stage().addChild(room); }},
        {"the room zooms in", [&] { zoom(2); }, true},
        {"to where only a part of it is on screen", [&] { zoom(4.8); }, true},
        {"and out", [&] { zoom(3.1); }, true},
        {"to rest", [&] { zoom(1); }},
        {"a wall over it", [&] { rt.stage().addChild(card); }},
        {"the wall zooms", [&] { card->setScale(1.3); card->setPos(-200, -100); }, true},
        {"and on", [&] { card->setScale(1.6); card->setPos(-420, -250); }, true},
        {"nothing", [] { DisplayObject::markDirty(); }},
    };
    // A second renderer draws the same frames with its frame kept apart from the output's
    // texture (what every renderer but the software one does), with caches of its own.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 640, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
    auto apart = std::make_unique<Renderer>(otherSdl);
    apart->keepFrameApart();
    for (const Step& st : steps) {
        st.change();
        const uint64_t painted = renderer->rasterCache().rasterisations();
        ASSERT_TRUE(apart->draw(rt.stage())) << st.what;
        ASSERT_TRUE(renderer->draw(rt.stage())) << st.what;
        EXPECT_EQ(pixelsOf(other), pixelsOf(surface)) << st.what << ": the frame kept apart";
        if (st.veil == Laid) {
            EXPECT_GT(renderer->lastVeiledPixels(), 0) << st.what;
        } else if (st.veil == Recomposed) {
            EXPECT_EQ(renderer->lastVeiledPixels(), 0) << st.what;
        }
        if (st.paintsNoArt) {
            EXPECT_EQ(renderer->rasterCache().rasterisations(), painted) << st.what;
        }
        // The frame of the change (art on the move drawn from what is held) is what a whole
        // repaint from the same pictures shows.
        const std::vector<uint32_t> drawn = pixelsOf(surface);
        renderer->invalidate();
        ASSERT_TRUE(renderer->draw(rt.stage())) << st.what;
        EXPECT_EQ(drawn, pixelsOf(surface)) << st.what << ": the incremental frame";
        renderer->draw(rt.stage());  // art left at a nearby scale is drawn sharp
        apart->draw(rt.stage());
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(differingPixels(surface, fresh.get()), 0) << st.what;
        EXPECT_EQ(differingPixels(other, fresh.get()), 0) << st.what << ": the frame kept apart";
    }
    apart.reset();
    SDL_DestroyRenderer(otherSdl);
    SDL_FreeSurface(other);
}

// With background sharpening, the rest after a zoom paints nothing on the frame path: the
// held raster stays on screen until the sharp one is painted on its own thread, and then
// the window shows what a fresh drawing shows.
TEST_F(WindowRendererTest, ARestingZoomIsSharpenedInTheBackground) {
    renderer->setBackgroundSharpening(true);
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto room = ellipseShape(40, 30, 1200, 740, Color{0xC0, 0x90, 0x50, 0xD0}, Color::rgb(0x402010), 12);
    rt.stage().addChild(room);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    const uint64_t painted = renderer->rasterCache().rasterisations();
    for (double k : {1.5, 2.2, 3.0}) {  // the zoom: drawn from what is held
        room->setScale(k);
        room->setPos(300 - 300 * k, 260 - 260 * k);
        ASSERT_TRUE(renderer->draw(rt.stage())) << k;
    }
    const std::vector<uint32_t> moving = pixelsOf(surface);
    renderer->draw(rt.stage());  // at rest: the sharp raster goes to the background
    EXPECT_EQ(renderer->rasterCache().rasterisations(), painted);
    EXPECT_EQ(pixelsOf(surface), moving);
    renderer->finishSharpening();
    EXPECT_EQ(renderer->rasterCache().rasterisations(), painted + 1);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_FALSE(renderer->draw(rt.stage()));  // sharp: nothing more to draw
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(differingPixels(surface, fresh.get()), 0);
}

// With background painting, the frames a prop on screen can show next are painted ahead on
// that thread (svg parts it has not met yet measured there first, from handles of its own):
// going to any of them paints nothing on the frame, and shows what a fresh drawing shows.
TEST_F(WindowRendererTest, APropsOtherFramesArePaintedAhead) {
    renderer->setBackgroundSharpening(true);
    LoadLimits lim;
    lim.artDir = std::string(ROOMESCAPE_ASSET_DIR) + "/../tests/engine/fixtures/art";
    std::string err;
    ASSERT_TRUE(rt.library().loadString(R"({"symbols": [{"name": "prop", "frames": 4, "art": [
      {"type": "ellipse", "x": 0, "y": 0, "w": 300, "h": 200, "fill": "#806040", "frames": [1, 4]},
      {"type": "svg", "src": "parts.svg", "id": "box", "frames": [2, 2]},
      {"type": "svg", "src": "parts.svg", "id": "ring", "x": -150, "frames": [3, 3]},
      {"type": "text", "x": 10, "y": 10, "w": 200, "h": 30, "text": "4", "frames": [4, 4]},
      {"type": "ellipse", "x": 40, "y": 60, "w": 90, "h": 50, "fill": "#20c040", "frames": [4, 4]}
    ]}]})", "fixture", err, lim)) << err;
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    std::shared_ptr<Clip> prop = rt.library().create("prop");
    ASSERT_TRUE(prop);
    prop->setPos(200.5, 100);
    rt.stage().addChild(prop);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    renderer->finishSharpening();  // the other frames painted ahead
    auto onFrame = [&] {
        return renderer->rasterCache().rasterisations() - renderer->backgroundRasterisations();
    };
    for (int frame : {2, 3, 4, 1, 3}) {
        const uint64_t painted = onFrame();
        prop->gotoAndStop(frame);
        ASSERT_TRUE(renderer->draw(rt.stage())) << frame;
        EXPECT_EQ(onFrame(), painted) << "frame " << frame << " was painted on the frame";
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(differingPixels(surface, fresh.get()), 0) << "frame " << frame;
        renderer->finishSharpening();
    }
}

// Over the cache's bound, a raster of art also held at a smaller scale (a zoom's close-up) goes
// before older pictures: what the room showed is still held, and zooming in again is drawn
// from the smaller raster, so neither paints anew.
TEST_F(WindowRendererTest, OverTheBoundACloseUpGoesBeforeOlderPictures) {
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto disc = [&](double x, double y, double w, double h, uint32_t rgb) {
        auto s = std::make_shared<Shape>();
        ArtItem e;
        e.kind = ArtKind::Ellipse;
        e.x = 0;
        e.y = 0;
        e.w = w;
        e.h = h;
        e.fill = Color::rgb(rgb);
        s->addArt(e);
        s->setPos(x, y);
        rt.stage().addChild(s);
        return s;
    };
    auto older = disc(900, 100, 300, 300, 0x40C060);  // 150 x 150 output pixels
    auto room = disc(100, 100, 400, 300, 0xC09050);   // 200 x 150, and 400 x 300 zoomed
    renderer->setCacheBound(800 << 10);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    older->setVisible(false);
    room->setScale(2);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    renderer->draw(rt.stage());  // at rest: the close-up painted sharp
    room->setScale(1);
    ASSERT_TRUE(renderer->draw(rt.stage()));  // the room as it was: its raster held
    const uint64_t before = renderer->rasterCache().rasterisations();
    disc(700, 450, 600, 600, 0x5060D0);  // 300 x 300: over the bound
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->rasterCache().rasterisations(), before + 1);
    EXPECT_LE(renderer->cacheBytes(), size_t(800 << 10));
    older->setVisible(true);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->rasterCache().rasterisations(), before + 1) << "the older picture was let go";
    room->setScale(1.6);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->rasterCache().rasterisations(), before + 1) << "the zoom painted";
    renderer->draw(rt.stage());  // at rest: sharp again
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(differingPixels(surface, fresh.get()), 0);
}

// A picture swapped for another at the same place (a prop's next frame) repaints the tiles
// where the two differ, not the whole picture; what is hidden under an opaque picture is not
// painted; art off the output is not rasterised.
TEST_F(WindowRendererTest, APictureSwapRepaintsWhereThePixelsDiffer) {
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto prop = std::make_shared<Shape>();
    auto frame = [&](uint32_t lamp) {
        prop->clear();
        ArtItem body;  // 250 x 250 output pixels
        body.kind = ArtKind::RoundRect;
        body.x = 0;
        body.y = 0;
        body.w = 500;
        body.h = 500;
        body.radius = 40;
        body.fill = Color::rgb(0x806040);
        prop->addArt(body);
        ArtItem light;  // a 20 x 20 lamp on it
        light.kind = ArtKind::Ellipse;
        light.x = 100;
        light.y = 100;
        light.w = 40;
        light.h = 40;
        light.fill = Color::rgb(lamp);
        prop->addArt(light);
    };
    frame(0x303030);
    prop->setPos(200, 100);
    rt.stage().addChild(prop);
    auto far = rectShape(0, 0, 300, 300, 0x00FF00);
    far->setPos(3000, 100);  // waiting beside the stage
    rt.stage().addChild(far);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    const uint64_t rastered = renderer->rasterCache().rasterisations();
    EXPECT_EQ(rastered, 1u);  // the prop; the back is a fill, the square beside the stage waits

    frame(0xFFE040);  // the lamp lights
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_GT(renderer->lastRepaintedPixels(), 0);
    EXPECT_LE(renderer->lastRepaintedPixels(), 4L * RasterTiles::kSize * RasterTiles::kSize);  // the lamp's tiles
    EXPECT_EQ(renderer->rasterCache().rasterisations(), rastered + 1);  // the new frame, nothing off the output
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
    EXPECT_EQ(differingPixels(surface, fresh.get()), 0);

    far->setPos(1000, 100);  // slides on: drawn
    ASSERT_TRUE(renderer->draw(rt.stage()));
    fresh.reset(renderToSurface(rt.stage(), 640, 400));
    EXPECT_EQ(differingPixels(surface, fresh.get()), 0);
}

// The software renderer's output keeps its pixels, so a draw copies only what changed; a
// forced draw (the window exposed) copies the whole picture again.
TEST_F(WindowRendererTest, AForcedDrawShowsTheWholePictureAgain) {
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto dot = rectShape(0, 0, 40, 40, 0xFFFFFF);
    rt.stage().addChild(dot);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    SDL_Rect scribble{300, 200, 100, 100};
    SDL_FillRect(surface, &scribble, SDL_MapRGB(surface->format, 255, 0, 255));  // the window lost its pixels
    dot->setPos(100, 100);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
    EXPECT_EQ(differingPixels(surface, fresh.get()), 100L * 100);  // only the dot was copied
    ASSERT_TRUE(renderer->draw(rt.stage(), true));
    EXPECT_EQ(differingPixels(surface, fresh.get()), 0);
}

TEST_F(WindowRendererTest, ASmallChangeRepaintsOnlyAroundIt) {
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto row = std::make_shared<Container>();  // a row of boxes away from the change
    for (int i = 0; i < 20; ++i) row->addChild(rectShape(40 + 60 * i, 100, 40, 40, 0x808080));
    rt.stage().addChild(row);
    auto dot = rectShape(0, 0, 20, 20, 0xFFFFFF);
    dot->setPos(640, 400);
    rt.stage().addChild(dot);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 640L * 400);  // the first picture is whole
    EXPECT_EQ(renderer->lastList().quads.size(), 22u);
    dot->setPos(660, 400);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    // Old and new place of a 10 x 10 output-pixel square, a pixel of filtering around.
    EXPECT_GT(renderer->lastRepaintedPixels(), 0);
    EXPECT_LE(renderer->lastRepaintedPixels(), 24L * 14);
    // Only what meets that was walked: the back and the square, not the row.
    EXPECT_EQ(renderer->lastList().quads.size(), 2u);
    DisplayObject::markDirty();  // touched, but the picture is the same: nothing repainted
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 0);
    renderer->invalidate();  // the kept picture was lost: painted whole again
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 640L * 400);
}

}  // namespace
