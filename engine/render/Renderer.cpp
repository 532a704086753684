#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>

#include "engine/display/Container.h"
#include "engine/display/Stage.h"
#include "engine/render/Compose.h"

namespace engine {

namespace {

const char* const kFontRegular = "DejaVuSans.ttf";
const char* const kFontBold = "DejaVuSans-Bold.ttf";
constexpr int kMaxFontPx = 300;
constexpr size_t kMaxTextBytes = 8192;
constexpr long kMaxTextPixels = 16L << 20;  // 64 MB of RGBA

}  // namespace

// Opened fonts by (pixel size, bold); each text cache opens its own.
class Fonts {
public:
    ~Fonts() {
        if (!TTF_WasInit()) return;
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    TTF_Font* get(int px, bool bold) {
        auto key = std::make_pair(px, bold);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = nullptr;
        if (initRenderLibraries()) {
            const std::string regular = fontFolder() + "/" + kFontRegular;
            f = TTF_OpenFont((bold ? fontFolder() + "/" + kFontBold : regular).c_str(), px);
            if (!f && bold) f = TTF_OpenFont(regular.c_str(), px);
            if (!f && !warned_) {
                SDL_Log("text: cannot open font %s: %s", regular.c_str(), TTF_GetError());
                warned_ = true;
            }
        }
        fonts_[key] = f;  // a failure is remembered too, so it is not retried each frame
        return f;
    }

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool warned_ = false;
};

namespace {

std::string& fontFolderSetting() {
    static std::string folder = std::string(ROOMESCAPE_ASSET_DIR) + "/fonts";
    return folder;
}

int fontPx(double size) { return std::clamp(int(std::lround(size)), 1, kMaxFontPx); }

int widestLine(TTF_Font* font, const std::string& text) {
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

}  // namespace

void setFontFolder(const std::string& folder) { fontFolderSetting() = folder; }
const std::string& fontFolder() { return fontFolderSetting(); }

bool initRenderLibraries() {
    static bool imgDone = false;
    if (!imgDone) {
        IMG_Init(IMG_INIT_PNG);
        imgDone = true;
    }
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        SDL_Log("text: TTF_Init failed: %s", TTF_GetError());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- TextCache

TextCache::TextCache(size_t maxEntries, size_t maxBytes)
    : maxEntries_(std::max<size_t>(maxEntries, 1)), maxBytes_(maxBytes),
      fonts_(std::make_unique<Fonts>()) {}

TextCache::~TextCache() { clear(); }

TTF_Font* TextCache::font(int px, bool bold) { return fonts_->get(px, bold); }

void TextCache::release(Slot& s) {
    s.entry.release();
    for (Entry& c : s.coloured) c.release();
}

void TextCache::clear() {
    for (auto& [key, slot] : map_) release(slot);
    map_.clear();
    lru_.clear();
    widths_.clear();
    bytes_ = 0;
}

void TextCache::evict() {
    auto at = lru_.end();
    while (at != lru_.begin() && (map_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        --at;
        auto it = map_.find(*at);
        if (it != map_.end()) {
            if (frame_ != 0 && it->second.lastUsed == frame_) continue;  // placed in this frame: kept
            release(it->second);
            bytes_ -= it->second.bytes;
            map_.erase(it);
        }
        at = lru_.erase(at);
    }
    if (widths_.size() > 4 * maxEntries_) widths_.clear();
}

int TextCache::widest(const std::string& text, int px, bool bold) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r");
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    TTF_Font* font = fonts_->get(px, bold);
    ++measures_;
    int w = font ? widestLine(font, text) : 0;
    widths_.emplace(std::move(key), w);
    return w;
}

std::string TextCache::keyOf(const std::string& text, int px, bool bold, int wrapWidth, Align align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" + std::to_string(int(align));
    return key;
}

const TextCache::Entry* TextCache::get(const std::string& text, int px, bool bold, int wrapWidth, Align align) {
    if (text.empty() || text.size() > kMaxTextBytes) return nullptr;
    std::string key = keyOf(text, px, bold, wrapWidth, align);
    auto it = map_.find(key);
    if (it != map_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        it->second.lastUsed = frame_;
        return it->second.entry.drawable() ? &it->second.entry : nullptr;
    }

    Slot slot;
    slot.lastUsed = frame_;
    TTF_Font* font = fonts_->get(px, bold);
    if (font) {
        // A text whose picture would be huge (a long text in a big size) is not drawn
        // rather than allocating a giant surface.
        int w = 0, h = 0;
        long lines = 1 + long(std::count(text.begin(), text.end(), '\n'));
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 ||
            double(w) * double(TTF_FontLineSkip(font)) * double(lines) > double(kMaxTextPixels)) {
            SDL_Log("text: not drawn, too large at %d px: \"%.40s...\"", px, text.c_str());
            font = nullptr;
        }
    }
    if (font) {
        TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        uint32_t(std::max(wrapWidth, 0)));
        ++renders_;
        slot.entry.id = raster::nextPictureId();
        if (s) {
            // Premultiplied white: every channel is the glyphs' alpha.
            SDL_Surface* w = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (w) {
                for (int y = 0; y < w->h; ++y) {
                    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(w->pixels) + size_t(y) * size_t(w->pitch));
                    for (int x = 0; x < w->w; ++x) row[x] = (row[x] >> 24) * 0x01010101u;
                }
                slot.entry.pixels = w;
                slot.entry.w = w->w;
                slot.entry.h = w->h;
                slot.bytes = size_t(w->w) * size_t(w->h) * 4;
            }
            if (s != w) SDL_FreeSurface(s);
        }
    }
    lru_.push_front(key);
    slot.lru = lru_.begin();
    bytes_ += slot.bytes;
    auto [pos, ok] = map_.emplace(std::move(key), slot);
    (void)ok;
    const Entry* result = pos->second.entry.drawable() ? &pos->second.entry : nullptr;
    // Evicting never drops the entry just made: it is the most recent.
    if (map_.size() > maxEntries_ || bytes_ > maxBytes_) {
        std::string keep = lru_.front();
        evict();
        if (!map_.count(keep)) return nullptr;
    }
    return result;
}

const TextCache::Entry* TextCache::get(const std::string& text, int px, bool bold, int wrapWidth, Align align,
                                       SDL_Color rgb) {
    const Entry* white = get(text, px, bold, wrapWidth, align);
    const uint32_t colour = uint32_t(rgb.r) << 16 | uint32_t(rgb.g) << 8 | rgb.b;
    if (!white || colour == 0xFFFFFF) return white;
    auto it = map_.find(keyOf(text, px, bold, wrapWidth, align));
    if (it == map_.end()) return white;
    Slot& slot = it->second;
    const SDL_Surface* glyphs = slot.entry.pixels;
    if (!glyphs) return white;
    for (int i = 0; i < 2; ++i)
        if (slot.coloured[i].drawable() && slot.colour[i] == colour) {
            slot.last = i;
            return &slot.coloured[i];
        }
    SDL_Surface* c = raster::newSurface(glyphs->w, glyphs->h);
    if (!c) return white;
    for (int y = 0; y < c->h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) + size_t(y) * size_t(glyphs->pitch));
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch));
        for (int x = 0; x < c->w; ++x) {
            const auto a = uint8_t(from[x] >> 24);
            to[x] = compose::premultiplied(SDL_Color{rgb.r, rgb.g, rgb.b, a});
        }
    }
    Entry made;
    made.id = raster::nextPictureId();
    made.w = slot.entry.w;
    made.h = slot.entry.h;
    made.coloured = true;
    made.pixels = c;
    const int i = 1 - slot.last;  // the one asked for less recently
    if (slot.coloured[i].drawable()) {
        slot.coloured[i].release();
    } else {
        const size_t more = size_t(slot.entry.w) * size_t(slot.entry.h) * 4;
        slot.bytes += more;
        bytes_ += more;
    }
    slot.coloured[i] = made;
    slot.colour[i] = colour;
    slot.last = i;
    return &slot.coloured[i];
}

