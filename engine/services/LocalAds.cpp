#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/services/Real.h"

namespace engine {
namespace {

ArtItem box(ArtKind kind, double x, double y, double w, double h, Color fill, double radius = 0) {
    ArtItem a;
    a.kind = kind;
    a.x = x, a.y = y, a.w = w, a.h = h;
    a.radius = radius;
    a.fill = fill;
    return a;
}

std::shared_ptr<Text> caption(const std::string& s, double x, double y, double w, double h, double size) {
    auto t = std::make_shared<Text>();
    t->setStyle(size, Color::rgb(0xFFFFFF), Align::Center, true);
    t->setBox(w, h);
    t->setPos(x, y);
    t->setText(s);
    return t;
}

int slot(AdKind k) { return int(k); }

}  // namespace

void LocalAds::configure(const std::string& b, const std::string& i, const std::string& v) {
    ids_[0] = b, ids_[1] = i, ids_[2] = v;
}

bool LocalAds::isReady(AdKind k) const {
    return k == AdKind::Banner || slots_[slot(k)].ready;
}

void LocalAds::request(AdKind k) {
    Slot& s = slots_[slot(k)];
    if (k == AdKind::Banner || s.ready || s.loading) return;
    s.loading = true;
    s.readyAt = polled_ ? now_ + kLoadMs : -1;
}

void LocalAds::poll(double nowMs) {
    now_ = nowMs;
    polled_ = true;
    for (Slot& s : slots_) {
        if (!s.loading) continue;
        if (s.readyAt < 0) s.readyAt = nowMs + kLoadMs;
        if (nowMs >= s.readyAt) s.loading = false, s.ready = true;
    }
    // Adverts stay above whatever the game adds later.
    if (!Runtime::exists()) return;
    Stage& stage = Runtime::get().stage();
    for (auto* w : {&banner_, &overlay_}) {
        auto o = w->lock();
        if (o && o->parent() == &stage && stage.getChildIndex(o.get()) != stage.numChildren() - 1)
            stage.setChildIndex(o.get(), stage.numChildren() - 1);
    }
}

DisplayObject* LocalAds::overlay() const {
    auto o = overlay_.lock();
    return o && o->onStage() ? o.get() : nullptr;
}

DisplayObject* LocalAds::banner() const {
    auto o = banner_.lock();
    return o && o->onStage() ? o.get() : nullptr;
}

void LocalAds::showBanner() {
    if (!Runtime::exists() || banner()) return;
    constexpr double w = 728, h = 90;
    auto strip = std::make_shared<Container>();
    strip->name = "banner";
    strip->setPos((kDesignWidth - w) / 2, kDesignHeight - h);
    auto bg = std::make_shared<Shape>();
    bg->addArt(box(ArtKind::Rect, 0, 0, w, h, Color::rgb(0x2B4A6F)));
    strip->addChild(bg);
    strip->addChild(caption("Advertisement", 0, 28, w, 34, 24));
    strip->mouseEnabled = false;  // never in the way of a tap on the game
    strip->mouseChildren = false;
    Runtime::get().stage().addChild(strip);
    banner_ = strip;
}

void LocalAds::show(AdKind k) {
    if (k == AdKind::Banner) return showBanner();
    Slot& s = slots_[slot(k)];
    if (!s.ready) return;
    s.ready = false;
    if (!Runtime::exists()) return;
    Stage& stage = Runtime::get().stage();
    if (auto* old = overlay()) stage.removeChild(old);

    auto ad = std::make_shared<Container>();
    ad->name = "advert";
    auto art = std::make_shared<Shape>();  // the dimmed screen catches every tap below the advert
    art->addArt(box(ArtKind::Rect, 0, 0, kDesignWidth, kDesignHeight, Color::rgb(0x000000, 180)));
    art->addArt(box(ArtKind::RoundRect, 240, 140, 800, 520, Color::rgb(0x3A6EA5), 24));
    ad->addChild(art);
    ad->addChild(caption(k == AdKind::Video ? "Video advert" : "Advertisement", 240, 360, 800, 60, 44));

    auto close = std::make_shared<Container>();
    close->name = "close";
    close->setPos(980, 160);
    close->buttonMode = true;
    auto cross = std::make_shared<Shape>();
    cross->addArt(box(ArtKind::Ellipse, 0, 0, 44, 44, Color::rgb(0x202020)));
    ArtItem line;
    line.kind = ArtKind::Line;
    line.stroke = Color::rgb(0xFFFFFF);
    line.strokeWidth = 4;
    line.points = {{13, 13}, {31, 31}};
    cross->addArt(line);
    line.points = {{31, 13}, {13, 31}};
    cross->addArt(line);
    close->addChild(cross);
    std::weak_ptr<DisplayObject> weak = ad;
    close->on(EventType::Click, "closeAdvert", [weak](Event&) {
        auto a = weak.lock();
        if (a && a->parent()) a->parent()->removeChild(a.get());
    });
    ad->addChild(close);
    stage.addChild(ad);
    overlay_ = ad;
}

}  // namespace engine
