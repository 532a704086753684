/*
 * Wraps 32-bit SDL surfaces as pixman images and composites between them without copying the
 * pixels first. A Target or Source is made once and then passed to the drawing calls, which cut
 * their rectangle to the clip and the target before pixman runs. Unusable input gives an empty
 * Target or Source, and drawing with one does nothing. The views only borrow pixels, so a surface
 * must outlive the Target or Source made from it.
 */
#include "engine/render/Compose.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace engine::compose {

namespace {

// a * b / 255, rounded, for a, b in 0..255.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    // Divides by 255 using shifts: 255 * 128 gives t = 32768, and (32768 + 128) >> 8 = 128.
    return (t + (t >> 8)) >> 8;
}

bool usable(const SDL_Surface* s) {
    return s && s->pixels && s->format && s->format->BytesPerPixel == 4 && s->w > 0 && s->h > 0;
}

// A null image becomes an empty Image, so pixman_image_unref is never called on null.
Image held(pixman_image_t* img) { return img ? Image(img, pixman_image_unref) : nullptr; }

// pixman's view of pixels it may read or write (no copy: the pixels stay the caller's).
Image view(void* pixels, int w, int h, int pitch) {
    return held(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, w, h, static_cast<uint32_t*>(pixels), pitch));
}

// The part of r on the target, within clip; false when empty.
bool cut(const Target& t, const SDL_Rect& r, const SDL_Rect& clip, SDL_Rect& out) {
    const SDL_Rect all{0, 0, t.w, t.h};
    SDL_Rect in;
    return t.image && SDL_IntersectRect(&r, &clip, &in) && SDL_IntersectRect(&in, &all, &out);
}

// A solid mask of alpha k / 255 (none for 255).
Image maskOf(uint8_t k) {
    if (k == 255) return nullptr;
    // 257 spreads 8 bits over 16: 255 becomes 65535 and 128 becomes 0x8080.
    const pixman_color_t c{0, 0, 0, uint16_t(k * 257)};
    return held(pixman_image_create_solid_fill(&c));
}

void composite(pixman_op_t op, const Target& t, const Source& s, int x, int y, const SDL_Rect& clip) {
    SDL_Rect r;
    if (!s || !cut(t, SDL_Rect{x, y, s.w, s.h}, clip, r)) return;
    // The source offset follows the cut: a picture at x = -10 cut to r.x = 0 is read from its
    // column 10. The mask is one solid colour, so its offset stays 0.
    pixman_image_composite32(op, s.image.get(), s.mask.get(), t.image.get(), r.x - x, r.y - y, 0, 0, r.x, r.y, r.w, r.h);
}

}  // namespace

Target of(SDL_Surface* s) {
    if (!usable(s)) return Target{};
    return Target{static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h, view(s->pixels, s->w, s->h, s->pitch)};
}

uint32_t premultiplied(SDL_Color c) {
    return uint32_t(c.a) << 24 | mul255(c.r, c.a) << 16 | mul255(c.g, c.a) << 8 | mul255(c.b, c.a);
}

Source source(const SDL_Surface* src, uint8_t alpha) {
    Source s;
    if (!usable(src) || alpha == 0) return s;
    s.image = view(src->pixels, src->w, src->h, src->pitch);
    s.mask = maskOf(alpha);
    s.w = src->w;
    s.h = src->h;
    return s;
}

