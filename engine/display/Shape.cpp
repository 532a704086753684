/*
 * Builds the art items that art() hands out, and reports edits to them as art changes. Shape turns
 * pen moves into polylines, with the pen state deciding whether a line continues. Text edits a
 * single item made in its constructor, which its other methods index without a check.
 */
#include "engine/display/Shape.h"

namespace engine {

Rect Shape::localContentBounds() const { return DisplayObject::localContentBounds(); }

void Shape::addArt(const ArtItem& item) {
    items_.push_back(item);
    changed(Change::Art);
}

void Shape::lineStyle(double width, Color color) {
    lineWidth_ = width;
    lineColor_ = color;
    // Lifts the pen so that the next segment starts an item with the new style; lines already
    // drawn keep theirs.
    penDown_ = false;
}

void Shape::moveTo(double x, double y) {
    pen_ = {x, y};
    penDown_ = false;
}

void Shape::lineTo(double x, double y) {
    Point to{x, y};
    // With no line style the pen only moves. Otherwise moveTo(0, 0), lineTo(10, 0), lineTo(10, 10)
    // makes one item of three points.
    if (lineWidth_ > 0) {
        // Extend the current polyline when drawing on from its end, else start a new one.
        if (penDown_ && !items_.empty() && items_.back().kind == ArtKind::Line) {
            items_.back().points.push_back(to);
        } else {
            ArtItem it;
            it.kind = ArtKind::Line;
            it.points = {pen_, to};
            it.stroke = lineColor_;
            it.strokeWidth = lineWidth_;
            items_.push_back(std::move(it));
        }
        penDown_ = true;
        changed(Change::Art);
    }
    pen_ = to;
}

void Shape::clear() {
    items_.clear();
    lineWidth_ = 0;
    penDown_ = false;
    pen_ = {};
    changed(Change::Art);
}

Text::Text() {
    ArtItem it;
    it.kind = ArtKind::Text;
    it.w = 100;
    it.h = 30;
    it.fill = Color::rgb(0x000000);
    items_.push_back(it);
}

Rect Text::localContentBounds() const { return items_[0].bounds(); }

void Text::setText(const std::string& t) {
    // Equal text is not reported, so nothing is redrawn for it; setStyle and setBox report every
    // call.
    if (items_[0].text == t) return;
    items_[0].text = t;
    changed(Change::Art);
}

void Text::setStyle(double size, Color color, Align align, bool bold) {
    items_[0].size = size;
    items_[0].fill = color;
    items_[0].align = align;
    items_[0].bold = bold;
    changed(Change::Art);
}

void Text::setBox(double w, double h) {
    items_[0].w = w;
    items_[0].h = h;
    changed(Change::Art);
}

std::optional<std::string> Text::fieldValue(const std::string& key) const {
    // Tested first, so an exposed field named "text" is never reached.
    if (key == "text") return items_[0].text;
    return DisplayObject::fieldValue(key);
}

}  // namespace engine
