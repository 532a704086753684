#pragma once
// The in-place zoom of a level without a scene layout (level 10), an object its level owns,
// made from the row's ZoomSpec: two views, each a frame holding a large background; a tap on
// one of a view's hotspots zooms the background in on it, the view's back button zooms out.
#include <optional>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Geometry.h"
#include "framework/Params.h"

namespace engine {
class DisplayObject;
}

namespace framework {

class Level;

class Zoom {
public:
    Zoom(Level& level, const ZoomSpec& spec, engine::EventType event);

    // The view's entry script (spec.views[v]): stop, wire the view link, the start function
    // after 0 ms, the page arrows, stop_mc and the back button hidden (the back button wired to
    // the zoom-out), the zoom hotspots made tappable and wired to the zoom-in.
    void enterView(int v);
    void tap(engine::Event& e);      // a zoom hotspot of the view shown
    void backTap(engine::Event& e);  // the view's back button
    void in(int v, int n);
    void out(int v);
    bool zoomed(int v) const;        // from the zoom-in's start to the zoom-out's end
    int view() const;                // the view shown (index), -1 when none
    engine::Point restScale() const { return {sx_, sy_}; }
    void takeRestScale();            // the background's scale now is its rest (every start)
    void exposeFields();             // sx, sy and each view's number field, on the level

    // The centring computation: where `clip` must stand (x, y) and how large it is (w, h) to
    // show `point` of its drawing at the centre of the area at scale f; without a point, its
    // identity place and size. The clip shows no change afterwards.
    static engine::Rect centerOn(engine::DisplayObject& clip, std::optional<engine::Point> point, double f = 1,
                                 double areaW = kZoomAreaW, double areaH = kZoomAreaH);

private:
    void showHotspots(int v, bool visible);

    Level& level_;
    const ZoomSpec& spec_;
    engine::EventType event_;
    double sx_ = 1, sy_ = 1;       // rest scale of the background
    std::vector<int> number_;      // per view: the last zoom hotspot tapped (pzhbg1, pchbg1)
    std::vector<char> zoomed_;
};

}  // namespace framework
