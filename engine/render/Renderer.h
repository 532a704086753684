#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/display/DisplayObject.h"
#include "engine/render/DrawList.h"

namespace engine {

// Text rendered to textures, at most once per (text, size, bold, layout width, alignment).
// Glyphs are rendered white and tinted when drawn, so a colour or alpha change costs nothing.
// Least recently used entries are evicted beyond the bounds.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* r, size_t maxEntries = 256, size_t maxBytes = 64u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // The texture of a text laid out at most `wrapWidth` pixels wide (0: one line per
    // newline). Null when the text cannot be rendered (no font, empty text).
    const Entry* get(const std::string& text, int px, bool bold, int wrapWidth, Align align);
    size_t size() const { return map_.size(); }
    uint64_t renders() const { return renders_; }
    void clear();

private:
    struct Slot {
        Entry entry;
        size_t bytes = 0;
        std::list<std::string>::iterator lru;
    };
    void evict();
    SDL_Renderer* renderer_;
    size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::list<std::string> lru_;  // most recent first
    std::unordered_map<std::string, Slot> map_;
    uint64_t renders_ = 0;
};

// Paints draw lists through one SDL renderer (triangles with SDL_RenderGeometry, text
// through the text cache) into its current target.
class Painter {
public:
    explicit Painter(SDL_Renderer* r) : renderer_(r), text_(r) {}
    void paint(const DrawList& list);
    TextCache& textCache() { return text_; }

private:
    void paintText(const DrawText& t);
    SDL_Renderer* renderer_;
    TextCache text_;
};

// The window's renderer: draws the tree into a design-size target texture, then stretches
// that over the whole window (aspect not kept). Nothing is drawn when nothing changed.
// Destroy it before the SDL_Renderer it draws with.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* r);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws and presents when the tree changed since the last draw (DisplayObject::dirtyCount),
    // or when forced (window exposed or resized). Returns whether it presented.
    bool draw(DisplayObject& root, bool force = false);
    // The next draw rebuilds the picture (e.g. after SDL_RENDER_TARGETS_RESET).
    void invalidate() { valid_ = false; }
    // Every texture was lost (SDL_RENDER_DEVICE_RESET): make them again.
    void deviceReset();
    // Saves the design-size picture last drawn as a PNG.
    bool saveDesignPng(const std::string& path);

    uint64_t framesDrawn() const { return frames_; }
    const DrawList& lastList() const { return list_; }
    Painter& painter() { return painter_; }

private:
    bool ensureTarget();
    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    Painter painter_;
    DrawListBuilder builder_;
    DrawList list_;
    uint64_t lastDirty_ = 0;
    bool valid_ = false;
    uint64_t frames_ = 0;
};

// Window pixel -> design coordinates, for a design picture stretched over the whole window.
Point windowToDesign(int wx, int wy, int windowW, int windowH);

// Headless drawing on a software renderer (no video driver needed).
// A new design-size RGBA surface with the tree drawn on black; free it with SDL_FreeSurface.
// Null on failure.
SDL_Surface* renderToSurface(DisplayObject& root);
bool renderToPng(DisplayObject& root, const std::string& path);

// TTF_Init / IMG_Init once; false when the font library cannot start.
bool initRenderLibraries();

}  // namespace engine
