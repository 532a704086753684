// Frame costs with the software renderer, as the game draws them (a frame repaints what
// changed on top of an unchanged picture, with warm caches), at 1280x800 and 2560x1600: every
// scene of every level and of the shell touched but unchanged, each of its props showing its
// next frame, one step of every close-up panel's slide from half way, every frame of the
// options panel sliding in and out; the floor of compositing (one opaque full-screen copy) at
// both sizes; a drawn room of svg art (a full-screen back with gradients and 60 parts, a document each); cold
// scene entry; the game binary's launch to its first frame; the memory after visiting every
// level (in a process of its own). The last line printed is
//   worst frame: A ms and B ms; full-screen copy: C ms and D ms
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Svg.h"
#include "framework/Level.h"
#include "framework/Params.h"
#include "shell/Main.h"
#include "tools/roomescape-play/Runner.h"
#include "bench/SoftwareOutput.h"

using namespace engine;

namespace {

using bench::copyMs;
using bench::nowMs;

// A software output of one size, with a renderer whose caches persist across frames.
struct Output : bench::SoftwareOutput {
    long pixels = 0;  // repainted by the frame change() timed
    Output(int w_, int h_) : SoftwareOutput(w_, h_) {}
    // One frame drawn in full (forced), in ms.
    double frame(DisplayObject& root) {
        double t0 = nowMs();
        renderer->draw(root, true);
        SDL_RenderFlush(sdl);
        return nowMs() - t0;
    }
    // A frame as the game draws it (drawn only when the tree changed), in ms.
    double next(DisplayObject& root) {
        double t0 = nowMs();
        renderer->draw(root);
        SDL_RenderFlush(sdl);
        return nowMs() - t0;
    }
    // A change on top of an unchanged picture with warm caches: made and undone once to fill
    // the caches, then the frame drawing the change is timed (best of three).
    double change(DisplayObject& root, const std::function<void()>& make, const std::function<void()>& undo) {
        DisplayObject::markDirty();
        next(root);
        make();
        next(root);
        undo();
        next(root);
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            make();
            const double ms = next(root);
            if (ms < best) best = ms, pixels = renderer->lastRepaintedPixels();
            undo();
            next(root);
        }
        return best;
    }
    // A frame where the tree was touched but the picture stays: building and comparing.
    double steady(DisplayObject& root) {
        return change(root, [] { DisplayObject::markDirty(); }, [] { DisplayObject::markDirty(); });
    }
};

