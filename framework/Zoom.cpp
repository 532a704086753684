// The in-place zoom of a level without a scene layout (level 10).
#include "framework/Zoom.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/LevelParts.h"

namespace framework {

// Both lists get their full size here, one entry per view, and aren't resized later; exposeFields
// hands out addresses into `number_` that rely on this. The spec is held by reference and must
// outlive this object.
Zoom::Zoom(Level& level, const ZoomSpec& spec, engine::EventType event)
    : level_(level), spec_(spec), event_(event), number_(spec.views.size(), 0), zoomed_(spec.views.size(), 0) {}

void Zoom::exposeFields() {
    if (spec_.views.empty()) return;
    level_.exposeField("sx", &sx_);
    level_.exposeField("sy", &sy_);
    for (size_t v = 0; v < spec_.views.size(); ++v)
        if (!spec_.views[v].numberField.empty()) level_.exposeField(spec_.views[v].numberField, &number_[v]);
}

// Call this while the background is at rest: zooming out returns to whatever scale is stored here.
// Without a background the earlier values stay.
void Zoom::takeRestScale() {
    if (spec_.views.empty()) return;
    if (DisplayObject* bg = level_.part(spec_.background)) {
        sx_ = bg->scaleX();
        sy_ = bg->scaleY();
    }
}

// The view is worked out from the level's label at each call rather than stored, so it can't fall
// behind a scene change.
int Zoom::view() const {
    const std::string label = level_.currentLabel();
    for (size_t v = 0; v < spec_.views.size(); ++v)
        if (spec_.views[v].label == label) return int(v);
    return -1;
}

// An index out of range, such as the -1 that `view` gives, reads as not zoomed.
bool Zoom::zoomed(int v) const { return v >= 0 && v < int(zoomed_.size()) && zoomed_[size_t(v)]; }

void Zoom::showHotspots(int v, bool visible) {
    const ZoomView& zv = spec_.views[size_t(v)];
    // Entry 0 of `factors` is unused, so that hotspot n has factor n: a list of three entries
    // means hotspots 1 and 2.
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = level_.getChildByName(zv.hotspotPrefix, int(n))) h->setVisible(visible);
}

void Zoom::enterView(int v) {
    if (v < 0 || v >= int(spec_.views.size())) return;
    const ZoomView& zv = spec_.views[size_t(v)];
    level_.stop();
    // Every entry shows the view at rest, with a background made afresh.
    zoomed_[size_t(v)] = 0;
    // The scale must be read before any zoom starts on this background, as it is the one `out`
    // restores.
    if (DisplayObject* bg = level_.part(spec_.background)) {
        sx_ = bg->scaleX();
        sy_ = bg->scaleY();
    }
    if (DisplayObject* l = level_.part(zv.link)) {
        const std::string target = zv.linkTarget;
        l->on(event_, "zoomlink:" + target, [this, target](Event&) { level_.goScene(target); });
        l->buttonMode = true;
        l->setVisible(true);
    }
    level_.callStart();
    level_.wireControls();
    level_.showStop(false);
    if (DisplayObject* b = level_.part(zv.backButton)) {
        // The back button stays hidden until a zoom-in's blocking delay has passed; `in` shows it
        // then.
        b->setVisible(false);
        b->on(event_, this, &Zoom::backTap);
        b->buttonMode = true;
    }
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = level_.getChildByName(zv.hotspotPrefix, int(n))) {
            h->mouseEnabled = true;
            h->mouseChildren = true;
            h->buttonMode = true;
            h->setVisible(true);
            h->on(event_, this, &Zoom::tap);
        }
}

void Zoom::tap(Event& e) {
    const int v = view();
    if (v < 0 || !e.currentTarget) return;
    in(v, numberAt(e.currentTarget->name, size_t(spec_.views[size_t(v)].hotspotOffset)));
}

void Zoom::backTap(Event&) {
    const int v = view();
    if (v >= 0) out(v);
}

