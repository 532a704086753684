#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Shape.h"

// A shape of one filled box. A plain rectangle (ArtKind::Rect) on whole output pixels is
// drawn as a fill, with no raster; a rounded box of radius 0 (ArtKind::RoundRect) looks the
// same but is drawn from its raster.
inline std::shared_ptr<engine::Shape> rectShape(double x, double y, double w, double h, uint32_t rgb,
                                                engine::ArtKind kind = engine::ArtKind::Rect) {
    auto s = std::make_shared<engine::Shape>();
    engine::ArtItem it;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.fill = engine::Color::rgb(rgb);
    s->addArt(it);
    return s;
}

// A shape of one filled ellipse in the box (x, y, w, h), outlined when strokeWidth > 0, drawn
// from its raster.
inline std::shared_ptr<engine::Shape> ellipseShape(double x, double y, double w, double h, engine::Color fill,
                                                   engine::Color stroke = {}, double strokeWidth = 0) {
    auto s = std::make_shared<engine::Shape>();
    engine::ArtItem it;
    it.kind = engine::ArtKind::Ellipse;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.fill = fill;
    if (strokeWidth > 0) {
        it.stroke = stroke;
        it.strokeWidth = strokeWidth;
    }
    s->addArt(it);
    return s;
}