Source source(const SDL_Surface* src, const Mapping& m, uint8_t alpha) {
    Source s;
    if (!usable(src) || alpha == 0) return s;
    const double det = double(m.ux) * m.vy - double(m.uy) * m.vx;
    // Written as a negated comparison so that a NaN determinant is refused too.
    if (!(std::fabs(det) > 1e-9)) return s;
    // The output box of the picture's corners, one pixel of filtering around.
    const float xs[4] = {m.ox, m.ox + m.ux * src->w, m.ox + m.vx * src->h, m.ox + m.ux * src->w + m.vx * src->h};
    const float ys[4] = {m.oy, m.oy + m.uy * src->w, m.oy + m.vy * src->h, m.oy + m.uy * src->w + m.vy * src->h};
    const float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    const float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    // Far off any output (or not a number): nothing to draw, and no pixel count to overflow.
    constexpr float kFar = 1e7f;
    if (!(x0 > -kFar && x1 < kFar && y0 > -kFar && y1 < kFar)) return s;
    // Output -> picture: the inverse of the mapping, sampled between pixels (bilinear).
    const double iux = m.vy / det, iuy = -m.vx / det, ivx = -m.uy / det, ivy = m.ux / det;
    pixman_f_transform f;
    // The last column takes the origin back out: with ux = 2, vy = 1 and ox = 10, iux is 0.5 and
    // this term -5, so output x 30 reads picture x 10.
    f.m[0][0] = iux, f.m[0][1] = iuy, f.m[0][2] = -(iux * m.ox + iuy * m.oy);
    f.m[1][0] = ivx, f.m[1][1] = ivy, f.m[1][2] = -(ivx * m.ox + ivy * m.oy);
    f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
    pixman_transform tr;
    // Fails when an entry does not fit pixman's 16.16 fixed point; s is still empty then.
    if (!pixman_transform_from_pixman_f_transform(&tr, &f)) return s;
    // Replaces all of s, so mapped and box must be set after it.
    s = source(src, alpha);
    pixman_image_set_transform(s.image.get(), &tr);
    pixman_image_set_filter(s.image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(s.image.get(), PIXMAN_REPEAT_NONE);
    s.mapped = true;
    // The 3 covers a pixel on both sides plus the fraction floor drops: x from 10.5 to 20.2 gives
    // a box from 9, 13 wide.
    s.box = SDL_Rect{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3, int(std::ceil(y1 - y0)) + 3};
    return s;
}

void fill(const Target& t, uint32_t c, const SDL_Rect& clip) {
    SDL_Rect r;
    if (!cut(t, clip, clip, r)) return;
    const pixman_color_t colour{uint16_t(((c >> 16) & 0xFF) * 257), uint16_t(((c >> 8) & 0xFF) * 257),
                                uint16_t((c & 0xFF) * 257), uint16_t((c >> 24) * 257)};
    const pixman_box32_t box{r.x, r.y, r.x + r.w, r.y + r.h};
    // An opaque colour can overwrite without reading the target; a translucent one has to blend
    // with it.
    pixman_image_fill_boxes((c >> 24) == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, t.image.get(), &colour, 1, &box);
}

void copy(const Target& t, const Source& src, int x, int y, const SDL_Rect& clip) {
    composite(PIXMAN_OP_SRC, t, src, x, y, clip);
}

void blend(const Target& t, const Source& src, int x, int y, const SDL_Rect& clip) {
    composite(PIXMAN_OP_OVER, t, src, x, y, clip);
}

void blendMapped(const Target& t, const Source& s, const SDL_Rect& clip) {
    SDL_Rect r;
    if (!s || !s.mapped || !cut(t, s.box, clip, r)) return;
    // The transform already takes output coordinates, so the source offset is r.x, r.y itself, not
    // relative to a placement as in composite.
    pixman_image_composite32(PIXMAN_OP_OVER, s.image.get(), s.mask.get(), t.image.get(), r.x, r.y, 0, 0, r.x, r.y, r.w, r.h);
}

void copy(const Target& t, const SDL_Surface* src, int x, int y, const SDL_Rect& clip) { copy(t, source(src), x, y, clip); }

void blend(const Target& t, const SDL_Surface* src, int x, int y, uint8_t alpha, const SDL_Rect& clip) {
    blend(t, source(src, alpha), x, y, clip);
}

void blendMapped(const Target& t, const SDL_Surface* src, const Mapping& m, uint8_t alpha, const SDL_Rect& clip) {
    blendMapped(t, source(src, m, alpha), clip);
}

}  // namespace engine::compose