void BM_FullScreenCopy(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Output o(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(o.sdl, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(s);
    for (auto _ : state) {
        SDL_RenderCopy(o.sdl, t, nullptr, nullptr);
        SDL_RenderFlush(o.sdl);
    }
    SDL_DestroyTexture(t);
}
BENCHMARK(BM_FullScreenCopy)->Args({1280, 800})->Args({2560, 1600})->Unit(benchmark::kMillisecond);

// A drawn room: a full-screen sheet with gradients and 60 parts, each its own clip and its own
// document (the sheet's defs and the part, as the drawing kit writes a part's file);
// `part` -1 is the room's back.
std::string roomSvg(int part) {
    std::string s = R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800"><defs>)x"
                    R"x(<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c9b48a"/>)x"
                    R"x(<stop offset="1" stop-color="#a08858"/></linearGradient>)x"
                    R"x(<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6d0" stop-opacity="0.8"/>)x"
                    R"x(<stop offset="1" stop-color="#fff6d0" stop-opacity="0"/></radialGradient>)x"
                    R"x(<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5a30"/>)x"
                    R"x(<stop offset="1" stop-color="#5e3a1c"/></linearGradient></defs>)x";
    if (part < 0) {
        s += R"x(<g id="sheet"><rect width="1280" height="800" fill="url(#wall)"/>)x"
             R"x(<rect y="560" width="1280" height="240" fill="url(#wood)"/><circle cx="900" cy="150" r="220" fill="url(#lamp)"/>)x";
        for (int i = 0; i < 40; ++i)
            s += "<path d=\"M" + std::to_string(i * 32) + " 560 l16 -8 l16 8 z\" fill=\"#6b4423\" opacity=\"0.5\"/>";
        s += "</g>";
    }
    if (part >= 0) {
        const int i = part, x = 40 + (i % 10) * 120, y = 80 + (i / 10) * 110;
        s += "<g id=\"p" + std::to_string(i) + "\"><ellipse cx=\"" + std::to_string(x + 40) + "\" cy=\"" +
             std::to_string(y + 84) + "\" rx=\"44\" ry=\"8\" fill=\"#000\" opacity=\"0.2\"/><rect x=\"" +
             std::to_string(x) + "\" y=\"" + std::to_string(y) +
             "\" width=\"80\" height=\"80\" rx=\"10\" fill=\"url(#wood)\" stroke=\"#3a2410\" stroke-width=\"2\"/>"
             "<path d=\"M" + std::to_string(x + 20) + " " + std::to_string(y + 20) + " q20 -14 40 0 t0 40 z\" fill=\"#e0c080\"/></g>";
    }
    return s + "</svg>";
}

std::string roomDocument() {
    auto escaped = [](const std::string& svg) {
        std::string esc;
        for (char c : svg) esc += c == '"' ? std::string("\\\"") : std::string(1, c);
        return esc;
    };
    std::string doc = R"({"symbols": [{"name": "sheet", "art": [{"type": "svg", "svg": ")" + escaped(roomSvg(-1)) + R"("}]},)";
    for (int i = 0; i < 60; ++i)
        doc += R"({"name": "part)" + std::to_string(i) + R"(", "art": [{"type": "svg", "svg": ")" + escaped(roomSvg(i)) +
               R"("}]},)";
    doc += R"({"name": "room", "children": [{"symbol": "sheet"})";
    for (int i = 0; i < 60; ++i) doc += R"(, {"name": "part)" + std::to_string(i) + R"(", "symbol": "part)" + std::to_string(i) + "\"}";
    return doc + "]}]}";
}

long rssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Where the resident memory lies, in MB, from /proc/self/smaps: the program and its libraries
// (file mappings), the main heap, other anonymous mappings (the arenas of worker threads,
// blocks mapped on their own), stacks; then what the allocator holds: in use, free but kept,
// and of that in use the blocks mapped on their own.
std::string rssBreakdown() {
    std::ifstream in("/proc/self/smaps");
    std::string line;
    enum Kind { Files, Heap, Anon, Stacks, Other };
    long kb[5] = {0, 0, 0, 0, 0};
    Kind kind = Other;
    while (std::getline(in, line)) {
        unsigned long from = 0, to = 0;
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &pathAt) == 2 && pathAt > 0) {
            const std::string path = line.substr(size_t(pathAt));
            kind = path.empty()                     ? Anon
                   : path == "[heap]"               ? Heap
                   : path.rfind("[stack", 0) == 0   ? Stacks
                   : path[0] == '/'                 ? Files
                                                    : Other;
        } else if (line.rfind("Rss:", 0) == 0) {
            kb[kind] += std::atol(line.c_str() + 4);
        }
    }
    const struct mallinfo2 mi = mallinfo2();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "code and libraries %.1f, heap %.1f, other anonymous %.1f, stacks %.1f; malloc in use %.1f "
                  "(mapped alone %.1f), free but kept %.1f",
                  kb[Files] / 1024.0, kb[Heap] / 1024.0, kb[Anon] / 1024.0, kb[Stacks] / 1024.0,
                  (mi.uordblks + mi.hblkhd) / 1048576.0, mi.hblkhd / 1048576.0, mi.fordblks / 1048576.0);
    return buf;
}

// The props of the level's present scene: clips of more than one frame, stopped.
std::vector<Clip*> propsOf(DisplayObject& level) {
    std::vector<Clip*> out;
    std::function<void(DisplayObject&, int)> walk = [&](DisplayObject& o, int depth) {
        auto* c = dynamic_cast<Container*>(&o);
        if (!c || depth > 3) return;
        for (const auto& ch : c->children()) {
            auto* clip = dynamic_cast<Clip*>(ch.get());
            if (clip && clip->visible() && !clip->isPlaying() && clip->totalFrames() > 1) out.push_back(clip);
            else walk(*ch, depth + 1);  // a prop's own parts change with it
        }
    };
    walk(level, 0);
    return out;
}

