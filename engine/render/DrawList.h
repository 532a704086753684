#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A text run to draw: the box and style in the object's local space, and the matrix that
// takes that space to the stage.
struct DrawText {
    std::string text;
    double size = 16;
    bool bold = false;
    Align align = Align::Left;
    Color color;      // alpha already multiplied by the object's alpha
    Rect box;         // local space
    Matrix matrix;    // local -> stage
};

// One step of a frame, in paint order: a run of triangles or one text.
struct DrawBatch {
    enum Kind { Triangles, Text };
    Kind kind = Triangles;
    int first = 0;  // Triangles: first vertex; Text: index into `texts`
    int count = 0;  // Triangles: vertex count (a multiple of 3); Text: 1
};

// Everything one frame draws, in stage (design) coordinates.
struct DrawList {
    std::vector<SDL_Vertex> vertices;  // untextured triangles, three vertices each
    std::vector<DrawText> texts;
    std::vector<DrawBatch> batches;

    void clear() {
        vertices.clear();
        texts.clear();
        batches.clear();
    }
    size_t triangleCount() const { return vertices.size() / 3; }
    void addTriangle(Point a, Point b, Point c, SDL_Color col);
    void addText(DrawText t);
};

// Walks a display tree into a draw list. Keeps the glow halos it built, per object, and
// reuses one while the object's content is unchanged.
class DrawListBuilder {
public:
    void build(DisplayObject& root, DrawList& out);
    size_t glowCacheSize() const { return glowCache_.size(); }
    uint64_t glowBuilds() const { return glowBuilds_; }
    size_t meshCacheSize() const { return meshes_.size(); }
    uint64_t meshBuilds() const { return meshBuilds_; }

private:
    struct GlowEntry {
        std::weak_ptr<DisplayObject> owner;
        uint64_t signature = 0;
        uint64_t lastUsed = 0;
        std::vector<SDL_Vertex> local;  // halo triangles in the object's local space
    };
    // Triangles of one art item in its own space, for one band of scales.
    struct Mesh {
        std::vector<SDL_Vertex> local;
        uint64_t lastUsed = 0;
    };
    void walk(DisplayObject& o, const Matrix& m, double alpha, DrawList& out);
    void emitArt(const ArtItem& item, const Matrix& m, double alpha, DrawList& out);
    void emitGlow(DisplayObject& o, const Matrix& m, double alpha, DrawList& out);

    std::unordered_map<const DisplayObject*, GlowEntry> glowCache_;
    std::unordered_map<uint64_t, Mesh> meshes_;
    DrawList scratch_;
    uint64_t pass_ = 0;
    uint64_t glowBuilds_ = 0;
    uint64_t meshBuilds_ = 0;
};

// Geometry helpers (exposed for tests).
namespace drawing {
// Triangle indices (three per triangle) of a simple polygon, convex or concave, either winding.
std::vector<int> triangulate(const std::vector<Point>& pts);
// Appends one art item, transformed by m, with its colours' alpha times `alpha`. Curves are
// divided and hairlines widened for `scale` stage pixels per unit (< 0: m's own scale).
void addArt(const ArtItem& item, const Matrix& m, double alpha, DrawList& out, double scale = -1);
// Appends a stroke of `width` along the points (closed: back to the first) as quads.
void addStroke(const std::vector<Point>& pts, bool closed, double width, const Matrix& m,
               SDL_Color col, std::vector<SDL_Vertex>& out);
}  // namespace drawing

}  // namespace engine
