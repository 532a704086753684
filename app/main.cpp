// The SDL front end: window, events, frame loop.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/services/Real.h"
#include "levels/Classes.h"
#include "shell/Main.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    bool firstFrame = false;  // print the time to the first drawn frame and exit
    std::string screenshot;  // save the picture here and exit
    // This is compared with the summed frame steps, not with the wall clock, and it is read only
    // when a screenshot path is set.
    double afterMs = 1000;   // ... after this much running time
};

// The level the room host shows (null on the shell's other screens).
std::shared_ptr<engine::DisplayObject> shownLevel() {
    shell::Main* m = shell::Main::instance();
    if (!m || !m->bgClip || !m->bgClip->onStage()) return nullptr;
    return m->bgClip->shared_from_this();
}

// An option that takes a value consumes the next argument. When it comes last there is nothing to
// consume, so it falls through to the final branch and is refused like an unknown word. On false,
// o may already be partly filled.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--first-frame") {
            o.firstFrame = true;
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--after" && i + 1 < argc) {
            char* end = nullptr;
            o.afterMs = std::strtod(argv[++i], &end);
            // strtod leaves end at the first character it could not read, so "500ms" stops at the
            // m and is refused. The negated comparison also refuses NaN, which a plain "< 0" test
            // would let through.
            if (!end || *end || !(o.afterMs >= 0)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The drawings folder: the one the build names, else one next to the program.
std::string drawingsDir() {
    std::vector<fs::path> candidates{fs::path(ROOMESCAPE_ASSET_DIR) / "drawings"};
    if (char* base = SDL_GetBasePath()) {
        fs::path b(base);
        // SDL allocates this string for the caller, so it is freed here, once the path has its own
        // copy.
        SDL_free(base);
        candidates.push_back(b / "assets" / "drawings");
        candidates.push_back(b / ".." / "assets" / "drawings");
    }
    // With an error code, is_directory returns false for a missing or unreadable path instead of
    // throwing, and the search moves on to the next candidate.
    std::error_code ec;
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec)) return c.string();
    return "";
}

// Registers every drawing file, to be loaded when a symbol it defines is first needed: the
// first screen waits only for its own drawings. A fault in a file is logged when it loads.
void loadDrawings(engine::Library& lib) {
    std::string dir = drawingsDir();
    if (dir.empty()) {
        SDL_Log("no drawings folder found (looked in %s)", ROOMESCAPE_ASSET_DIR);
        return;
    }
    engine::setFontFolder((fs::path(dir).parent_path() / "fonts").string());  // the font beside them
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        std::string error;
        if (!lib.addLazyFile(f, error)) SDL_Log("drawing not loaded: %s", error.c_str());
    }
}

// The game's root: the shell's "Main", over every drawing. False when it cannot be built.
bool buildRoot(engine::Runtime& rt) {
    levels::registerClasses();
    rt.handle([&] {
        if (auto main = rt.library().createClass("Main")) {
            main->name = "main";
            rt.stage().addChild(main);
        }
    });
    // The child count carries the result out of the lambda: Main is added only when createClass
    // returned an object, so an empty stage means failure.
    if (rt.stage().numChildren() > 0) return true;
    SDL_Log("the game's root class Main could not be built");
    return false;
}

// The window's life cycle, with full-screen requests held until the first frame is shown:
// switching a shown window waits (about 100 ms) for a window manager's confirmation, which
// never comes where there is none, and the first frame need not wait for it.
class FrontApp : public engine::SdlApp {
public:
    using SdlApp::SdlApp;
    // Before the first frame a request is only remembered, and a later one overwrites it, so on
    // followed by off ends as a single off.
    void setFullScreen(bool on) override {
        wanted_ = on;
        pending_ = true;
        if (shown_) apply();
    }
    // The frame loop calls this after every presented frame; pending_ makes the repeated calls do
    // nothing.
    void firstFrameShown() {
        shown_ = true;
        if (pending_) apply();
    }

private:
    void apply() {
        pending_ = false;
        // The call must name the base class. Unqualified, it would reach the override above, which
        // calls apply() again once shown_ is set, without end.
        SdlApp::setFullScreen(wanted_);
    }
    bool wanted_ = false, pending_ = false, shown_ = false;
};

SDL_Window* newWindow() {
    return SDL_CreateWindow("Room Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine::kDesignWidth,
                            engine::kDesignHeight, SDL_WINDOW_RESIZABLE);
}