// ---------------------------------------------------------------- Painter

bool Placed::covers(const SDL_Rect& r) const {
    if (r.w <= 0 || r.h <= 0) return false;
    if (mode == Scaled) {
        // Opaque and composed in memory: opaque wherever its samples all fall inside it (its
        // edge, half a picture pixel wide, blends with what is under it).
        if (!opaque || !pixels || pixels->w <= 0 || pixels->h <= 0 || tint.a != 255) return false;
        const float mx = std::ceil(frect.w / float(pixels->w) / 2) + 1, my = std::ceil(frect.h / float(pixels->h) / 2) + 1;
        return float(r.x) >= frect.x + mx && float(r.y) >= frect.y + my && float(r.x + r.w) <= frect.x + frect.w - mx &&
               float(r.y + r.h) <= frect.y + frect.h - my;
    }
    const SDL_Rect& at = rect;
    if (r.x < at.x || r.y < at.y || r.x + r.w > at.x + at.w || r.y + r.h > at.y + at.h) return false;
    if (mode == Fill) return opaque;
    if (mode != Exact || tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) return false;
    if (opaque) return true;
    return tiles && tiles->w == at.w && tiles->h == at.h &&
           tiles->solidOver(r.x - at.x, r.y - at.y, r.x + r.w - at.x, r.y + r.h - at.y);
}

namespace {
constexpr int kTile = RasterTiles::kSize;
}  // namespace

namespace {

// The whole output pixels a box may touch, one pixel of filtering around; false when off the output.
bool pixelBounds(float x0, float y0, float x1, float y1, int outW, int outH, SDL_Rect& out) {
    if (!(x1 > 0) || !(y1 > 0) || !(x0 < float(outW)) || !(y0 < float(outH))) return false;
    int l = raster::toPixels(std::floor(x0) - 1, 0, outW), t = raster::toPixels(std::floor(y0) - 1, 0, outH);
    int r = raster::toPixels(std::ceil(x1) + 1, 0, outW), b = raster::toPixels(std::ceil(y1) + 1, 0, outH);
    if (r <= l || b <= t) return false;
    out = SDL_Rect{l, t, r - l, b - t};
    return true;
}

// The box around a quad's four corners.
struct CornerBox {
    float x0, y0, x1, y1;
};
CornerBox cornerBox(const SDL_FPoint* v) {
    CornerBox b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (int i = 1; i < 4; ++i) {
        b.x0 = std::min(b.x0, v[i].x);
        b.x1 = std::max(b.x1, v[i].x);
        b.y0 = std::min(b.y0, v[i].y);
        b.y1 = std::max(b.y1, v[i].y);
    }
    return b;
}

bool cornersBounds(const SDL_FPoint* v, int outW, int outH, SDL_Rect& out) {
    const CornerBox b = cornerBox(v);
    return pixelBounds(b.x0, b.y0, b.x1, b.y1, outW, outH, out);
}

}  // namespace

