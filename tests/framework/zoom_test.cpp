// Level 10's in-place zoom: two views, each a frame holding a large background that its zoom
// hotspots tween so the tapped point comes to the centre of the area.
#include "tests/framework/FrameworkFixture.h"
#include "levels/Rows.h"

using framework::Level;
using framework::Params;
using fwtest::json;
using fwtest::place;
using fwtest::rect;

namespace {

class ZoomTest : public fwtest::FrameworkTest {
protected:
    // Frame 1 (no script) plays into view 1 ("bg1", a background drawn at scale 0.5) and view 2
    // ("s1", at scale 1). Hotspots are points of the backgrounds' drawings.
    void buildViews() {
        json syms = json::array();
        syms.push_back({{"name", "zbox"}, {"art", json::array({rect(40, 40, "#888888")})}});
        syms.push_back({{"name", "zbgA"}, {"art", json::array({rect(2294, 1318, "#335533")})}});
        syms.push_back({{"name", "zbgB"}, {"art", json::array({rect(1147, 659, "#553333")})}});
        json level{{"name", "zlevel"}, {"class", "fwtest_level"}, {"frames", 3}, {"autoplay", true},
                   {"labels", {{"bg1", 2}, {"s1", 3}}}, {"children", json::array()}};
        auto& ch = level["children"];
        json a = place("baseImage", "zbgA", 0, 0, std::pair{2, 2});
        a["scaleX"] = a["scaleY"] = 0.5;
        ch.push_back(a);
        ch.push_back(place("baseImage", "zbgB", 0, 0, std::pair{3, 3}));
        for (int n = 1; n <= 12; ++n) ch.push_back(place("hit" + std::to_string(n), "zbox", 90.0 * n, 50, std::pair{2, 2}));
        for (int n = 1; n <= 8; ++n) ch.push_back(place("hit" + std::to_string(n), "zbox", 70.0 * n, 60, std::pair{3, 3}));
        ch.push_back(place("next_btn", "zbox", 1200, 300, std::pair{2, 2}));
        ch.push_back(place("pback_btn", "zbox", 1200, 20, std::pair{2, 2}));
        ch.push_back(place("nxtbtn", "zbox", 1200, 300, std::pair{3, 3}));
        ch.push_back(place("pbackk_btn", "zbox", 1200, 20, std::pair{3, 3}));
        ch.push_back(place("stop_mc", "zbox", 0, 0));
        syms.push_back(level);
        std::string err;
        ASSERT_TRUE(rt.library().loadString(json{{"symbols", syms}}.dump(), "zoom", err)) << err;
        p = levels::row(10);
        fwtest::nextParams() = p;
        auto& sc = fwtest::nextScenes();
        sc.clear();
        for (int v : {0, 1}) {
            Level::Scene s;
            s.label = p.zoom.views[size_t(v)].label;
            sc.push_back({s, [v](Level& l) { l.zoom().enterView(v); }});
        }
        rt.handle([&] {
            auto c = rt.library().create("zlevel");
            ASSERT_TRUE(c);
            c->name = "level";
            held = c;
            host->addChild(c);
        });
        lvl = dynamic_cast<fwtest::FixtureLevel*>(held.get());
        ASSERT_NE(lvl, nullptr);
        rt.advance(40);  // plays into view 1, whose script stops the timeline; the start runs
    }
    engine::DisplayObject* bg() { return obj("baseImage"); }
    void press(const std::string& path) { fire(path, engine::EventType::Press); }
    bool shown(const std::string& path) { return obj(path)->visible(); }
    int hotspotsShown(int count) {
        int n = 0;
        for (int k = 1; k <= count; ++k) n += shown("hit" + std::to_string(k)) ? 1 : 0;
        return n;
    }
    Params p;
};

TEST_F(ZoomTest, TheCentringPutsThePointAtTheCentreAtTheFactorAndChangesNothing) {
    buildViews();
    engine::DisplayObject& b = *bg();
    act([&] {
        b.setPos(7, 9);
        b.setRotation(10);
    });
    const engine::Rect r = framework::Zoom::centerOn(b, engine::Point{100, 50}, 4);
    EXPECT_DOUBLE_EQ(r.x, 173.5);
    EXPECT_DOUBLE_EQ(r.y, 129.5);
    EXPECT_NEAR(r.w, 2294 * 4, 1e-6);  // the drawing's unscaled size times the factor
    EXPECT_NEAR(r.h, 1318 * 4, 1e-6);
    const engine::Rect none = framework::Zoom::centerOn(b, std::nullopt);
    EXPECT_DOUBLE_EQ(none.x, 0);
    EXPECT_NEAR(none.w, 2294, 1e-6);
    EXPECT_DOUBLE_EQ(b.x(), 7);
    EXPECT_DOUBLE_EQ(b.y(), 9);
    EXPECT_DOUBLE_EQ(b.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(b.rotation(), 10);
}

TEST_F(ZoomTest, ZoomingInBlocksForASecondAndZoomingOutReturnsExactlyToRest) {
    buildViews();
    EXPECT_EQ(lvl->currentLabel(), "bg1");
    EXPECT_EQ(lvl->fieldValue("sx"), "0.5");
    EXPECT_FALSE(shown("pback_btn"));
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(obj("hit3")->buttonMode);
    press("hit5");  // view 1's factor 4.8, not 5
    EXPECT_EQ(lvl->fieldValue("pzhbg1"), "5");
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("pback_btn"));
    EXPECT_EQ(hotspotsShown(12), 0);
    EXPECT_TRUE(shown("next_btn"));  // view 1 keeps its way to view 2
    EXPECT_TRUE(lvl->zoom().zoomed(0));
    rt.advance(900);
    EXPECT_TRUE(shown("stop_mc"));
    rt.advance(120);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("pback_btn"));
    EXPECT_NEAR(bg()->x(), 573.5 - 4.8 * 450, 1e-6);
    EXPECT_NEAR(bg()->y(), 329.5 - 4.8 * 50, 1e-6);
    EXPECT_NEAR(bg()->scaleX(), 4.8, 1e-9);
    press("pback_btn");
    EXPECT_FALSE(shown("pback_btn"));
    EXPECT_FALSE(shown("stop_mc"));  // no blocker while zooming out
    rt.advance(300);
    EXPECT_EQ(hotspotsShown(12), 0);  // hidden until the zoom-out completes
    rt.advance(250);
    EXPECT_EQ(bg()->x(), 0);
    EXPECT_EQ(bg()->y(), 0);
    EXPECT_EQ(bg()->scaleX(), 0.5);
    EXPECT_EQ(bg()->scaleY(), 0.5);
    EXPECT_EQ(hotspotsShown(12), 12);
    EXPECT_FALSE(lvl->zoom().zoomed(0));
}

