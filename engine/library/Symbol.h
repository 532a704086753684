#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/Art.h"

namespace engine {

// A dynamic text field placed on a timeline.
struct TextSpec {
    std::string text;
    double size = 20;
    Color color = Color::rgb(0x000000);
    double w = 100, h = 30;
    Align align = Align::Left;
    bool bold = false;
};

// Art shown on frames from..to (1-based, inclusive).
struct FrameArt {
    int from = 1, to = 1;
    ArtItem item;
};

// A child instance placed on frames from..to.
struct Placement {
    std::string name;     // instance name (may be empty)
    std::string symbol;   // symbol name; empty when `text` is set
    std::optional<TextSpec> text;
    int from = 1, to = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool buttonMode = false;
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;
};

struct Symbol {
    std::string name;
    std::string className;            // linked C++ class, or empty
    int frames = 1;
    std::map<std::string, int> labels;  // label -> frame
    std::vector<FrameArt> art;
    std::vector<Placement> children;  // in depth order, first is lowest
    std::set<int> stops;              // a playing timeline stops on entering these frames
    bool autoplay = false;            // timeline plays from frame 1 when made

    // The label of the frame, or of the nearest labelled frame before it ("" when none).
    std::string labelAt(int frame) const;
    // Exact label of the frame, "" when the frame has none.
    std::string exactLabel(int frame) const;
};

using SymbolPtr = std::shared_ptr<const Symbol>;

}  // namespace engine
