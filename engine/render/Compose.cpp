#include "engine/render/Compose.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::compose {

namespace {

// a * b / 255, rounded, for a, b in 0..255.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Each channel of a premultiplied pixel times k / 255.
inline uint32_t scaled(uint32_t p, uint32_t k) {
    return mul255(p >> 24, k) << 24 | mul255((p >> 16) & 0xFF, k) << 16 | mul255((p >> 8) & 0xFF, k) << 8 |
           mul255(p & 0xFF, k);
}

// s over d, both premultiplied.
inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (s == 0) return d;
    return s + scaled(d, 255 - a);
}

// The part of r on the target, within clip; false when empty.
bool cut(const Target& t, const SDL_Rect& r, const SDL_Rect& clip, SDL_Rect& out) {
    const SDL_Rect all{0, 0, t.w, t.h};
    SDL_Rect in;
    return t.pixels && SDL_IntersectRect(&r, &clip, &in) && SDL_IntersectRect(&in, &all, &out);
}

const uint32_t* srcRow(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

bool usable(const SDL_Surface* s) {
    return s && s->pixels && s->format && s->format->BytesPerPixel == 4 && s->w > 0 && s->h > 0;
}

#if defined(__SSE2__)
inline __m128i div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four premultiplied pixels s over d.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i z = _mm_setzero_si128(), k = _mm_set1_epi16(255);
    const __m128i slo = _mm_unpacklo_epi8(s, z), shi = _mm_unpackhi_epi8(s, z);
    const __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
    const __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
    const __m128i dlo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, z), _mm_sub_epi16(k, alo)));
    const __m128i dhi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, z), _mm_sub_epi16(k, ahi)));
    return _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
}

// Four pixels, each channel times k / 255.
inline __m128i scaled4(__m128i s, __m128i k) {
    const __m128i z = _mm_setzero_si128();
    const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, z), k));
    const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, z), k));
    return _mm_packus_epi16(lo, hi);
}
#endif

// One row: n pixels of src over dst, scaled by k / 255 (255: as they are).
void blendRow(uint32_t* dst, const uint32_t* src, int n, uint32_t k) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u)), zero = _mm_setzero_si128();
    const __m128i kk = _mm_set1_epi16(short(k));
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;  // all clear
        if (k == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);  // all opaque
            continue;
        }
        if (k != 255) s = scaled4(s, kk);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), over4(s, d));
    }
#endif
    for (; x < n; ++x) dst[x] = over(k == 255 ? src[x] : scaled(src[x], k), dst[x]);
}

void fillRow(uint32_t* dst, int n, uint32_t c) {
    const uint32_t a = c >> 24;
    if (a == 255) {
        std::fill_n(dst, n, c);
        return;
    }
    if (c == 0) return;
    int x = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(int(c));
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), over4(s, d));
    }
#endif
    for (; x < n; ++x) dst[x] = over(c, dst[x]);
}

// a and b mixed, b weighing w / 256 (w in 0..256), every channel at once (two at a time
// in the spare bits of a word), rounded.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t ag = ((((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
    return rb | ag << 8;
}

// src sampled between its four pixels nearest to (x + wx / 256, y + wy / 256) in pixel
// indices (pixel i's centre at i); transparent outside.
inline uint32_t sample(const SDL_Surface* s, int x, int y, uint32_t wx, uint32_t wy) {
    uint32_t c00, c10, c01, c11;
    if (x >= 0 && y >= 0 && x + 1 < s->w && y + 1 < s->h) {
        const uint32_t* top = srcRow(s, y) + x;
        const uint32_t* bottom = srcRow(s, y + 1) + x;
        c00 = top[0], c10 = top[1], c01 = bottom[0], c11 = bottom[1];
    } else {
        auto at = [s](int px, int py) -> uint32_t {
            if (px < 0 || py < 0 || px >= s->w || py >= s->h) return 0;
            return srcRow(s, py)[px];
        };
        c00 = at(x, y), c10 = at(x + 1, y), c01 = at(x, y + 1), c11 = at(x + 1, y + 1);
    }
    if ((c00 | c10 | c01 | c11) == 0) return 0;
    return mix(mix(c00, c10, wx), mix(c01, c11, wx), wy);
}

}  // namespace

