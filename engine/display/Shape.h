#pragma once
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// Vector art with a line canvas: lineStyle / moveTo / lineTo / clear, plus fixed primitives.
class Shape : public DisplayObject {
public:
    bool interactive() const override { return false; }
    const std::vector<ArtItem>* art() const override { return &items_; }
    Rect localContentBounds() const override;

    void addArt(const ArtItem& item);
    // Graphics-style canvas.
    void lineStyle(double width, Color color);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();  // drops all art and the line style
    bool hasLineStyle() const { return lineWidth_ > 0; }

private:
    std::vector<ArtItem> items_;
    double lineWidth_ = 0;
    Color lineColor_;
    Point pen_;
    bool penDown_ = false;
};

// A text field: its text is rendered again only when it changes.
class Text : public DisplayObject {
public:
    Text();
    bool interactive() const override { return false; }
    const std::vector<ArtItem>* art() const override { return &items_; }
    Rect localContentBounds() const override;

    const std::string& text() const { return items_[0].text; }
    void setText(const std::string& t);
    void setStyle(double size, Color color, Align align, bool bold = false);
    void setBox(double w, double h);
    std::optional<std::string> fieldValue(const std::string& key) const override;

private:
    std::vector<ArtItem> items_;
};

}  // namespace engine
