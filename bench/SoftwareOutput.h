#pragma once
// What the benchmarks share: the clock they time with, and a software output of one size whose
// renderer keeps its caches across frames.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/render/Renderer.h"

namespace bench {

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct SoftwareOutput {
    int w, h;
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<engine::Renderer> renderer;
    SoftwareOutput(int w_, int h_) : w(w_), h(h_) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl);
    }
    ~SoftwareOutput() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SoftwareOutput(const SoftwareOutput&) = delete;
    SoftwareOutput& operator=(const SoftwareOutput&) = delete;
};

// One opaque full-screen copy at w x h through the software renderer, best of 20, in ms: the
// unit the benchmarks state frame costs in.
inline double copyMs(int w, int h) {
    SoftwareOutput o(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699);
    SDL_Texture* t = SDL_CreateTextureFromSurface(o.sdl, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(s);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const double t0 = nowMs();
        SDL_RenderCopy(o.sdl, t, nullptr, nullptr);
        SDL_RenderFlush(o.sdl);
        best = std::min(best, nowMs() - t0);
    }
    SDL_DestroyTexture(t);
    return best;
}

}  // namespace bench