namespace {

constexpr long kBandPixels = 16 * 1024;      // a band composed on one thread
constexpr long kParallelPixels = 48 * 1024;  // below this, helpers cost more than they save

// r cut into bands of whole rows, each about kBandPixels.
void cutInBands(const SDL_Rect& r, std::vector<SDL_Rect>& out) {
    out.clear();
    const int rows = int(std::max<long>(1, kBandPixels / std::max(r.w, 1)));
    for (int y = r.y; y < r.y + r.h; y += rows) out.push_back(SDL_Rect{r.x, y, r.w, std::min(rows, r.y + r.h - y)});
}

// work(0) .. work(n - 1), on several threads when they compose `pixels` pixels or more.
void inParallel(long pixels, size_t n, const std::function<void(size_t)>& work) {
    if (pixels < kParallelPixels) {
        for (size_t i = 0; i < n; ++i) work(i);
        return;
    }
    workers::parallelFor(n, work);
}

}  // namespace

Painter::Painter(SDL_Renderer* r) : renderer_(r) {}

void Painter::paint(const DrawList& list) {
    place(list, scratch_);
    paint(scratch_);
}

void Painter::setTarget(Layer* target) {
    out_ = compose::of(target ? target->pixels : nullptr);
}

void Painter::copy(const Layer& from, const SDL_Rect* r) {
    if (!from.pixels) return;
    const SDL_Rect all = r ? *r : SDL_Rect{0, 0, out_.w, out_.h};
    if (from.pixels == layerFrom_) compose::copy(out_, layer_, 0, 0, all);
    else compose::copy(out_, from.pixels, 0, 0, all);
}

void Painter::fill(const SDL_Rect* r, SDL_Color c) {
    compose::fill(out_, compose::premultiplied(SDL_Color{c.r, c.g, c.b, 255}), r ? *r : SDL_Rect{0, 0, out_.w, out_.h});
}

void Painter::prepare(const std::vector<Placed>& placed, const Layer* layer) {
    layerFrom_ = layer ? layer->pixels : nullptr;
    layer_ = compose::source(layerFrom_);
    sources_.assign(placed.size(), compose::Source{});
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const SDL_Surface* src = p.pixels;
        if (p.mode == Placed::Fill || !src || src->w <= 0 || src->h <= 0) continue;
        if (p.mode == Placed::Exact) {
            sources_[i] = compose::source(src, p.tint.a);
            continue;
        }
        compose::Mapping m;
        if (p.mode == Placed::Scaled) {
            m = compose::Mapping{p.frect.x, p.frect.y, p.frect.w / float(src->w), 0, 0, p.frect.h / float(src->h)};
        } else {
            const SDL_FPoint o = p.v[0], u = p.v[1], v = p.v[3];
            m = compose::Mapping{o.x, o.y, (u.x - o.x) / float(src->w), (u.y - o.y) / float(src->w),
                                 (v.x - o.x) / float(src->h), (v.y - o.y) / float(src->h)};
        }
        sources_[i] = compose::source(src, m, p.tint.a);
    }
}

// Placed picture i (prepared) composed into the target, inside clip.
void Painter::compose(const std::vector<Placed>& placed, size_t i, const SDL_Rect& clip) {
    const Placed& p = placed[i];
    SDL_Rect in;
    if (!SDL_IntersectRect(&clip, &p.bounds, &in)) return;
    if (p.mode == Placed::Fill) {
        if (SDL_IntersectRect(&in, &p.rect, &in)) compose::fill(out_, compose::premultiplied(p.tint), in);
        return;
    }
    const compose::Source& s = sources_[i];
    if (p.mode != Placed::Exact) compose::blendMapped(out_, s, in);
    else if (p.opaque && p.tint.a == 255) compose::copy(out_, s, p.rect.x, p.rect.y, in);
    else compose::blend(out_, s, p.rect.x, p.rect.y, in);
}

void Painter::composeRange(const std::vector<Placed>& placed, const SDL_Rect& clip, size_t from, size_t to) {
    for (size_t i = from; i < std::min(to, placed.size()); ++i) compose(placed, i, clip);
}

void Painter::place(const DrawList& list, std::vector<Placed>& out) {
    out.clear();
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    text_.beginFrame();
    for (const DrawBatch& b : list.batches) {
        if (b.kind == DrawBatch::Quad) placeQuad(list.quads[size_t(b.index)], out);
        else placeText(list.texts[size_t(b.index)], out);
    }
}

void Painter::placeQuad(const DrawQuad& q, std::vector<Placed>& out) {
    Placed p;
    p.owner = q.owner;
    p.approx = q.approx;
    if (q.fill) {
        p.mode = Placed::Fill;
        p.tint = SDL_Color{q.color.r, q.color.g, q.color.b, q.color.a};
        p.opaque = q.opaque;
        p.rect = SDL_Rect{raster::toPixels(q.corners[0].x, -(1 << 24), 1 << 24),
                          raster::toPixels(q.corners[0].y, -(1 << 24), 1 << 24),
                          raster::toPixels(q.corners[2].x - q.corners[0].x, 0, 1 << 24),
                          raster::toPixels(q.corners[2].y - q.corners[0].y, 0, 1 << 24)};
        if (!pixelBounds(float(p.rect.x), float(p.rect.y), float(p.rect.x + p.rect.w), float(p.rect.y + p.rect.h),
                         outW_, outH_, p.bounds))
            return;
        out.push_back(p);
        return;
    }
    p.pixels = q.pixels;
    p.id = q.id;
    p.tiles = q.tiles;
    p.tint.a = q.alpha;
    // An opaque picture drawn whole is a plain copy: no blending to pay for.
    p.opaque = q.opaque && q.alpha == 255;
    if (q.pixelExact) {
        p.mode = Placed::Exact;
        p.rect = SDL_Rect{raster::toPixels(q.corners[0].x, -(1 << 24), 1 << 24),
                          raster::toPixels(q.corners[0].y, -(1 << 24), 1 << 24), q.w, q.h};
        if (!pixelBounds(float(p.rect.x), float(p.rect.y), float(p.rect.x + p.rect.w), float(p.rect.y + p.rect.h),
                         outW_, outH_, p.bounds))
            return;
    } else if (q.axisAligned) {
        p.mode = Placed::Scaled;
        p.frect = SDL_FRect{q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x,
                            q.corners[2].y - q.corners[0].y};
        if (!pixelBounds(p.frect.x, p.frect.y, p.frect.x + p.frect.w, p.frect.y + p.frect.h, outW_, outH_, p.bounds))
            return;
    } else {
        p.mode = Placed::Turned;
        for (int i = 0; i < 4; ++i) p.v[i] = q.corners[i];
        if (!cornersBounds(p.v, outW_, outH_, p.bounds)) return;
    }
    out.push_back(p);
}

