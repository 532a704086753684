#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <algorithm>
#include <map>

#include "engine/display/Stage.h"

namespace engine {

namespace {

const char* const kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxFontPx = 300;
constexpr size_t kMaxTextBytes = 8192;
constexpr long kMaxTextPixels = 16L << 20;  // 64 MB of RGBA

// Opened fonts by (pixel size, bold); they live for the run.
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
            f = TTF_OpenFont(bold ? kFontBold : kFontRegular, px);
            if (!f && bold) f = TTF_OpenFont(kFontRegular, px);
            if (!f && !warned_) {
                SDL_Log("text: cannot open font %s: %s", kFontRegular, TTF_GetError());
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

Fonts& fonts() {
    static Fonts f;
    return f;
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

SDL_Vertex texVertex(Point p, SDL_Color c, float u, float v) {
    SDL_Vertex out;
    out.position = SDL_FPoint{float(p.x), float(p.y)};
    out.color = c;
    out.tex_coord = SDL_FPoint{u, v};
    return out;
}

}  // namespace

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

TextCache::TextCache(SDL_Renderer* r, size_t maxEntries, size_t maxBytes)
    : renderer_(r), maxEntries_(std::max<size_t>(maxEntries, 1)), maxBytes_(maxBytes) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    for (auto& [key, slot] : map_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

void TextCache::evict() {
    while (!lru_.empty() && (map_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        auto it = map_.find(lru_.back());
        if (it != map_.end()) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            bytes_ -= it->second.bytes;
            map_.erase(it);
        }
        lru_.pop_back();
    }
}

const TextCache::Entry* TextCache::get(const std::string& text, int px, bool bold, int wrapWidth, Align align) {
    if (text.empty() || text.size() > kMaxTextBytes) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" +
           std::to_string(int(align));
    auto it = map_.find(key);
    if (it != map_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.entry.texture ? &it->second.entry : nullptr;
    }

    Slot slot;
    TTF_Font* font = fonts().get(px, bold);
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
        if (s) {
            slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
            if (slot.entry.texture) {
                SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(slot.entry.texture, SDL_ScaleModeLinear);
                slot.entry.w = s->w;
                slot.entry.h = s->h;
                slot.bytes = size_t(s->w) * size_t(s->h) * 4;
            }
            SDL_FreeSurface(s);
        }
    }
    lru_.push_front(key);
    slot.lru = lru_.begin();
    bytes_ += slot.bytes;
    auto [pos, ok] = map_.emplace(std::move(key), slot);
    (void)ok;
    const Entry* result = pos->second.entry.texture ? &pos->second.entry : nullptr;
    // Evicting never drops the entry just made: it is the most recent.
    if (map_.size() > maxEntries_ || bytes_ > maxBytes_) {
        std::string keep = lru_.front();
        evict();
        if (!map_.count(keep)) return nullptr;
    }
    return result;
}

// ---------------------------------------------------------------- Painter

void Painter::paint(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    for (const DrawBatch& b : list.batches) {
        if (b.kind == DrawBatch::Quad) paintQuad(list.quads[size_t(b.index)]);
        else paintText(list.texts[size_t(b.index)]);
    }
}

void Painter::paintQuad(const DrawQuad& q) {
    SDL_SetTextureAlphaMod(q.texture, q.alpha);
    // An opaque picture drawn whole is a plain copy: no blending to pay for.
    SDL_SetTextureBlendMode(q.texture, q.opaque && q.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (q.pixelExact) {
        SDL_Rect dst{raster::toPixels(q.corners[0].x, -(1 << 24), 1 << 24),
                     raster::toPixels(q.corners[0].y, -(1 << 24), 1 << 24), q.w, q.h};
        SDL_RenderCopy(renderer_, q.texture, nullptr, &dst);
    } else if (q.axisAligned) {
        SDL_FRect dst{q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
        SDL_RenderCopyF(renderer_, q.texture, nullptr, &dst);
    } else {
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = q.corners[i];
            v[i].color = SDL_Color{255, 255, 255, q.alpha};
            v[i].tex_coord = SDL_FPoint{uv[i][0], uv[i][1]};
        }
        paintGeometry(q.texture, v, 0);
    }
}

// The software renderer's textured triangle filler crashes on large triangles (a quad of
// about 900 pixels turned 30 degrees): quads are cut in four until their parts are at most
// 512 pixels across, and parts off the output are dropped.
void Painter::paintGeometry(SDL_Texture* tex, const SDL_Vertex* v, int depth) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    if (maxX < 0 || maxY < 0 || minX > outW_ || minY > outH_) return;
    if (depth < 12 && (maxX - minX > 512 || maxY - minY > 512)) {
        auto mid = [](const SDL_Vertex& a, const SDL_Vertex& b) {
            SDL_Vertex m = a;
            m.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
            m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
            return m;
        };
        SDL_Vertex top = mid(v[0], v[1]), right = mid(v[1], v[2]), bottom = mid(v[2], v[3]), left = mid(v[3], v[0]);
        SDL_Vertex centre = mid(top, bottom);
        const SDL_Vertex parts[4][4] = {{v[0], top, centre, left},
                                        {top, v[1], right, centre},
                                        {centre, right, v[2], bottom},
                                        {left, centre, bottom, v[3]}};
        for (const auto& part : parts) paintGeometry(tex, part, depth + 1);
        return;
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

// Layout: one line when it fits the box width; wrapped at the box width when it does not
// and the box is tall enough for two lines; otherwise shrunk to the box width. Aligned
// horizontally as asked and centred vertically in the box. The font is opened at the size
// the text has on the output, so it stays crisp at any window size.
void Painter::paintText(const DrawText& t) {
    // Beyond the cache's bound nothing is drawn: refuse before any measuring.
    if (t.text.empty() || t.text.size() > kMaxTextBytes) return;
    const Matrix& m = t.matrix;
    const double outScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!(outScale > 1e-6)) return;
    int px = fontPx(t.size * outScale);
    TTF_Font* font = fonts().get(px, t.bold);
    if (!font) return;
    const double unit = t.size / px;  // local units per texture pixel
    double boxW = t.box.w, boxH = t.box.h;
    int wrap = 0;
    if (boxW >= 1) {
        ++measures_;
        int widest = widestLine(font, t.text);
        if (widest * unit > boxW && boxH >= 1.8 * TTF_FontLineSkip(font) * unit)
            wrap = raster::ceilPixels(boxW / unit, 1, 1 << 20);
    }
    const TextCache::Entry* e = text_.get(t.text, px, t.bold, wrap, t.align);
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
    SDL_Color c{t.color.r, t.color.g, t.color.b, t.color.a};
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(e->texture, c.a);
        if (std::fabs(p2.x - p0.x - e->w) < 0.05 && std::fabs(p2.y - p0.y - e->h) < 0.05) {
            // One texture pixel per output pixel, on whole pixels: crisp.
            SDL_Rect dst{raster::toPixels(std::round(p0.x), -(1 << 24), 1 << 24),
                         raster::toPixels(std::round(p0.y), -(1 << 24), 1 << 24), e->w, e->h};
            SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
        } else {
            SDL_FRect dst{float(p0.x), float(p0.y), float(p2.x - p0.x), float(p2.y - p0.y)};
            SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
        }
        return;
    }
    SDL_SetTextureColorMod(e->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e->texture, 255);
    SDL_Vertex v[4] = {texVertex(p0, c, 0, 0), texVertex(p1, c, 1, 0), texVertex(p2, c, 1, 1),
                       texVertex(p3, c, 0, 1)};
    paintGeometry(e->texture, v, 0);
}

// ---------------------------------------------------------------- Renderer

namespace {

// The caches' bound for an output: eight full screens of pictures, within 24..256 MB.
size_t autoBound(int w, int h) {
    return std::clamp<size_t>(size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * 4 * 8, 24u << 20, 256u << 20);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r) : renderer_(r), painter_(r), cache_(r, 24u << 20), builder_(cache_) {
    initRenderLibraries();
}

Renderer::~Renderer() = default;

void Renderer::deviceReset() {
    builder_.clearGlows();
    cache_.clear();
    painter_.textCache().clear();
    list_.clear();
    valid_ = false;
}

size_t Renderer::cacheBytes() const {
    return cache_.bytes() + builder_.glowBytes() + const_cast<Painter&>(painter_).textCache().bytes();
}

Matrix designToOutput(int outW, int outH) {
    return Matrix{double(outW) / kDesignWidth, 0, 0, double(outH) / kDesignHeight, 0, 0};
}

bool Renderer::draw(DisplayObject& root, bool force) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow <= 0 || oh <= 0) return false;
    uint64_t dirty = DisplayObject::dirtyCount();
    bool resized = ow != lastW_ || oh != lastH_;
    bool changed = !valid_ || dirty != lastDirty_ || resized;
    // Nothing moved since the last frame, but some art was drawn from a raster of a nearby
    // scale: draw once more with every resting picture at its exact scale.
    bool sharpen = !changed && builder_.wantsExact();
    if (!changed && !force && !sharpen) return false;
    if (changed || sharpen) {
        lastDirty_ = dirty;
        lastW_ = ow;
        lastH_ = oh;
        cache_.setMaxBytes(bound_ ? bound_ : autoBound(ow, oh));
        builder_.build(root, list_, designToOutput(ow, oh), ow, oh, sharpen);
        ++frames_;
        valid_ = true;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_.paint(list_);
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
        RasterCache cache(r, autoBound(w, h));
        DrawListBuilder builder(cache);
        DrawList list;
        builder.build(root, list, designToOutput(w, h), w, h, true);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        painter.paint(list);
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
