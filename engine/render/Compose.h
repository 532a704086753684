#pragma once
// Composing pictures in memory, through pixman: premultiplied ARGB8888 pixels copied and
// blended into a surface. pixman's views of the pixels are made once (`of`, `source`) and
// used for any number of rectangles, on any thread.
#include <SDL.h>

#include <cstdint>
#include <memory>

typedef union pixman_image pixman_image_t;

namespace engine::compose {

using Image = std::shared_ptr<pixman_image_t>;

// Rows of premultiplied ARGB8888 pixels to compose into.
struct Target {
    uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes
    int w = 0, h = 0;
    Image image;
    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(pitch)); }
};
// The target of a 32-bit surface (empty for any other).
Target of(SDL_Surface* s);

// A straight-alpha colour as a premultiplied pixel.
uint32_t premultiplied(SDL_Color c);

// Where a picture's pixels land: src pixel (u, v) at origin + u * du + v * dv (output pixels).
struct Mapping {
    float ox = 0, oy = 0;
    float ux = 1, uy = 0;  // du
    float vx = 0, vy = 1;  // dv
};

// A picture to compose, with its alpha (a solid mask below 255) and, for a mapped one, its
// mapping (sampled between its pixels, transparent outside) and the output box it may touch.
struct Source {
    Image image, mask;
    int w = 0, h = 0;
    bool mapped = false;
    SDL_Rect box{0, 0, 0, 0};  // mapped: the output pixels it may touch
    explicit operator bool() const { return image != nullptr; }
};
Source source(const SDL_Surface* src, uint8_t alpha = 255);
// Empty when the mapping has no area or lies far off any output.
Source source(const SDL_Surface* src, const Mapping& m, uint8_t alpha = 255);

// Each operation touches only the pixels of `clip` that lie on the target.

// Sets the pixels to the premultiplied colour `c` (opaque: a plain fill), or blends it over
// them.
void fill(const Target& t, uint32_t c, const SDL_Rect& clip);
// Copies src's pixels, src pixel (0, 0) landing at (x, y).
void copy(const Target& t, const Source& src, int x, int y, const SDL_Rect& clip);
// Blends src's premultiplied pixels over, scaled by its alpha, src (0, 0) at (x, y).
void blend(const Target& t, const Source& src, int x, int y, const SDL_Rect& clip);
// Blends a mapped source over as its mapping places it.
void blendMapped(const Target& t, const Source& src, const SDL_Rect& clip);

// The same, making the source for one call.
void copy(const Target& t, const SDL_Surface* src, int x, int y, const SDL_Rect& clip);
void blend(const Target& t, const SDL_Surface* src, int x, int y, uint8_t alpha, const SDL_Rect& clip);
void blendMapped(const Target& t, const SDL_Surface* src, const Mapping& m, uint8_t alpha, const SDL_Rect& clip);

}  // namespace engine::compose