void Painter::paint(const std::vector<Placed>& placed, const SDL_Rect* clip, size_t from, size_t to) {
    prepare(placed);
    const SDL_Rect all = clip ? *clip : SDL_Rect{0, 0, out_.w, out_.h};
    std::vector<SDL_Rect> bands;
    cutInBands(all, bands);
    inParallel(long(all.w) * long(all.h), bands.size(), [&](size_t b) { composeRange(placed, bands[b], from, to); });
}

namespace {

// A picture whose every tile's pixels are known, copied pixel for pixel with its tile grid
// on the output's.
bool onTileGrid(const Placed& p) {
    return p.mode == Placed::Exact && p.tiles && p.tiles->w == p.rect.w && p.tiles->h == p.rect.h &&
           ((p.rect.x - p.tiles->phaseX) % kTile + kTile) % kTile == 0 &&
           ((p.rect.y - p.tiles->phaseY) % kTile + kTile) % kTile == 0;
}

int tileOf(int v) { return v >= 0 ? v / kTile : -((-v + kTile - 1) / kTile); }

}  // namespace

bool swappedTiles(const Placed& before, const Placed& after, int outW, int outH, std::vector<SDL_Rect>& out) {
    out.clear();
    if (!onTileGrid(before) || !onTileGrid(after)) return false;
    const SDL_Color &t = before.tint, &u = after.tint;
    if (t.r != u.r || t.g != u.g || t.b != u.b || t.a != u.a) return false;
    SDL_Rect both, in;
    const SDL_Rect all{0, 0, outW, outH};
    SDL_UnionRect(&before.rect, &after.rect, &both);
    if (!SDL_IntersectRect(&both, &all, &in)) return true;
    for (int r = tileOf(in.y); r <= tileOf(in.y + in.h - 1); ++r)
        for (int c = tileOf(in.x); c <= tileOf(in.x + in.w - 1); ++c) {
            if (before.tiles->sigAt(c * kTile - before.rect.x, r * kTile - before.rect.y) ==
                after.tiles->sigAt(c * kTile - after.rect.x, r * kTile - after.rect.y))
                continue;
            const SDL_Rect tile{c * kTile, r * kTile, kTile, kTile};
            SDL_Rect part;
            if (SDL_IntersectRect(&tile, &in, &part)) out.push_back(part);
        }
    return true;
}

void Painter::paintCopy(const std::vector<Placed>& placed, size_t i, const SDL_Rect& clip) {
    // Opaque where it covers: composing it there copies it.
    if (placed[i].mode != Placed::Turned) compose(placed, i, clip);
}

// Layout: one line when it fits the box width; wrapped at the box width when it does not
// and the box is tall enough for two lines; otherwise shrunk to the box width. Aligned
// horizontally as asked and centred vertically in the box. The font is opened at the size
// the text has on the output, so it stays crisp at any window size.
void Painter::placeText(const DrawText& t, std::vector<Placed>& out) {
    // Beyond the cache's bound nothing is drawn: refuse before any measuring.
    if (t.text.empty() || t.text.size() > kMaxTextBytes) return;
    const Matrix& m = t.matrix;
    const double outScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!(outScale > 1e-6)) return;
    int px = fontPx(t.size * outScale);
    TTF_Font* font = text_.font(px, t.bold);
    if (!font) return;
    const double unit = t.size / px;  // local units per texture pixel
    double boxW = t.box.w, boxH = t.box.h;
    int wrap = 0;
    if (boxW >= 1) {
        int widest = text_.widest(t.text, px, t.bold);
        if (widest * unit > boxW && boxH >= 1.8 * TTF_FontLineSkip(font) * unit)
            wrap = raster::ceilPixels(boxW / unit, 1, 1 << 20);
    }
    // Drawn from a copy in its colour, tinted only by its alpha.
    const TextCache::Entry* e = text_.get(t.text, px, t.bold, wrap, t.align, SDL_Color{t.color.r, t.color.g, t.color.b, 255});
    if (!e) return;
    double sc = unit;
    if (boxW >= 1 && e->w * sc > boxW) sc = boxW / e->w;
    double dw = e->w * sc, dh = e->h * sc;
    double x0 = t.box.x, y0 = t.box.y;
    if (boxW >= 1) {
        if (t.align == Align::Center) x0 += (boxW - dw) / 2;
        else if (t.align == Align::Right) x0 += boxW - dw;
    }
    if (boxH >= 1) y0 += (boxH - dh) / 2;

    Point p0 = m.apply(Point{x0, y0}), p1 = m.apply(Point{x0 + dw, y0}), p2 = m.apply(Point{x0 + dw, y0 + dh}),
          p3 = m.apply(Point{x0, y0 + dh});
    // Its copy in its colour is tinted only by its alpha.
    const SDL_Color c{255, 255, 255, t.color.a};
    Placed p;
    p.owner = t.owner;
    p.pixels = e->pixels;
    p.id = e->id;
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        p.tint = c;
        if (std::fabs(p2.x - p0.x - e->w) < 0.05 && std::fabs(p2.y - p0.y - e->h) < 0.05) {
            // One picture pixel per output pixel, on whole pixels: crisp.
            p.mode = Placed::Exact;
            p.rect = SDL_Rect{raster::toPixels(std::round(p0.x), -(1 << 24), 1 << 24),
                              raster::toPixels(std::round(p0.y), -(1 << 24), 1 << 24), e->w, e->h};
            if (!pixelBounds(float(p.rect.x), float(p.rect.y), float(p.rect.x + p.rect.w),
                             float(p.rect.y + p.rect.h), outW_, outH_, p.bounds))
                return;
        } else {
            p.mode = Placed::Scaled;
            p.frect = SDL_FRect{float(p0.x), float(p0.y), float(p2.x - p0.x), float(p2.y - p0.y)};
            if (!pixelBounds(p.frect.x, p.frect.y, p.frect.x + p.frect.w, p.frect.y + p.frect.h, outW_, outH_,
                             p.bounds))
                return;
        }
        out.push_back(p);
        return;
    }
    p.mode = Placed::Turned;
    p.tint = c;
    p.v[0] = SDL_FPoint{float(p0.x), float(p0.y)};
    p.v[1] = SDL_FPoint{float(p1.x), float(p1.y)};
    p.v[2] = SDL_FPoint{float(p2.x), float(p2.y)};
    p.v[3] = SDL_FPoint{float(p3.x), float(p3.y)};
    if (!cornersBounds(p.v, outW_, outH_, p.bounds)) return;
    out.push_back(p);
}