struct Worst {
    double ms = 0;
    std::string where;
    std::vector<std::pair<double, std::string>> all;
    // The costliest frames, most first, with the output pixels each repainted.
    std::string top(size_t n) {
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string out;
        char buf[32];
        for (size_t i = 0; i < std::min(n, all.size()); ++i) {
            std::snprintf(buf, sizeof buf, " %.2f ms", all[i].first);
            out += (i ? ";" : "") + std::string(buf) + " " + all[i].second;
        }
        return out;
    }
    void note(double v, const std::string& w, long pixels = -1) {
        std::string at = w;
        if (pixels >= 0) at += " (" + std::to_string((pixels + 500) / 1000) + "k px)";
        all.emplace_back(v, at);
        if (v > ms) {
            ms = v;
            where = w;
        }
    }
};

}  // namespace

// Visits every scene and close-up panel of every level as the game shows them, drawing each
// at 1280x800 with one window renderer (its own cache bound), and prints the memory held then.
// Hosts level n, through the level select: a goto to the room host the shell already shows
// does nothing.
void enterLevel(Runtime& rt, int n) {
    rt.handle([n] {
        if (auto* m = shell::Main::instance()) {
            m->gotoAndStop("levelpage");
            m->lev = n;
            m->gotoAndStop("addlevel");
        }
    });
}

int rssAfterEveryLevel() {
    play::Runner runner(play::Options{});
    if (auto err = runner.start()) std::printf("launch failed: %s\n", err->c_str());
    Runtime& rt = runner.runtime();
    Output out(1280, 800);
    // As the app draws: what rests is sharpened, and a prop's other frames painted ahead, on
    // the background thread (waited for before each measure, as a resting app would be done).
    out.renderer->setBackgroundSharpening(true);
    auto step = [&](const std::string& c) {
        runner.command(c);
        out.next(rt.stage());
    };
    step("wait 3000");
    step("tap main.play_btn");
    step("wait 1100");
    for (int n = 1; n <= 10; ++n) {
        enterLevel(rt, n);
        if (n > 1) out.renderer->releaseAfterNextDraw();  // as the app does when a level is left
        step("wait 1000");
        auto* lvl = framework::Level::current();
        if (!lvl || !lvl->symbol()) continue;
        for (const auto& [label, frame] : lvl->symbol()->labels) {
            rt.handle([&, l = label] { lvl->goScene(l); });
            step("wait 100");
        }
        for (const framework::PanelSpec& spec : lvl->params().panels.list) {
            DisplayObject* panel = lvl->part(spec.panel);
            if (!panel) continue;
            Point was{panel->x(), panel->y()};
            Point in = spec.hasIn ? spec.in : lvl->params().panels.in;
            rt.handle([&] { panel->setPos(in.x, in.y); });
            out.next(rt.stage());
            rt.handle([&] { panel->setPos(was.x, was.y); });
            out.next(rt.stage());
        }
        out.renderer->finishSharpening();
        out.next(rt.stage());
        if (std::getenv("RSS_PER_LEVEL"))
            std::printf("level %d: rss %.1f MB; %s\n", n, rssKb() / 1024.0, rssBreakdown().c_str());
    }
    const double inLevel = rssKb() / 1024.0;
    // Back to the level select: what the last level held goes.
    rt.handle([] {
        if (auto* m = shell::Main::instance()) m->gotoAndStop("levelpage");
    });
    out.renderer->releaseAfterNextDraw();
    step("wait 1100");
    out.renderer->finishSharpening();
    out.next(rt.stage());
    std::printf("rss %.1f caches %.1f in-level %.1f; %s\n", rssKb() / 1024.0,
                (out.renderer->cacheBytes() + out.renderer->keptPictureBytes()) / 1048576.0, inLevel, rssBreakdown().c_str());
    if (std::getenv("RSS_MALLOC_STATS")) malloc_stats();  // each allocator arena, on stderr
    return 0;
}