// OpenGL would be done on the processor: no GPU render node on a desktop Linux (Mesa then
// falls back to its software rasteriser), or Mesa told to use it.
bool softwareGlLikely() {
#if defined(__linux__) && !defined(__ANDROID__)
    for (const char* v : {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER"})
        if (const char* e = std::getenv(v); e && *e && std::strcmp(e, "0") != 0 && std::strcmp(e, "false") != 0)
            return std::strcmp(v, "GALLIUM_DRIVER") != 0 || std::strstr(e, "pipe") != nullptr;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

// The renderer's OpenGL is done in software (its renderer string names llvmpipe or softpipe).
bool softwareGl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    const char* n = reinterpret_cast<const char*>(name);
    return n && (std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe"));
}

// The window and its renderer: the accelerated one with a GPU; the software one, with no
// OpenGL window, when OpenGL is done in software (or ROOMESCAPE_RENDERER says which; the
// software renderer composes the game's pictures itself at about a copy's cost).
SDL_Renderer* openRenderer(SDL_Window*& window) {
    const char* forced = std::getenv("ROOMESCAPE_RENDERER");
    const bool software = forced && std::strcmp(forced, "software") == 0;
    const bool accelerated = forced && std::strcmp(forced, "accelerated") == 0;
    const char* sdlDriver = std::getenv("SDL_RENDER_DRIVER");
    const bool chosen = software || accelerated || (sdlDriver && *sdlDriver);
    // The software renderer draws into the window's own surface, not into an OpenGL texture
    // (SDL would otherwise open an OpenGL window to find out which is faster).
    auto softwareRenderer = [](SDL_Window* w) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    };
    window = newWindow();
    if (!window) return nullptr;
    if (software || (!chosen && softwareGlLikely())) return softwareRenderer(window);
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (r && !chosen && softwareGl(r)) {
        SDL_Log("OpenGL is done in software: using the software renderer");
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);  // an OpenGL window keeps the GL library loaded
        window = newWindow();
        return window ? softwareRenderer(window) : nullptr;
    }
    if (!r) {
        SDL_Log("no accelerated renderer (%s); using the software one", SDL_GetError());
        r = softwareRenderer(window);
    }
    return r;
}

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything.
double nowMs() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

}  // namespace

int main(int argc, char** argv) {
    const double started = nowMs();
    Options opt;
    if (!parseOptions(argc, argv, opt)) {
        SDL_Log("usage: %s [--first-frame] [--screenshot FILE --after MS]", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_Log("SDL_Init: %s", SDL_GetError());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) SDL_Log("no audio: %s", SDL_GetError());

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = openRenderer(window);
    if (!window) {
        SDL_Log("SDL_CreateWindow: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (!sdlRenderer) {
        SDL_Log("SDL_CreateRenderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    int exitCode = 0;
    {
        engine::Services services = engine::makeRealServices(window);
        auto app = std::make_shared<FrontApp>(window);
        services.app = app;
        engine::Runtime rt(services);
        loadDrawings(rt.library());
        if (!buildRoot(rt)) exitCode = 1;
        engine::Renderer renderer(sdlRenderer);
        renderer.setBackgroundSharpening(true);

        bool quit = false;
        bool force = true;
        std::weak_ptr<engine::DisplayObject> levelShown;
        bool inLevel = false;  // a level was shown (the shell's screens alone are not let go)
        double ran = 0;
        double last = nowMs();
        engine::PointerInput pointer(rt, [&](int x, int y) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            return engine::windowToDesign(x, y, w, h);
        });

        while (exitCode == 0 && !quit && !(app && app->exitRequested())) {
            double frameStart = nowMs();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                pointer.handle(e);
                switch (e.type) {
                    case SDL_QUIT: quit = true; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                            force = true;
                        break;
                    case SDL_RENDER_TARGETS_RESET: renderer.invalidate(); break;
                    case SDL_RENDER_DEVICE_RESET: renderer.deviceReset(); break;
                    default: break;
                }
                if (app) rt.handle([&] { app->handleAppEvent(e); });
            }
            if (quit) break;

            double t = nowMs();
            double dt = std::clamp(t - last, 0.0, 250.0);  // a long stall is not replayed in full
            last = t;
            ran += dt;
            rt.advance(dt);
            // A level left (or another one entered): what it held goes once the next screen is
            // drawn. Entering one from the shell lets nothing go: going back finds its screens.
            if (std::shared_ptr<engine::DisplayObject> now = shownLevel(); now != levelShown.lock()) {
                levelShown = now;
                if (inLevel) renderer.releaseAfterNextDraw();
                inLevel = now != nullptr;
            }
            bool presented = renderer.draw(rt.stage(), force);
            if (presented) force = false;
            if (presented && opt.firstFrame) {
                std::printf("first frame after %.1f ms\n", nowMs() - started);
                std::fflush(stdout);
                break;
            }
            if (presented) app->firstFrameShown();

            if (!opt.screenshot.empty() && ran >= opt.afterMs) {
                renderer.draw(rt.stage(), true);
                bool ok = engine::renderToPng(rt.stage(), opt.screenshot);
                if (!ok) SDL_Log("cannot save %s", opt.screenshot.c_str());
                exitCode = ok ? 0 : 1;
                break;
            }
            if (!vsync || !presented) {
                double spent = nowMs() - frameStart;
                if (spent < engine::kTickMs) SDL_Delay(Uint32(engine::kTickMs - spent));
            }
        }
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return exitCode;
}