// ---------------------------------------------------------------- Renderer

// Twenty-four full screens of pictures: a level's scenes, props and panels at their output
// size with the shell's (the plays of levels 1 to 9 hold 84 to 167 MB at 1280x800 with no
// bound; going back to a scene is what must find its pictures), within 32 MB..1 GB.
size_t autoCacheBound(int w, int h) {
    return std::clamp<size_t>(size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * 4 * 24, 32u << 20, 1024u << 20);
}

Renderer::Renderer(SDL_Renderer* r) : renderer_(r), painter_(r), cache_(24u << 20), builder_(cache_) {
    initRenderLibraries();
    // The software renderer draws into a surface that keeps its pixels from one present to
    // the next (a GPU's back buffer does not).
    SDL_RendererInfo info;
    retained_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    pixman_region32_init(&damage_);
    pixman_region32_init(&approx_);
    pixman_region32_init(&under_);
    pixman_region32_init(&veiled_);
}

Renderer::~Renderer() {
    listenTo(nullptr);
    releaseFrame();
    pixman_region32_fini(&damage_);
    pixman_region32_fini(&approx_);
    pixman_region32_fini(&under_);
    pixman_region32_fini(&veiled_);
}

void Renderer::releaseFrame() {
    frame_.release();
    if (out_) SDL_DestroyTexture(out_);
    out_ = nullptr;
    frameW_ = frameH_ = 0;
    frameValid_ = false;
    shown_ = false;
}

size_t Renderer::keptPictureBytes() const {
    const size_t one = size_t(frameW_) * size_t(frameH_) * 4;
    return (out_ ? one : 0) + (frame_.drawable() && !inTexture_ ? one : 0);
}

void Renderer::invalidate() {
    valid_ = false;
    shown_ = false;
    frameValid_ = false;
    cleared_ = false;  // nothing of the kept picture is trusted: it is cleared before the repaint
}

void Renderer::deviceReset() {
    // The pictures are in memory: only the output's texture is made again.
    releaseFrame();
    invalidate();
}

size_t Renderer::cacheBytes() const {
    return cache_.bytes() + builder_.glowBytes() + const_cast<Painter&>(painter_).textCache().bytes();
}

Matrix designToOutput(int outW, int outH) {
    return Matrix{double(outW) / kDesignWidth, 0, 0, double(outH) / kDesignHeight, 0, 0};
}

// The kept picture of the output's size and the streaming texture that shows it; false when
// the texture cannot be made (then every draw paints the whole list into a picture of its
// own and shows that).
bool Renderer::ensureFrame(int w, int h) {
    if (frame_.drawable() && frameW_ == w && frameH_ == h) return true;
    releaseFrame();
    // With the software renderer one column wider: the picture sits one pixel in (see show).
    inTexture_ = retained_ && !apart_;
    out_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w + (inTexture_ ? 1 : 0), h);
    if (!out_) return false;
    SDL_SetTextureBlendMode(out_, SDL_BLENDMODE_NONE);
    if (inTexture_) {
        if (!lockFrame()) {
            releaseFrame();
            return false;
        }
        SDL_UnlockTexture(out_);
    } else {
        frame_.pixels = raster::newSurface(w, h);
        if (!frame_.drawable()) {
            releaseFrame();
            return false;
        }
    }
    frameW_ = w;
    frameH_ = h;
    return true;
}

// The software renderer's lock of a streaming texture hands out the texture's own pixels,
// kept from one lock to the next: the frame is composed in them, with no copy of its own.
// The picture sits one pixel in (see show). Other renderers' frames are pictures of their own.
bool Renderer::lockFrame() {
    if (!inTexture_) return frame_.drawable();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out_, nullptr, &pixels, &pitch) != 0 || !pixels) return false;
    uint8_t* at = static_cast<uint8_t*>(pixels) + 4;
    if (!frame_.pixels || frame_.pixels->pixels != at || frame_.pixels->pitch != pitch) {
        frame_.release();
        int w = 0, h = 0;
        SDL_QueryTexture(out_, nullptr, nullptr, &w, &h);
        frame_.pixels = SDL_CreateRGBSurfaceWithFormatFrom(at, w - 1, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    }
    return frame_.drawable();
}

