#pragma once
// Composing pictures in memory, through pixman: premultiplied ARGB8888 pixels copied and
// blended into a surface, for the software renderer (whose own blending costs several times a
// copy).
#include <SDL.h>

#include <cstdint>

namespace engine::compose {

// Rows of premultiplied ARGB8888 pixels to compose into.
struct Target {
    uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes
    int w = 0, h = 0;
    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(pitch)); }
};
// The target of a 32-bit surface (empty for any other).
Target of(SDL_Surface* s);

// A straight-alpha colour as a premultiplied pixel.
uint32_t premultiplied(SDL_Color c);

// Each operation touches only the pixels of `clip` that lie on the target.

// Sets the pixels to the premultiplied colour `c` (opaque: a plain fill), or blends it over
// them.
void fill(const Target& t, uint32_t c, const SDL_Rect& clip);
// Copies src's pixels, src pixel (0, 0) landing at (x, y).
void copy(const Target& t, const SDL_Surface* src, int x, int y, const SDL_Rect& clip);
// Blends src's premultiplied pixels over, each scaled by alpha / 255, src (0, 0) at (x, y).
void blend(const Target& t, const SDL_Surface* src, int x, int y, uint8_t alpha, const SDL_Rect& clip);

// Where a picture's pixels land: src pixel (u, v) at origin + u * du + v * dv (output pixels).
struct Mapping {
    float ox = 0, oy = 0;
    float ux = 1, uy = 0;  // du
    float vx = 0, vy = 1;  // dv
};
// Blends src over as the mapping places it (scaled, turned or flipped), sampled between its
// pixels; outside src is transparent.
void blendMapped(const Target& t, const SDL_Surface* src, const Mapping& m, uint8_t alpha, const SDL_Rect& clip);

}  // namespace engine::compose