void Zoom::in(int v, int n) {
    // A call for a view that is no longer shown is refused, because the background and hotspots
    // found below belong to the current one.
    if (v < 0 || v != view()) return;
    const ZoomView& zv = spec_.views[size_t(v)];
    // Number 0 and numbers past the table end here, before anything on the stage has changed.
    if (n < 1 || n >= int(zv.factors.size())) return;
    DisplayObject* bg = level_.part(spec_.background);
    DisplayObject* spot = level_.getChildByName(zv.hotspotPrefix, n);
    if (!bg || !spot) return;
    const double f = zv.factors[size_t(n)];
    number_[size_t(v)] = n;
    level_.show(zv.backButton, false);
    // stop_mc stays up for `blockMs`, while the tween lasts `inMs`; the two times are set
    // separately in the spec.
    level_.showStop(true);
    if (zv.linkHiddenWhileZoomed) level_.show(zv.link, false);
    // This just measures. The background gets its old place and scale back, so the tween below
    // starts from what the player sees.
    const engine::Rect r = centerOn(*bg, Point{spot->x(), spot->y()}, f, spec_.areaW, spec_.areaH);
    engine::TweenProps to;
    to.x = r.x;
    to.y = r.y;
    to.width = r.w;
    to.height = r.h;
    engine::Runtime::get().tweens().tween(bg, spec_.inMs, to);
    showHotspots(v, false);
    zoomed_[size_t(v)] = 1;
    // The blocker's delay belongs to the background: a change of view (a new background)
    // leaves nothing of it behind.
    const std::string back = zv.backButton;
    // The button's name is captured by value, as the handler runs long after this call has
    // returned.
    bg->after(spec_.blockMs, [this, back] {
        level_.showStop(false);
        level_.show(back, true);
    });
}

void Zoom::out(int v) {
    if (v < 0 || v != view()) return;
    const ZoomView& zv = spec_.views[size_t(v)];
    level_.show(zv.backButton, false);
    DisplayObject* bg = level_.part(spec_.background);
    if (!bg) return;
    engine::Tweens& tw = engine::Runtime::get().tweens();
    tw.cancelAll(bg);  // a zoom-in still under way gives up its width and height
    engine::TweenProps to;
    // Rest means position 0, 0 at the stored scale; the position isn't recorded on entry, so a
    // background that rests elsewhere would end up shifted.
    to.x = 0;
    to.y = 0;
    to.scaleX = sx_;
    to.scaleY = sy_;
    // Hotspots return when the tween has ended, so a new zoom-in can't be tapped while the
    // background is moving. Until then `zoomed` still answers true.
    tw.tween(bg, spec_.outMs, to, engine::Ease::QuadOut, [this, v] {
        const ZoomView& view = spec_.views[size_t(v)];
        showHotspots(v, true);
        if (view.linkHiddenWhileZoomed) level_.show(view.link, true);
        zoomed_[size_t(v)] = 0;
    });
}

engine::Rect Zoom::centerOn(DisplayObject& clip, std::optional<Point> point, double f, double areaW, double areaH) {
    const double x = clip.x(), y = clip.y(), sx = clip.scaleX(), sy = clip.scaleY(), rot = clip.rotation();
    // Starting from the identity matrix takes rotation and old scale out of the measured width and
    // height.
    clip.setMatrix(engine::Matrix{});
    engine::Rect r;
    if (!point) {
        r = engine::Rect::make(0, 0, clip.width(), clip.height());
    } else {
        clip.setScaleX(f);
        clip.setScaleY(f);
        // The point lands at x + f * point.x, which must equal half the area. For an area 800
        // wide, a point at 300 and f = 2, x is 400 - 600 = -200, and -200 + 2 * 300 gives 400, the
        // centre.
        clip.setX(areaW / 2 - f * point->x);
        clip.setY(areaH / 2 - f * point->y);
        r = engine::Rect::make(clip.x(), clip.y(), clip.width(), clip.height());
    }
    // The values saved at the top go back in before returning, so a caller may measure a clip that
    // is on show.
    clip.setRotation(rot);
    clip.setScaleX(sx);
    clip.setScaleY(sy);
    clip.setPos(x, y);
    return r;
}

}  // namespace framework
