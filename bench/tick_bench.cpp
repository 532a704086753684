// Frame costs of the runtime: a busy tick (timers, tweens, timelines, draw list) and the
// entry of a frame that builds many clips.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// A ten-frame looping prop: a body that changes shape halfway, a polygon, a caption.
const char* const kProp = R"(
    {"name": "prop", "frames": 10, "autoplay": true, "art": [
      {"frames": [1, 5], "type": "rrect", "x": -30, "y": -20, "w": 60, "h": 40, "r": 8,
       "fill": "#3366cc", "stroke": "#ffffff", "width": 2},
      {"frames": [6, 10], "type": "ellipse", "x": -30, "y": -20, "w": 60, "h": 40,
       "fill": "#cc6633", "stroke": "#ffffff", "width": 2},
      {"type": "poly", "points": [-10,-10, 10,-10, 0,0, 10,10, -10,10], "fill": "#ffee88"},
      {"type": "text", "x": -30, "y": 20, "w": 60, "h": 16, "text": "prop", "size": 12,
       "fill": "#ffffff", "align": "center"}
    ]})";

// Lays the props out row by row, 20 to a row, 62 apart across and 75 down. Prop 105 lands in
// column 5 of row 5, at x = 40 + 5 * 62 = 350 and y = 40 + 5 * 75 = 415; with 200 props the last
// sits at (1218, 715), still inside the 1280x800 backdrop.
std::string fieldDocument(int props) {
    std::string doc = std::string(R"({"symbols": [)") + kProp + R"(,
    {"name": "field", "frames": 1, "art": [
      {"type": "rect", "x": 0, "y": 0, "w": 1280, "h": 800, "fill": "#202830"}],
     "children": [)";
    for (int i = 0; i < props; ++i) {
        char buf[160];
        std::snprintf(buf, sizeof buf, R"(%s{"name": "p%d", "symbol": "prop", "x": %d, "y": %d})",
                      i ? "," : "", i, 40 + (i % 20) * 62, 40 + (i / 20) * 75);
        doc += buf;
    }
    return doc + "]}]}";
}

// Each item is placed on frame 2 alone, so frame 1 is empty: entering frame 2 builds all the items
// and going back to frame 1 removes them all.
std::string holderDocument(int items) {
    std::string doc = R"({"symbols": [
    {"name": "item", "frames": 1, "art": [
      {"type": "rect", "x": 0, "y": 0, "w": 40, "h": 40, "fill": "#88aa44"},
      {"type": "text", "x": 0, "y": 40, "w": 40, "h": 14, "text": "item", "size": 10}]},
    {"name": "holder", "frames": 2, "children": [)";
    for (int i = 0; i < items; ++i) {
        char buf[160];
        std::snprintf(buf, sizeof buf, R"(%s{"name": "i%d", "symbol": "item", "frames": [2, 2], "x": %d, "y": %d})",
                      i ? "," : "", i, (i % 10) * 50, (i / 10) * 60);
        doc += buf;
    }
    return doc + "]}]}";
}

// Times one tick of a field of 200 looping props, with timers, tweens and one glow running on top.
// The draw list is built but not painted, so the cost of filling pixels stays out.
void BM_Tick(benchmark::State& state) {
    Runtime rt{Services{}};
    std::string error;
    if (!rt.library().loadString(fieldDocument(200), "bench", error)) {
        // SkipWithError only marks the run as failed; the return is what keeps the rest from using
        // symbols that were not loaded.
        state.SkipWithError(error.c_str());
        return;
    }
    auto field = rt.library().create("field");
    rt.stage().addChild(field);
    // A few timers and endless tweens.
    int fired = 0;
    // The periods are 50, 60, 70, 80 and 90 ms, so the timers mostly come due on different ticks.
    for (int i = 0; i < 5; ++i) field->every(50.0 + 10 * i, [&fired] { ++fired; });
    // Each tween starts its opposite when it ends: 40 to the right while fading to 0.5, then 40
    // back to full alpha. The callbacks hold sway by reference, so time must not advance once it
    // is out of scope.
    std::function<void(DisplayObject*, int)> sway = [&](DisplayObject* o, int dir) {
        TweenProps p;
        p.x = o->x() + 40 * dir;
        p.alpha = dir > 0 ? 0.5 : 1.0;
        rt.tweens().tween(o, 500, p, Ease::QuadInOut, [&sway, o, dir] { sway(o, -dir); });
    };
    // Picks p0, p20 and so on to p180, the first prop of each row; the names exist only while the
    // field has more than 180 props.
    for (int i = 0; i < 10; ++i) sway(field->find("p" + std::to_string(i * 20)), 1);
    field->find("p105")->setGlow(Glow{});

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    RasterCache cache(64u << 20);
    DrawListBuilder builder(cache);
    DrawList list;
    rt.onDraw = [&] { builder.build(rt.stage(), list, Matrix{}, kDesignWidth, kDesignHeight); };
    uint64_t ticks0 = rt.tickCount();
    for (auto _ : state) rt.advance(kTickMs);
    // Shows how many ticks an iteration really ran, as each advance is meant to reach one tick
    // step.
    state.counters["ticks/iter"] = double(rt.tickCount() - ticks0) / double(state.iterations());
    state.counters["quads"] = double(list.quads.size());
    state.counters["texts"] = double(list.texts.size());
    benchmark::DoNotOptimize(fired);
    // The callback refers to the builder and the list, which are destroyed before the runtime, so
    // it is dropped first.
    rt.onDraw = nullptr;
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// Painting the same frame on the software renderer (what the headless screenshots cost).
void BM_PaintSoftware(benchmark::State& state) {
    Runtime rt{Services{}};
    std::string error;
    if (!rt.library().loadString(fieldDocument(200), "bench", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    rt.stage().addChild(rt.library().create("field"));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        Painter painter(r);
        RasterCache cache(64u << 20);
        DrawListBuilder builder(cache);
        DrawList list;
        // Built once outside the loop, so the timing covers painting alone.
        builder.build(rt.stage(), list, Matrix{}, kDesignWidth, kDesignHeight);
        for (auto _ : state) {
            painter.paint(list);
            // SDL may queue draw calls; the flush makes their work fall inside the iteration that
            // issued them.
            SDL_RenderFlush(r);
        }
    }
    // The painter and the cache went with the block above, before the renderer they drew with.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
BENCHMARK(BM_PaintSoftware)->Unit(benchmark::kMillisecond);

void BM_FrameEntry(benchmark::State& state) {
    Runtime rt{Services{}};
    std::string error;
    if (!rt.library().loadString(holderDocument(50), "bench", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto holder = rt.library().create("holder");
    rt.stage().addChild(holder);
    for (auto _ : state) {
        // Running inside handle lets the removed items be released at the end of each iteration,
        // so that cost is timed too and they don't pile up.
        rt.handle([&] {
            holder->gotoAndStop(2);
            holder->gotoAndStop(1);
        });
    }
    // Must match the count given to holderDocument.
    state.counters["clips/iter"] = 50;
}
BENCHMARK(BM_FrameEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
