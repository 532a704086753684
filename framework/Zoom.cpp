// The in-place zoom of a level without a scene layout (level 10).
#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== in-place zoom

int Level::zoomView() const {
    const std::string label = currentLabel();
    for (size_t v = 0; v < p_.zoom.views.size(); ++v)
        if (p_.zoom.views[v].label == label) return int(v);
    return -1;
}

bool Level::zoomed(int v) const { return v >= 0 && v < int(zoomed_.size()) && zoomed_[size_t(v)]; }

void Level::showZoomHotspots(int v, bool visible) {
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = getChildByName(zv.hotspotPrefix, int(n))) h->setVisible(visible);
}

void Level::enterZoomView(int v) {
    if (v < 0 || v >= int(p_.zoom.views.size())) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    stop();
    // Every entry shows the view at rest, with a background made afresh.
    zoomed_[size_t(v)] = 0;
    if (DisplayObject* bg = part(p_.zoom.background)) {
        sx_ = bg->scaleX();
        sy_ = bg->scaleY();
    }
    if (DisplayObject* l = part(zv.link)) {
        const std::string target = zv.linkTarget;
        l->on(p_.linkEvent, "zoomlink:" + target, [this, target](Event&) { goScene(target); });
        l->buttonMode = true;
        l->setVisible(true);
    }
    callStart();
    wireControls();
    showStop(false);
    if (DisplayObject* b = part(zv.backButton)) {
        b->setVisible(false);
        b->on(p_.linkEvent, this, &Level::zoomBackTap);
        b->buttonMode = true;
    }
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = getChildByName(zv.hotspotPrefix, int(n))) {
            h->mouseEnabled = true;
            h->mouseChildren = true;
            h->buttonMode = true;
            h->setVisible(true);
            h->on(p_.linkEvent, this, &Level::zoomTap);
        }
}

void Level::zoomTap(Event& e) {
    const int v = zoomView();
    if (v < 0 || !e.currentTarget) return;
    zoomIn(v, numberAt(e.currentTarget->name, size_t(p_.zoom.views[size_t(v)].hotspotOffset)));
}

void Level::zoomBackTap(Event&) {
    const int v = zoomView();
    if (v >= 0) zoomOut(v);
}

void Level::zoomIn(int v, int n) {
    if (v < 0 || v != zoomView()) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    if (n < 1 || n >= int(zv.factors.size())) return;
    DisplayObject* bg = part(p_.zoom.background);
    DisplayObject* spot = getChildByName(zv.hotspotPrefix, n);
    if (!bg || !spot) return;
    const double f = zv.factors[size_t(n)];
    zoomNumber_[size_t(v)] = n;
    show(zv.backButton, false);
    showStop(true);
    if (zv.linkHiddenWhileZoomed) show(zv.link, false);
    const engine::Rect r = centerOn(*bg, Point{spot->x(), spot->y()}, f, p_.zoom.areaW, p_.zoom.areaH);
    engine::TweenProps to;
    to.x = r.x;
    to.y = r.y;
    to.width = r.w;
    to.height = r.h;
    engine::Runtime::get().tweens().tween(bg, p_.zoom.inMs, to);
    showZoomHotspots(v, false);
    zoomed_[size_t(v)] = 1;
    // The blocker's delay belongs to the background: a change of view (a new background)
    // leaves nothing of it behind.
    const std::string back = zv.backButton;
    bg->after(p_.zoom.blockMs, [this, back] {
        showStop(false);
        show(back, true);
    });
}

void Level::zoomOut(int v) {
    if (v < 0 || v != zoomView()) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    show(zv.backButton, false);
    DisplayObject* bg = part(p_.zoom.background);
    if (!bg) return;
    engine::Tweens& tw = engine::Runtime::get().tweens();
    tw.cancelAll(bg);  // a zoom-in still under way gives up its width and height
    engine::TweenProps to;
    to.x = 0;
    to.y = 0;
    to.scaleX = sx_;
    to.scaleY = sy_;
    tw.tween(bg, p_.zoom.outMs, to, engine::Ease::QuadOut, [this, v] {
        const ZoomView& view = p_.zoom.views[size_t(v)];
        showZoomHotspots(v, true);
        if (view.linkHiddenWhileZoomed) show(view.link, true);
        zoomed_[size_t(v)] = 0;
    });
}

engine::Rect Level::centerOn(DisplayObject& clip, std::optional<Point> point, double f, double areaW, double areaH) {
    const double x = clip.x(), y = clip.y(), sx = clip.scaleX(), sy = clip.scaleY(), rot = clip.rotation();
    clip.setMatrix(engine::Matrix{});
    engine::Rect r;
    if (!point) {
        r = engine::Rect::make(0, 0, clip.width(), clip.height());
    } else {
        clip.setScaleX(f);
        clip.setScaleY(f);
        clip.setX(areaW / 2 - f * point->x);
        clip.setY(areaH / 2 - f * point->y);
        r = engine::Rect::make(clip.x(), clip.y(), clip.width(), clip.height());
    }
    clip.setRotation(rot);
    clip.setScaleX(sx);
    clip.setScaleY(sy);
    clip.setPos(x, y);
    return r;
}

void Level::interAd() {
    if (shell::Main* m = shell()) m->interAdFun();
}


}  // namespace framework