// Runs a command and returns the first line it prints that starts with `prefix`, and the
// time until it came.
std::string firstLine(const std::string& cmd, const std::string& prefix, double& ms) {
    double t0 = nowMs();
    std::string found;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            if (found.empty() && std::string(buf).rfind(prefix, 0) == 0) {
                found = buf;
                ms = nowMs() - t0;
            }
        pclose(p);
    }
    return found;
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::string(argv[1]) == "--rss-child") return rssAfterEveryLevel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Output small(1280, 800), large(2560, 1600);
    Worst worstSmall, worstLarge, cold, coldAll;  // cold: the shell and level 1; coldAll: every level
    // A frame of a scene with nothing new in it, and a change on top of it, at both sizes.
    auto both = [&](DisplayObject& root, const std::string& where) {
        const double a = small.steady(root), b = large.steady(root);
        worstSmall.note(a, where, small.pixels);
        worstLarge.note(b, where, large.pixels);
    };
    auto changeBoth = [&](DisplayObject& root, const std::string& where, const std::function<void()>& make,
                          const std::function<void()>& undo) {
        const double a = small.change(root, make, undo), b = large.change(root, make, undo);
        worstSmall.note(a, where, small.pixels);
        worstLarge.note(b, where, large.pixels);
    };

    // Launch to the first drawn frame of the game itself (software renderer, no window
    // manager), as it reports it and as seen from here (process start included); median of 5.
    std::vector<double> inApp, seen;
    for (int i = 0; i < 5; ++i) {
        double wall = 0;
        std::string line = firstLine(std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
                                                 "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy '") +
                                         ROOMESCAPE_APP + "' --first-frame 2>/dev/null",
                                     "first frame after", wall);
        if (line.empty()) continue;
        inApp.push_back(std::atof(line.c_str() + std::strlen("first frame after")));
        seen.push_back(wall);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return -1.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double launchMs = median(inApp), launchSeenMs = median(seen);

    // The drawn svg room.
    double roomCold = 0, roomWarmSmall = 0, roomWarmLarge = 0;
    {
        Runtime rt{Services{}};
        std::string err;
        if (!rt.library().loadString(roomDocument(), "room", err)) std::printf("room: %s\n", err.c_str());
        auto room = rt.library().create("room");
        rt.stage().addChild(room);
        Output fresh(1280, 800);
        roomCold = fresh.frame(rt.stage());
        // One part of the room turns to its other look (a prop frame change).
        DisplayObject* part = room->find("part7");
        auto make = [part] { part->setAlpha(0.5); };
        auto undo = [part] { part->setAlpha(1); };
        roomWarmSmall = small.change(rt.stage(), make, undo);
        worstSmall.note(roomWarmSmall, "svg room", small.pixels);
        roomWarmLarge = large.change(rt.stage(), make, undo);
        worstLarge.note(roomWarmLarge, "svg room", large.pixels);
    }

    // Every level: every labelled scene, every close-up panel half way in.
    play::Runner runner(play::Options{});
    if (auto err = runner.start()) std::printf("launch failed: %s\n", err->c_str());
    Runtime& rt = runner.runtime();
    auto step = [&](const std::string& c) {
        if (auto err = runner.command(c)) std::printf("%s: %s\n", c.c_str(), err->c_str());
    };
    step("wait 3000");
    both(rt.stage(), "shell title");
    cold.note(Output(1280, 800).frame(rt.stage()), "shell title");
    step("tap main.play_btn");
    step("wait 1100");
    both(rt.stage(), "level select");
    for (int n = 1; n <= 10; ++n) {
        enterLevel(rt, n);
        step("wait 1000");
        auto* lvl = framework::Level::current();
        if (!lvl || !lvl->symbol()) continue;
        const std::string name = "level" + std::to_string(n);
        for (const auto& [label, frame] : lvl->symbol()->labels) {
            rt.handle([&, l = label] { lvl->goScene(l); });
            step("wait 100");
            double entry = Output(1280, 800).frame(rt.stage());
            if (n == 1) cold.note(entry, name + " " + label);
            coldAll.note(entry, name + " " + label);
            both(rt.stage(), name + " " + label);
            // Each prop of the scene that has more than one frame shows its next one.
            int props = 0;
            std::vector<std::weak_ptr<DisplayObject>> found;
            for (Clip* prop : propsOf(*lvl)) found.push_back(prop->weak_from_this());
            for (const auto& weak : found) {
                auto held = std::dynamic_pointer_cast<Clip>(weak.lock());
                if (!held || !held->parent() || props++ == 6) continue;  // gone with an earlier change
                Clip* prop = held.get();
                const int was = prop->currentFrame();
                const int to = was % prop->totalFrames() + 1;
                changeBoth(rt.stage(), name + " " + label + " prop " + prop->name,
                           [&] { rt.handle([&] { prop->gotoAndStop(to); }); },
                           [&] { rt.handle([&] { prop->gotoAndStop(was); }); });
                if (lvl->currentLabel() != label) break;  // the prop's frame moved the scene
            }
        }
        const framework::Params& p = lvl->params();
        for (const framework::PanelSpec& spec : p.panels.list) {
            DisplayObject* panel = lvl->part(spec.panel);
            if (!panel) continue;
            Point was{panel->x(), panel->y()};
            Point in = spec.hasIn ? spec.in : p.panels.in;
            // Half way in, one step of its slide (a thirtieth of the way).
            Point mid{(was.x + in.x) / 2, (was.y + in.y) / 2}, by{(in.x - was.x) / 30, (in.y - was.y) / 30};
            rt.handle([&] { panel->setPos(mid.x, mid.y); });
            changeBoth(rt.stage(), name + " panel " + spec.panel,
                       [&] { rt.handle([&] { panel->setPos(mid.x + by.x, mid.y + by.y); }); },
                       [&] { rt.handle([&] { panel->setPos(mid.x, mid.y); }); });
            rt.handle([&] { panel->setPos(was.x, was.y); });
        }
        if (n == 1) {  // the options panel sliding in and out: once to warm, then every frame timed
            for (int pass = 0; pass < 2; ++pass) {
                for (const char* tap : {"tap main.options", "tap main.optionsPanel.closeOp"}) {
                    step(tap);
                    for (int t = 0; t < 40; ++t) {
                        step("wait 17");
                        double a = small.next(rt.stage()), b = large.next(rt.stage());
                        if (pass == 1) {
                            const std::string what = std::string("options panel ") +
                                                     (std::string(tap) == "tap main.options" ? "in" : "out") + ", frame " + std::to_string(t + 1);
                            worstSmall.note(a, what, small.renderer->lastRepaintedPixels());
                            worstLarge.note(b, what, large.renderer->lastRepaintedPixels());
                        }
                    }
                }
            }
        }
    }
    const double copySmall = copyMs(1280, 800), copyLarge = copyMs(2560, 1600);
    std::printf("svg room: cold %.2f ms, warm %.2f ms and %.2f ms\n", roomCold, roomWarmSmall, roomWarmLarge);
    std::printf("worst warm frame at 1280x800: %s; at 2560x1600: %s\n", worstSmall.where.c_str(),
                worstLarge.where.c_str());
    std::printf("costliest at 1280x800:%s\n", worstSmall.top(6).c_str());
    std::printf("costliest at 2560x1600:%s\n", worstLarge.top(6).c_str());
    std::printf("cold scene entry at 1280x800: %.2f ms (%s); every level: %.2f ms (%s)\n", cold.ms,
                cold.where.c_str(), coldAll.ms, coldAll.where.c_str());
    std::printf("launch to first frame: %.1f ms in the game, %.1f ms from its start (median of 5)\n", launchMs,
                launchSeenMs);
    double unused = 0;
    std::string rss = firstLine(std::string("'") + argv[0] + "' --rss-child", "rss ", unused);
    double rssMb = 0, cacheMb = 0, inLevelMb = 0;
    if (std::sscanf(rss.c_str(), "rss %lf caches %lf in-level %lf", &rssMb, &cacheMb, &inLevelMb) == 3) {
        std::printf("RSS after every level at 1280x800: %.1f MB in level 10, %.1f MB back at the level select (renderer "
                    "caches %.1f MB)\n",
                    inLevelMb, rssMb, cacheMb);
        if (size_t at = rss.find("; "); at != std::string::npos) std::printf("  MB: %s", rss.c_str() + at + 2);
    }
    else
        std::printf("RSS after every level: not measured\n");
    std::printf("worst frame: %.2f ms and %.2f ms; full-screen copy: %.2f ms and %.2f ms\n", worstSmall.ms,
                worstLarge.ms, copySmall, copyLarge);
    return 0;
}