TEST_F(ZoomTest, ViewTwoHidesItsWayBackWhileZoomedAndEachViewStartsAtRest) {
    buildViews();
    press("hit12");
    rt.advance(1100);
    press("next_btn");  // from view 1 zoomed
    rt.advance(20);
    EXPECT_EQ(lvl->currentLabel(), "s1");
    EXPECT_EQ(lvl->fieldValue("sx"), "1");
    EXPECT_EQ(bg()->x(), 0);
    EXPECT_EQ(hotspotsShown(8), 8);
    EXPECT_EQ(lvl->find("hit9"), nullptr);  // hit9..hit12 exist only in view 1
    press("hit2");  // factor 9
    EXPECT_EQ(lvl->fieldValue("pchbg1"), "2");
    EXPECT_FALSE(shown("nxtbtn"));
    rt.advance(1100);
    EXPECT_FALSE(shown("nxtbtn"));
    EXPECT_NEAR(bg()->scaleX(), 9, 1e-9);
    EXPECT_NEAR(bg()->x(), 573.5 - 9 * 140, 1e-6);
    press("pbackk_btn");
    rt.advance(300);
    EXPECT_FALSE(shown("nxtbtn"));
    rt.advance(250);
    EXPECT_TRUE(shown("nxtbtn"));
    EXPECT_EQ(bg()->scaleX(), 1);
    press("nxtbtn");
    rt.advance(20);
    EXPECT_EQ(lvl->currentLabel(), "bg1");
    EXPECT_EQ(hotspotsShown(12), 12);
    EXPECT_EQ(bg()->scaleX(), 0.5);
    EXPECT_FALSE(shown("pback_btn"));
}

TEST_F(ZoomTest, AZoomInsBlockerDelayDiesWithItsView) {
    buildViews();
    press("hit1");
    rt.advance(300);
    press("next_btn");
    rt.advance(100);
    press("hit3");  // a zoom-in on view 2 at 400 ms: blocked until 1400 ms
    rt.advance(620);  // view 1's delay would have ended now
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("pbackk_btn"));
    rt.advance(400);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("pbackk_btn"));
}

TEST_F(ZoomTest, AZoomOutWithoutATapAtRestLeavesTheViewAsItIs) {
    buildViews();
    act([&] { lvl->zoom().out(0); });  // backfuc: item 5 used on the TV without zooming in
    rt.advance(600);
    EXPECT_EQ(bg()->x(), 0);
    EXPECT_EQ(bg()->scaleX(), 0.5);
    EXPECT_EQ(hotspotsShown(12), 12);
    EXPECT_FALSE(shown("pback_btn"));
    // And from a zoom: the same way back as the button.
    press("hit4");
    rt.advance(1100);
    act([&] { lvl->zoom().out(0); });
    rt.advance(600);
    EXPECT_EQ(bg()->scaleX(), 0.5);
    EXPECT_EQ(hotspotsShown(12), 12);
}

}  // namespace
