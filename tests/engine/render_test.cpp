#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    ArtItem it;
    it.kind = ArtKind::Rect;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.fill = Color::rgb(rgb);
    s->addArt(it);
    return s;
}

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
        RasterCache cache(sdl, 64u << 20);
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
}

TEST_F(WindowRendererTest, TextCacheStaysWithinItsBound) {
    ASSERT_TRUE(initRenderLibraries());
    TextCache cache(sdl, 4);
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
    auto disc = std::make_shared<Shape>();
    ArtItem e;
    e.kind = ArtKind::Ellipse;
    e.x = -60;
    e.y = -40;
    e.w = 120;
    e.h = 80;
    e.fill = Color{0x30, 0xC0, 0x60, 0xB0};
    disc->addArt(e);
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

    std::shared_ptr<Shape> top, veil, panel;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"moved", [&] { box->setPos(37, 21); }},
        {"faded", [&] { box->setAlpha(0.4); }},
        {"turned", [&] { disc->setRotation(33); }},
        {"scaled off the raster's step", [&] { disc->setScale(1.37); }},
        {"text changed", [&] { label->setText("Level 12"); }},
        {"text turned", [&] { label->setRotation(-8); }},
        {"glowing", [&] { box->setGlow(Glow{}); }},
        {"hidden", [&] { disc->setVisible(false); }},
        {"removed", [&] { rt.stage().removeChild(box.get()); }},
        {"added on top", [&] { rt.stage().addChild(top = rectShape(600, 300, 90, 90, 0x00FFFF)); }},
        {"the top one slides", [&] { top->setPos(-200, 40); }},
        {"slides on", [&] { top->setPos(-150, 60); }},
        {"something under it changes", [&] { back->setAlpha(0.7); }},
        {"it slides again", [&] { top->setPos(-100, 80); }},
        {"a veil over everything", [&] { rt.stage().addChild(veil = rectShape(0, 0, 1280, 800, 0x000000)); veil->setAlpha(0.5); }},
        {"a panel over the veil", [&] { rt.stage().addChild(panel = rectShape(300, 900, 500, 400, 0xE0D0A0)); }},
        {"the panel slides in", [&] { panel->setPos(0, -300); }},
        {"and on", [&] { panel->setPos(0, -420); }},
        {"the veil goes", [&] { veil->setVisible(false); }},
        {"the panel slides out", [&] { panel->setPos(0, -100); }},
        {"nothing", [] { DisplayObject::markDirty(); }},
    };
    for (const Step& st : steps) {
        st.change();
        ASSERT_TRUE(renderer->draw(rt.stage())) << st.what;
        renderer->draw(rt.stage());  // art left at a nearby scale is drawn sharp
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> fresh(renderToSurface(rt.stage(), 640, 400), SDL_FreeSurface);
        ASSERT_TRUE(fresh);
        long differ = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x) {
                uint8_t r1, g1, b1, r2, g2, b2;
                SDL_GetRGB(static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &r1, &g1, &b1);
                SDL_GetRGB(static_cast<uint32_t*>(fresh->pixels)[y * (fresh->pitch / 4) + x], fresh->format, &r2, &g2, &b2);
                if (std::abs(r1 - r2) > 2 || std::abs(g1 - g2) > 2 || std::abs(b1 - b2) > 2) ++differ;
            }
        EXPECT_EQ(differ, 0) << st.what;
    }
}

TEST_F(WindowRendererTest, ASmallChangeRepaintsOnlyAroundIt) {
    rt.stage().addChild(rectShape(0, 0, 1280, 800, 0x203040));
    auto dot = rectShape(0, 0, 20, 20, 0xFFFFFF);
    dot->setPos(640, 400);
    rt.stage().addChild(dot);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 640L * 400);  // the first picture is whole
    dot->setPos(660, 400);
    ASSERT_TRUE(renderer->draw(rt.stage()));
    // Old and new place of a 10 x 10 output-pixel square, a pixel of filtering around.
    EXPECT_GT(renderer->lastRepaintedPixels(), 0);
    EXPECT_LE(renderer->lastRepaintedPixels(), 24L * 14);
    DisplayObject::markDirty();  // touched, but the picture is the same: nothing repainted
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 0);
    renderer->invalidate();  // the kept picture was lost: painted whole again
    ASSERT_TRUE(renderer->draw(rt.stage()));
    EXPECT_EQ(renderer->lastRepaintedPixels(), 640L * 400);
}

}  // namespace
