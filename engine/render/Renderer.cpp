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
    for (const DrawBatch& b : list.batches) {
        if (b.kind == DrawBatch::Triangles) {
            if (b.count >= 3)
                SDL_RenderGeometry(renderer_, nullptr, list.vertices.data() + b.first, b.count, nullptr, 0);
        } else {
            paintText(list.texts[size_t(b.first)]);
        }
    }
}

// Layout: one line when it fits the box width; wrapped at the box width when it does not
// and the box is tall enough for two lines; otherwise shrunk to the box width. Aligned
// horizontally as asked and centred vertically in the box.
void Painter::paintText(const DrawText& t) {
    int px = fontPx(t.size);
    TTF_Font* font = fonts().get(px, t.bold);
    if (!font) return;
    double boxW = t.box.w, boxH = t.box.h;
    int wrap = 0;
    if (boxW >= 1) {
        int widest = widestLine(font, t.text);
        if (widest > boxW && boxH >= 1.8 * TTF_FontLineSkip(font)) wrap = int(std::ceil(boxW));
    }
    const TextCache::Entry* e = text_.get(t.text, px, t.bold, wrap, t.align);
    if (!e) return;
    double sc = px > 0 ? t.size / px : 1;
    if (boxW >= 1 && e->w * sc > boxW) sc = boxW / e->w;
    double dw = e->w * sc, dh = e->h * sc;
    double x0 = t.box.x, y0 = t.box.y;
    if (boxW >= 1) {
        if (t.align == Align::Center) x0 += (boxW - dw) / 2;
        else if (t.align == Align::Right) x0 += boxW - dw;
    }
    if (boxH >= 1) y0 += (boxH - dh) / 2;

    const Matrix& m = t.matrix;
    Point p0 = m.apply(Point{x0, y0}), p1 = m.apply(Point{x0 + dw, y0}), p2 = m.apply(Point{x0 + dw, y0 + dh}),
          p3 = m.apply(Point{x0, y0 + dh});
    if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && sc == 1) {
        // Unscaled text lands on whole pixels, so it stays crisp.
        double rx = std::round(p0.x) - p0.x, ry = std::round(p0.y) - p0.y;
        for (Point* p : {&p0, &p1, &p2, &p3}) {
            p->x += rx;
            p->y += ry;
        }
    }
    SDL_Color c{t.color.r, t.color.g, t.color.b, t.color.a};
    SDL_Vertex v[4] = {texVertex(p0, c, 0, 0), texVertex(p1, c, 1, 0), texVertex(p2, c, 1, 1),
                       texVertex(p3, c, 0, 1)};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, e->texture, v, 4, idx, 6);
}

// ---------------------------------------------------------------- Renderer

Renderer::Renderer(SDL_Renderer* r) : renderer_(r), painter_(r) { initRenderLibraries(); }

Renderer::~Renderer() {
    if (target_) SDL_DestroyTexture(target_);
}

void Renderer::deviceReset() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    painter_.textCache().clear();
    valid_ = false;
}

bool Renderer::ensureTarget() {
    if (target_) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kDesignWidth,
                                kDesignHeight);
    if (!target_) {
        SDL_Log("render: no target texture (%s); drawing straight to the window", SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    return true;
}

bool Renderer::draw(DisplayObject& root, bool force) {
    uint64_t dirty = DisplayObject::dirtyCount();
    bool changed = !valid_ || dirty != lastDirty_;
    if (!changed && !force) return false;
    bool haveTarget = ensureTarget();
    if (changed) {
        lastDirty_ = dirty;
        builder_.build(root, list_);
        ++frames_;
    }
    if (haveTarget) {
        if (changed) {
            SDL_SetRenderTarget(renderer_, target_);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            painter_.paint(list_);
            valid_ = true;
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    } else {
        // No render targets: paint the list scaled to the output each time.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetScale(renderer_, float(ow) / kDesignWidth, float(oh) / kDesignHeight);
        painter_.paint(list_);
        SDL_RenderSetScale(renderer_, 1, 1);
        valid_ = true;
    }
    SDL_RenderPresent(renderer_);
    return true;
}

bool Renderer::saveDesignPng(const std::string& path) {
    if (!target_ || !valid_) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_Texture* old = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(renderer_, old);
    if (ok) ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Point windowToDesign(int wx, int wy, int windowW, int windowH) {
    if (windowW <= 0 || windowH <= 0) return {double(wx), double(wy)};
    return {double(wx) * kDesignWidth / windowW, double(wy) * kDesignHeight / windowH};
}

// ---------------------------------------------------------------- headless

SDL_Surface* renderToSurface(DisplayObject& root) {
    initRenderLibraries();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_Log("render: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    {
        Painter painter(r);
        DrawListBuilder builder;
        DrawList list;
        builder.build(root, list);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        painter.paint(list);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    return s;
}

bool renderToPng(DisplayObject& root, const std::string& path) {
    SDL_Surface* s = renderToSurface(root);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) SDL_Log("render: cannot save %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
