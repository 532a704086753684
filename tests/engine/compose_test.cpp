// Composing premultiplied pictures in memory (through pixman): blending matches the formula (any
// run of pixels), nothing is written outside the clip or the target, mapped
// pictures land where their mapping puts them, and work shared between threads runs once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/Compose.h"
#include "engine/render/Raster.h"

using namespace engine;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr surface(int w, int h, uint32_t fill) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

uint32_t& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch))[x];
}

// The formula, one channel at a time, in exact arithmetic rounded once.
uint32_t expected(uint32_t src, uint32_t dst, uint32_t k) {
    uint32_t out = 0;
    const double a = ((src >> 24) & 0xFF) * k / 255.0 / 255.0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double s = ((src >> shift) & 0xFF) * k / 255.0, d = (dst >> shift) & 0xFF;
        out |= uint32_t(std::min(255.0, s + d * (1 - a)) + 0.5) << shift;
    }
    return out;
}

bool near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > 1 || d < -1) return false;
    }
    return true;
}

}  // namespace

TEST(Compose, BlendFollowsTheFormula) {
    // Premultiplied sources: clear, opaque, half, faint, and a lone bright channel.
    const uint32_t sources[] = {0x00000000, 0xFF102030, 0x80402010, 0x10080808, 0x80800000};
    const uint32_t dests[] = {0xFF000000, 0xFFFFFFFF, 0xFF336699, 0x80404040};
    for (uint32_t k : {255u, 128u, 1u}) {
        for (uint32_t d : dests) {
            // Seven pixels.
            for (uint32_t src : sources) {
                auto s = surface(7, 1, src), t = surface(7, 1, d);
                compose::blend(compose::of(t.get()), s.get(), 0, 0, uint8_t(k), SDL_Rect{0, 0, 7, 1});
                for (int x = 0; x < 7; ++x)
                    EXPECT_TRUE(near(at(t.get(), x, 0), expected(src, d, k)))
                        << std::hex << "src " << src << " dst " << d << " k " << std::dec << k << " x " << x << ": "
                        << std::hex << at(t.get(), x, 0) << " wanted " << expected(src, d, k);
            }
            // A run mixing opaque, clear and translucent pixels in one group of four.
            auto s = surface(4, 1, 0), t = surface(4, 1, d);
            const uint32_t mixed[4] = {0xFF102030, 0, 0x80402010, 0xFFFFFFFF};
            for (int x = 0; x < 4; ++x) at(s.get(), x, 0) = mixed[x];
            compose::blend(compose::of(t.get()), s.get(), 0, 0, uint8_t(k), SDL_Rect{0, 0, 4, 1});
            for (int x = 0; x < 4; ++x) EXPECT_TRUE(near(at(t.get(), x, 0), expected(mixed[x], d, k))) << x;
        }
    }
}

TEST(Compose, FillsCopiesAndBlendsOnlyInsideTheClipAndTheTarget) {
    const uint32_t bg = 0xFF000000, paint = 0xFFFF0000;
    struct Case {
        const char* what;
        SDL_Rect clip;
        int x, y;  // where the 8x8 picture lands
    };
    const Case cases[] = {
        {"inside", {0, 0, 16, 16}, 4, 4},
        {"cut by the clip", {6, 6, 3, 3}, 4, 4},
        {"hanging off the top left", {0, 0, 16, 16}, -5, -6},
        {"hanging off the bottom right", {0, 0, 16, 16}, 12, 13},
        {"clip beyond the target", {-100, -100, 1000, 1000}, 10, -3},
        {"wholly off", {0, 0, 16, 16}, 40, 40},
        {"empty clip", {5, 5, 0, 0}, 4, 4},
    };
    auto pic = surface(8, 8, paint);
    for (const Case& c : cases) {
        for (int op = 0; op < 3; ++op) {
            auto t = surface(16, 16, bg);
            const compose::Target target = compose::of(t.get());
            if (op == 0) compose::copy(target, pic.get(), c.x, c.y, c.clip);
            if (op == 1) compose::blend(target, pic.get(), c.x, c.y, 255, c.clip);
            if (op == 2) compose::fill(target, paint, SDL_Rect{c.x, c.y, 8, 8});  // a fill's clip is its box
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const bool inPic = x >= c.x && x < c.x + 8 && y >= c.y && y < c.y + 8;
                    const bool inClip = op == 2 || (x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y &&
                                                    y < c.clip.y + c.clip.h);
                    EXPECT_EQ(at(t.get(), x, y), inPic && inClip ? paint : bg) << c.what << " op " << op << " at " << x << "," << y;
                }
        }
    }
}

