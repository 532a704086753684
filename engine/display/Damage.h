#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class DisplayObject;

// Whole output pixels [x0, x1) x [y0, y1); empty when it holds none.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void unite(const PixelBox& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = x0 < o.x0 ? x0 : o.x0;
        y0 = y0 < o.y0 ? y0 : o.y0;
        x1 = x1 > o.x1 ? x1 : o.x1;
        y1 = y1 > o.y1 ? y1 : o.y1;
    }
    bool operator==(const PixelBox& o) const = default;
};

// What changed about an object: where or whether it and its subtree show (its transform,
// alpha, visibility, glow, its place among its siblings), or only its own pictures (its art,
// its frame's art, its text).
enum class Change { Place, Art };

class DamageSink;

// What one sink (a renderer) remembers of an object it drew, kept in the object.
struct Drawn {
    virtual ~Drawn() = default;
    const DamageSink* by = nullptr;
    PixelBox own;      // output pixels its own pictures were last drawn in
    PixelBox subtree;  // ... and those of its whole subtree
    bool changed = false;  // it changed since it was last drawn
    bool artOnly = false;  // ... and only in its own pictures
    bool below = false;    // something in its subtree changed since it was last drawn
    uint64_t walked = 0;   // the sink's draw that last reached it
};

// Told of every change of what an object on the stage shows, once per change; the old boxes
// are the sink's to mark, the new ones it finds when it next draws.
class DamageSink {
public:
    virtual ~DamageSink() = default;
    virtual std::unique_ptr<Drawn> newRecord() const { return std::make_unique<Drawn>(); }
    // `d` is this sink's record of `o`.
    virtual void changed(DisplayObject& o, Drawn& d, Change c) = 0;
    // The stage it listens to is going away.
    virtual void stageGone() = 0;
};

}  // namespace engine