void Renderer::unlockFrame() {
    if (inTexture_) {
        SDL_UnlockTexture(out_);
        return;
    }
    // What was repainted goes into the texture.
    const SDL_Surface* f = frame_.pixels;
    for (const SDL_Rect& r : painted_)
        SDL_UpdateTexture(out_, &r, static_cast<const uint8_t*>(f->pixels) + size_t(r.y) * size_t(f->pitch) + size_t(r.x) * 4,
                          f->pitch);
}

void Renderer::show(const SDL_Rect* r) {
    const SDL_Rect all{0, 0, frameW_, frameH_};
    SDL_Rect in;
    if (!SDL_IntersectRect(r ? r : &all, &all, &in)) return;
    // The software renderer copies rows that start on 16-byte boundaries with stores that
    // bypass the cache, which costs a frame's small rectangles about twice a plain copy; the
    // picture sits one pixel in, so its rows are copied the plain way.
    const SDL_Rect src{in.x + (inTexture_ ? 1 : 0), in.y, in.w, in.h};
    SDL_RenderCopy(renderer_, out_, &src, &in);
}

// ---------------------------------------------------------------- damage

// What the renderer remembers of an object it drew, beyond its boxes.
struct Renderer::Seen : Drawn {
    PixelBox fresh;        // of its pictures in the latest placement
    uint64_t freshAt = 0;  // the placement `fresh` and `now` belong to
    int pictures = 0;      // ... how many it has there
    Placed now;            // its first picture there
    Placed last;           // its one picture when last drawn, when it had one (a frame swap
    bool single = false;   // compares the two tile by tile)
    uint64_t appeared = 0;  // the gather in which it appeared (drawn where nothing of it was)
    uint64_t veiled = 0;    // ... as a veil (its box is not in under_)
};

namespace {
PixelBox boxOf(const SDL_Rect& r) { return PixelBox{r.x, r.y, r.x + r.w, r.y + r.h}; }
}  // namespace

std::unique_ptr<Drawn> Renderer::newRecord() const { return std::make_unique<Seen>(); }

Renderer::Seen& Renderer::seen(DisplayObject& o) { return static_cast<Seen&>(o.drawn(*this)); }

void Renderer::listenTo(Stage* s) {
    if (s == stage_) return;
    if (stage_) {
        stage_->removeDamageSink(this);
        stage_->forgetDrawn(*this);
    }
    stage_ = s;
    valid_ = false;
    if (stage_) stage_->addDamageSink(this);
}

void Renderer::addBox(const PixelBox& b, bool under) {
    if (b.empty()) return;
    pixman_region32_union_rect(&damage_, &damage_, b.x0, b.y0, unsigned(b.x1 - b.x0), unsigned(b.y1 - b.y0));
    if (under) pixman_region32_union_rect(&under_, &under_, b.x0, b.y0, unsigned(b.x1 - b.x0), unsigned(b.y1 - b.y0));
}

namespace {
// A picture large enough that laying it over the kept frame pays for finding where it may:
// a quarter of the output. Pixel exact or a fill, so a part of it composes as all of it does.
bool veilLike(const Placed& p, int outW, int outH) {
    return (p.mode == Placed::Exact || p.mode == Placed::Fill) && long(p.bounds.w) * p.bounds.h * 4 >= long(outW) * outH;
}
}  // namespace

void Renderer::changed(DisplayObject&, Drawn& d, Change c) {
    if (d.changed) {
        // Art changed first, now its place: what it showed is painted over whole.
        if (c == Change::Place && d.artOnly) {
            addBox(d.subtree);
            d.artOnly = false;
        }
        return;
    }
    d.changed = true;
    d.artOnly = c == Change::Art;
    // A change of its own pictures alone waits for the draw: its next frame may differ from
    // this one only in a few tiles.
    if (!d.artOnly) addBox(d.subtree);
}

bool Renderer::enter(DisplayObject& o) {
    Seen& d = seen(o);
    if (force_ == 0 && !d.changed && !d.below) {
        const pixman_box32_t b{d.subtree.x0, d.subtree.y0, d.subtree.x1, d.subtree.y1};
        if (d.subtree.empty() || pixman_region32_contains_rectangle(&damage_, &b) == PIXMAN_REGION_OUT) return false;
    }
    if (d.walked != serial_) walked_.push_back(&o);
    d.walked = serial_;
    const bool moved = d.changed && !d.artOnly;
    forcing_.push_back(moved);
    if (moved) ++force_;
    return true;
}

void Renderer::leave(DisplayObject&) {
    if (forcing_.back()) --force_;
    forcing_.pop_back();
}

PixelBox Renderer::refresh(DisplayObject& o, bool moved) {
    Seen& d = seen(o);
    if (!o.visible() || o.alpha() <= 0) {
        // Nothing of it shows (what it showed was marked when it went); what changes under
        // it waits until it shows again, and then all of it is walked.
        d.own = d.subtree = PixelBox{};
        d.changed = d.artOnly = d.below = d.single = false;
        return {};
    }
    if (d.walked != serial_) return d.subtree;  // not reached: as it was
    const bool placed = d.freshAt == placement_;
    const PixelBox own = placed ? d.fresh : PixelBox{};
    const bool single = placed && d.pictures == 1;
    moved = moved || (d.changed && !d.artOnly);
    // Shown where nothing of it was: the kept frame holds what lies under it.
    if (!own.empty() && d.own.empty()) d.appeared = gathers_;
    if (d.appeared == gathers_ && single && veilLike(d.now, lastW_, lastH_)) {
        if (d.veiled != gathers_) veils_.push_back(&o);
        d.veiled = gathers_;
        addBox(own, false);  // what it showed was nothing
    } else if (moved) {
        addBox(own);  // where it was is marked already
    } else if (d.changed) {
        // Its own pictures changed: one picture for another in the same place repaints the
        // tiles where they differ.
        std::vector<SDL_Rect> tiles;
        if (d.single && single && swappedTiles(d.last, d.now, lastW_, lastH_, tiles)) {
            for (const SDL_Rect& t : tiles) addBox(boxOf(t));
        } else {
            addBox(d.own);
            addBox(own);
        }
    } else if (!(own == d.own)) {  // drawn anew elsewhere (sharpened at rest)
        addBox(d.own);
        addBox(own);
    }
    d.own = own;
    d.single = single;
    if (single) d.last = d.now;
    PixelBox sub = own;
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& ch : c->children()) sub.unite(refresh(*ch, moved));
    d.subtree = sub;
    return sub;
}