TEST(Compose, AMappedPictureLandsWhereItsMappingPutsIt) {
    // A 4x4 picture, clear but for one opaque pixel at (1, 2).
    auto pic = surface(4, 4, 0);
    at(pic.get(), 1, 2) = 0xFFFFFFFF;
    auto brightest = [](SDL_Surface* t) {
        int bx = -1, by = -1;
        uint32_t best = 0;
        for (int y = 0; y < t->h; ++y)
            for (int x = 0; x < t->w; ++x)
                if ((at(t, x, y) & 0xFF) > best) best = at(t, x, y) & 0xFF, bx = x, by = y;
        return std::make_pair(bx, by);
    };
    struct Case {
        const char* what;
        compose::Mapping m;
        int x, y;    // the output pixel the marked one lands on
        bool whole;  // one output pixel per picture pixel: it lands whole
    };
    const Case cases[] = {
        {"moved", {10, 20, 1, 0, 0, 1}, 11, 22, true},
        {"doubled", {10, 20, 2, 0, 0, 2}, 12, 24, false},  // covers 12..13, 24..25 alike: the first
        {"quarter turn", {30, 10, 0, 1, -1, 0}, 27, 11, true},  // (u, v) -> (30 - v, 10 + u)
        {"flipped", {20, 10, -1, 0, 0, 1}, 18, 12, true},
    };
    for (const Case& c : cases) {
        auto t = surface(40, 40, 0xFF000000);
        compose::blendMapped(compose::of(t.get()), pic.get(), c.m, 255, SDL_Rect{0, 0, 40, 40});
        auto [x, y] = brightest(t.get());
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        if (c.whole) {
            EXPECT_EQ(at(t.get(), x, y), 0xFFFFFFFFu) << c.what;
        }
    }
    // A mapping with no area, or far off, draws nothing (and does not fail).
    const compose::Mapping nothing[] = {{10, 10, 0, 0, 0, 1}, {1e30f, 1e30f, 1, 0, 0, 1}, {5, 5, 1e30f, 0, 0, 1e30f}};
    for (const compose::Mapping& m : nothing) {
        auto t = surface(40, 40, 0xFF000000);
        compose::blendMapped(compose::of(t.get()), pic.get(), m, 255, SDL_Rect{0, 0, 40, 40});
        EXPECT_EQ(brightest(t.get()).first, -1);
    }
}

TEST(Compose, SharedWorkRunsEachPieceOnceAndMayAskAgain) {
    for (size_t n : {size_t(0), size_t(1), size_t(3), size_t(257)}) {
        std::vector<std::atomic<int>> runs(n);
        std::atomic<int> inner{0};
        workers::parallelFor(n, [&](size_t i) {
            runs[i]++;
            // Asking for helpers from inside runs on this thread, without waiting on itself.
            workers::parallelFor(3, [&](size_t) { inner++; });
        });
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(runs[i].load(), 1) << n << " " << i;
        EXPECT_EQ(inner.load(), int(3 * n));
    }
}

TEST(Compose, KeptSurfacesOfAnySizeAreClearWritableAndFreedAlike) {
    for (int side : {1, 64, 300, 1024}) {  // the larger ones have pages of their own
        SDL_Surface* s = raster::newSurface(side, side / 2 + 1);
        ASSERT_NE(s, nullptr) << side;
        EXPECT_EQ(s->format->format, uint32_t(SDL_PIXELFORMAT_ARGB8888));
        EXPECT_EQ(at(s, side - 1, s->h - 1), 0u);
        at(s, side - 1, s->h - 1) = 0xFFFFFFFF;
        compose::fill(compose::of(s), 0xFF00FF00, SDL_Rect{0, 0, side, 1});
        EXPECT_EQ(at(s, 0, 0), 0xFF00FF00u);
        raster::freeSurface(s);
    }
    EXPECT_EQ(raster::newSurface(0, 10), nullptr);
    EXPECT_EQ(raster::newSurface(10, -1), nullptr);
    raster::freeSurface(nullptr);
    // A surface made elsewhere is freed the same way.
    raster::freeSurface(SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 32, SDL_PIXELFORMAT_ARGB8888));
}