Target of(SDL_Surface* s) {
    if (!usable(s)) return Target{};
    return Target{static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

uint32_t premultiplied(SDL_Color c) {
    return uint32_t(c.a) << 24 | mul255(c.r, c.a) << 16 | mul255(c.g, c.a) << 8 | mul255(c.b, c.a);
}

void fill(const Target& t, uint32_t c, const SDL_Rect& clip) {
    SDL_Rect r;
    if (!cut(t, clip, clip, r)) return;
    for (int y = r.y; y < r.y + r.h; ++y) fillRow(t.row(y) + r.x, r.w, c);
}

void copy(const Target& t, const SDL_Surface* src, int x, int y, const SDL_Rect& clip) {
    SDL_Rect r;
    if (!usable(src) || !cut(t, SDL_Rect{x, y, src->w, src->h}, clip, r)) return;
    for (int row = r.y; row < r.y + r.h; ++row)
        std::memcpy(t.row(row) + r.x, srcRow(src, row - y) + (r.x - x), size_t(r.w) * 4);
}

void blend(const Target& t, const SDL_Surface* src, int x, int y, uint8_t alpha, const SDL_Rect& clip) {
    SDL_Rect r;
    if (alpha == 0 || !usable(src) || !cut(t, SDL_Rect{x, y, src->w, src->h}, clip, r)) return;
    for (int row = r.y; row < r.y + r.h; ++row)
        blendRow(t.row(row) + r.x, srcRow(src, row - y) + (r.x - x), r.w, alpha);
}

void blendMapped(const Target& t, const SDL_Surface* src, const Mapping& m, uint8_t alpha, const SDL_Rect& clip) {
    if (alpha == 0 || !usable(src)) return;
    const double det = double(m.ux) * m.vy - double(m.uy) * m.vx;
    if (!(std::fabs(det) > 1e-9)) return;
    // The output box of the picture's corners, one pixel of filtering around.
    const float xs[4] = {m.ox, m.ox + m.ux * src->w, m.ox + m.vx * src->h, m.ox + m.ux * src->w + m.vx * src->h};
    const float ys[4] = {m.oy, m.oy + m.uy * src->w, m.oy + m.vy * src->h, m.oy + m.uy * src->w + m.vy * src->h};
    const float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    const float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    // Far off any output (or not a number): nothing to draw, and no pixel count to overflow.
    constexpr float kFar = 1e7f;
    if (!(x0 > -kFar && x1 < kFar && y0 > -kFar && y1 < kFar)) return;
    const SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3,
                       int(std::ceil(y1 - y0)) + 3};
    SDL_Rect r;
    if (!cut(t, box, clip, r)) return;
    // Output -> picture: the inverse of the mapping, stepped along each row in fixed point
    // (1/65536 of a picture pixel).
    const double iux = m.vy / det, iuy = -m.vx / det, ivx = -m.uy / det, ivy = m.ux / det;
    const double w = src->w, h = src->h;
    constexpr double kOne = 65536;
    const auto du = int64_t(std::llround(iux * kOne)), dv = int64_t(std::llround(ivx * kOne));
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* out = t.row(y);
        const double py = y + 0.5 - m.oy, px = r.x + 0.5 - m.ox;
        // Sampled at pixel indices: the picture point minus half a pixel.
        auto u = int64_t(std::llround((px * iux + py * iuy - 0.5) * kOne));
        auto v = int64_t(std::llround((px * ivx + py * ivy - 0.5) * kOne));
        for (int x = r.x; x < r.x + r.w; ++x, u += du, v += dv) {
            if (u < int64_t(-kOne) || v < int64_t(-kOne) || u >= int64_t(w * kOne) || v >= int64_t(h * kOne)) continue;
            uint32_t c = sample(src, int(u >> 16), int(v >> 16), uint32_t((u >> 8) & 0xFF), uint32_t((v >> 8) & 0xFF));
            if (!c) continue;
            if (alpha != 255) c = scaled(c, alpha);
            out[x] = over(c, out[x]);
        }
    }
}

}  // namespace engine::compose