void Renderer::gather(DisplayObject& root, int w, int h, bool exact, bool whole) {
    const Matrix toOutput = designToOutput(w, h);
    ++gathers_;
    if (whole) addBox(PixelBox{0, 0, w, h});
    pixman_region32_t before;
    pixman_region32_init(&before);
    for (int round = 0;; ++round) {
        pixman_region32_copy(&before, &damage_);
        ++serial_;
        force_ = whole ? 1 : 0;
        forcing_.clear();
        walked_.clear();
        builder_.build(root, list_, toOutput, w, h, exact, this);
        painter_.place(list_, placed_);
        ++placement_;
        for (const Placed& p : placed_) {
            if (!p.owner) continue;
            Seen& d = seen(*p.owner);
            if (d.freshAt != placement_) {
                d.freshAt = placement_;
                d.fresh = PixelBox{};
                d.pictures = 0;
            }
            d.fresh.unite(boxOf(p.bounds));
            if (d.pictures++ == 0) d.now = p;
        }
        refresh(root, whole);
        // A scaled or turned picture repainted in part could land a pixel apart from its
        // first painting: one the damage cuts is repainted whole.
        for (const Placed& p : placed_) {
            if (p.mode == Placed::Exact || p.mode == Placed::Fill) continue;
            const pixman_box32_t b{p.bounds.x, p.bounds.y, p.bounds.x + p.bounds.w, p.bounds.y + p.bounds.h};
            if (pixman_region32_contains_rectangle(&damage_, &b) == PIXMAN_REGION_PART) addBox(boxOf(p.bounds));
        }
        // What the damage grew to may meet subtrees this walk left: walked again.
        if (whole || pixman_region32_equal(&before, &damage_)) break;
        if (round == 3) {
            whole = true;  // still growing: everything
            addBox(PixelBox{0, 0, w, h});
        }
    }
    pixman_region32_fini(&before);
    for (DisplayObject* o : walked_) {
        Drawn& d = seen(*o);
        d.changed = d.artOnly = d.below = false;
    }
    walked_.clear();
    pixman_region32_intersect_rect(&damage_, &damage_, 0, 0, unsigned(w), unsigned(h));
    if (!whole) findVeil(w, h);
    veils_.clear();
}

void Renderer::findVeil(int w, int h) {
    // One veil alone: a second one's box is not in under_ either, and the kept frame lacks it.
    if (veils_.size() != 1) return;
    long v = -1;
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].owner == veils_.front()) {
            if (v >= 0) return;
            v = long(i);
        }
    if (v < 0 || !veilLike(placed_[size_t(v)], w, h)) return;
    const SDL_Rect& b = placed_[size_t(v)].bounds;
    pixman_region32_intersect_rect(&veiled_, &damage_, b.x, b.y, unsigned(b.w), unsigned(b.h));
    pixman_region32_subtract(&veiled_, &veiled_, &under_);
    // What is above it is in the kept frame too: repainted there, over the veil.
    for (size_t i = size_t(v) + 1; i < placed_.size() && pixman_region32_not_empty(&veiled_); ++i) {
        const SDL_Rect& a = placed_[i].bounds;
        pixman_region32_t above;
        pixman_region32_init_rect(&above, a.x, a.y, unsigned(a.w), unsigned(a.h));
        pixman_region32_subtract(&veiled_, &veiled_, &above);
        pixman_region32_fini(&above);
    }
    if (!pixman_region32_not_empty(&veiled_)) return;
    pixman_region32_subtract(&damage_, &damage_, &veiled_);
    veil_ = v;
}

// ---------------------------------------------------------------- painting

long Renderer::coverOf(const SDL_Rect& r) const {
    for (size_t i = placed_.size(); i-- > 0;) {
        const Placed& p = placed_[i];
        if (!SDL_HasIntersection(&p.bounds, &r)) continue;
        if (p.covers(r)) return long(i);
    }
    return -1;
}

void Renderer::paintRect(const SDL_Rect& r, long cover, long over) {
    if (over >= 0) {
        // The kept pixels here are what lies under it.
        painter_.composeRange(placed_, r, size_t(over), size_t(over) + 1);
        return;
    }
    size_t from = 0;
    if (cover >= 0) {
        // Nothing under this picture shows here.
        painter_.paintCopy(placed_, size_t(cover), r);
        from = size_t(cover) + 1;
    } else {
        painter_.fill(&r, SDL_Color{0, 0, 0, 255});
    }
    painter_.composeRange(placed_, r, from, placed_.size());
}

