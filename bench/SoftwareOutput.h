#pragma once
// What the benchmarks share: the clock they time with, and a software output of one size whose
// renderer keeps its caches across frames.
#include <SDL.h>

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

}  // namespace bench