void Renderer::repaint() {
    repainted_ = 0;
    veiledPixels_ = 0;
    painted_.clear();
    int n = 0;
    struct Band {
        SDL_Rect r;
        long cover, over;
    };
    std::vector<Band> bands;
    std::vector<SDL_Rect> cut;
    auto take = [&](const pixman_region32_t& region, bool veiled) {
        const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region), &n);
        for (int i = 0; i < n; ++i) {
            const SDL_Rect r{boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1};
            if (r.w <= 0 || r.h <= 0) continue;
            repainted_ += long(r.w) * long(r.h);
            if (veiled) veiledPixels_ += long(r.w) * long(r.h);
            painted_.push_back(r);
            const long cover = veiled ? -1 : coverOf(r);
            cutInBands(r, cut);
            for (const SDL_Rect& b : cut) bands.push_back(Band{b, cover, veiled ? veil_ : -1});
        }
    };
    take(damage_, false);
    if (veil_ >= 0) take(veiled_, true);
    painter_.prepare(placed_);  // pixman's views made once for every band
    inParallel(repainted_, bands.size(), [&](size_t i) { paintRect(bands[i].r, bands[i].cover, bands[i].over); });
}

bool Renderer::draw(DisplayObject& root, bool force) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow <= 0 || oh <= 0) return false;
    listenTo(root.stage());
    uint64_t dirty = DisplayObject::dirtyCount();
    bool resized = ow != lastW_ || oh != lastH_;
    bool changed = !valid_ || dirty != lastDirty_ || resized || &root != root_;
    // Nothing moved since the last frame, but some art was drawn from a raster of a nearby
    // scale: draw once more with every resting picture at its exact scale (large ones are
    // painted in the background, and drawn once they are done).
    const bool sharpened = builder_.collectSharpened();
    bool sharpen = !changed && ((pixman_region32_not_empty(&approx_) && !builder_.sharpening()) || sharpened);
    if (!changed && !force && !sharpen) return false;
    SDL_SetRenderTarget(renderer_, nullptr);
    const bool kept = ensureFrame(ow, oh);
    if (changed || sharpen) {
        // Everything is painted when nothing of the kept picture can be trusted, when no
        // stage tells what changes, and when what the caches hold is let go (a level left:
        // what the next screen shows is what stays).
        const bool whole = !kept || !frameValid_ || !valid_ || resized || !stage_ || &root != root_ || release_;
        lastDirty_ = dirty;
        lastW_ = ow;
        lastH_ = oh;
        root_ = &root;
        if (sharpen) {
            pixman_region32_union(&damage_, &damage_, &approx_);
            pixman_region32_union(&under_, &under_, &approx_);
        }
        cache_.setMaxBytes(bound_ ? bound_ : autoCacheBound(ow, oh));
        gather(root, ow, oh, sharpen, whole);
        if (release_) {
            release_ = false;
            cache_.releaseUnused();
            builder_.forgetReleased();
        }
        // What is drawn from a raster of another scale is painted again at rest.
        pixman_region32_subtract(&approx_, &approx_, &damage_);
        for (const Placed& p : placed_)
            if (p.approx)
                pixman_region32_union_rect(&approx_, &approx_, p.bounds.x, p.bounds.y, unsigned(p.bounds.w), unsigned(p.bounds.h));
        ++frames_;
        valid_ = true;
    }
    if (kept && !frameValid_) {
        pixman_region32_union_rect(&damage_, &damage_, 0, 0, unsigned(ow), unsigned(oh));
        veil_ = -1;
    }
    repainted_ = kept ? 0 : long(ow) * long(oh);
    veiledPixels_ = 0;
    painted_.clear();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!kept) {
        SDL_RenderClear(renderer_);  // no memory for the picture: black
        shown_ = false;
    } else {
        const bool any = pixman_region32_not_empty(&damage_) || veil_ >= 0;
        if (out_ && any && !lockFrame()) {  // nothing to paint into
            pixman_region32_clear(&damage_);
            veil_ = -1;
        }
        if (pixman_region32_not_empty(&damage_) || veil_ >= 0) {
            // Only the pixels that changed are painted again, into the kept picture.
            painter_.setTarget(&frame_);
            if (!cleared_) {
                painter_.fill(nullptr, SDL_Color{0, 0, 0, 255});
                cleared_ = true;
            }
            repaint();
            painter_.setTarget(nullptr);
            unlockFrame();
            frameValid_ = true;
        }
        if (shown_ && !force && !resized) {
            // The output still shows the last picture: only what changed is copied.
            for (const SDL_Rect& r : painted_) show(&r);
        } else {
            show(nullptr);
            shown_ = retained_;
        }
    }
    pixman_region32_clear(&damage_);
    pixman_region32_clear(&under_);
    pixman_region32_clear(&veiled_);
    veil_ = -1;
    SDL_RenderPresent(renderer_);
    return true;
}

Point windowToDesign(int wx, int wy, int windowW, int windowH) {
    if (windowW <= 0 || windowH <= 0) return {double(wx), double(wy)};
    return {double(wx) * kDesignWidth / windowW, double(wy) * kDesignHeight / windowH};
}

// ---------------------------------------------------------------- headless

SDL_Surface* renderToSurface(DisplayObject& root, int w, int h) {
    initRenderLibraries();
    w = std::clamp(w, 1, kMaxTextureSide);
    h = std::clamp(h, 1, kMaxTextureSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_Log("render: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    {
        Painter painter(r);
        RasterCache cache(autoCacheBound(w, h));
        DrawListBuilder builder(cache);
        DrawList list;
        builder.build(root, list, designToOutput(w, h), w, h, true);
        Layer onto;
        onto.pixels = s;
        painter.setTarget(&onto);
        painter.fill(nullptr, SDL_Color{0, 0, 0, 255});
        painter.paint(list);
        painter.setTarget(nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    return s;
}

bool renderToPng(DisplayObject& root, const std::string& path, int w, int h) {
    SDL_Surface* s = renderToSurface(root, w, h);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) SDL_Log("render: cannot save %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
