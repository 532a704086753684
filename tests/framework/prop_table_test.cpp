// Props written as table rows: the shared rules of framework/PropTable act on a prop placed in
// a level, as the rows of the levels use them.
#include "framework/PropTable.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::Clip;
using engine::EventType;
using namespace framework::rules;

// A prop of three frames with a part `part` (a clip of three frames) on every frame.
const char* kRuleProp = R"({"symbols": [
  {"name": "ptpart", "frames": 3, "art": [{"type": "rect", "x": 0, "y": 0, "w": 80, "h": 80, "fill": "#336699"}]},
  {"name": "ptprop", "class": "proptable_test_prop", "frames": 3,
   "art": [{"type": "rect", "x": 0, "y": 0, "w": 200, "h": 200, "fill": "#996633"}],
   "children": [{"name": "part", "symbol": "ptpart", "x": 10, "y": 10}]}
]})";

class PropTableTest : public fwtest::FrameworkTest {
protected:
    // The level of row `level` on `scene`, with a prop following `rules` placed on it.
    Clip* propWith(std::vector<framework::FrameRule> rules, int level = 3, const std::string& scene = "") {
        build(fwtest::row(level));
        if (!scene.empty()) go(scene);
        framework::registerProps({{"proptable_test_prop", std::move(rules)}});
        std::string err;
        if (!loaded) {
            EXPECT_TRUE(rt.library().loadString(kRuleProp, "proptable", err)) << err;
        }
        loaded = true;
        Clip* made = nullptr;
        rt.handle([&] {
            auto c = rt.library().create("ptprop");
            ASSERT_TRUE(c);
            c->name = "ruled";
            lvl->addChild(c);
            made = c.get();
        });
        return made;
    }
    Clip* part(Clip* prop) { return dynamic_cast<Clip*>(prop->find("part")); }
    bool loaded = false;
};

TEST_F(PropTableTest, APartThatOpensOnATap) {
    int thens = 0;
    struct Case {
        const char* what;
        framework::rules::Opens opens;
        EventType tap;
        int propFrame, partFrame;
        bool flagSet, partShown;
    } cases[] = {
        {"the prop itself to frame 2, the flag set", {.part = "part", .flag = "open1"}, EventType::Click, 2, 1, true, true},
        {"the part moved, not the prop", {.part = "part", .flag = "open1", .moved = "part"}, EventType::Click, 1, 2, true, true},
        {"another frame, a press, the part hidden", {.part = "part", .to = 3, .event = EventType::Press, .hidePart = true},
         EventType::Press, 3, 1, false, false},
        {"a press does not do what a click does", {.part = "part", .flag = "open1"}, EventType::Press, 1, 1, false, true},
        {"then runs after the move", {.part = "part", .then = [&thens](framework::Prop& p) { thens += p.currentFrame(); }},
         EventType::Click, 2, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clip* prop = propWith({opens(c.opens)});
        ASSERT_TRUE(prop && part(prop));
        EXPECT_TRUE(part(prop)->buttonMode);
        fire("ruled.part", c.tap);
        EXPECT_EQ(prop->currentFrame(), c.propFrame);
        EXPECT_EQ(part(prop)->currentFrame(), c.partFrame);
        EXPECT_EQ(lvl->flag("open1"), c.flagSet);
        EXPECT_EQ(part(prop)->visible(), c.partShown);
    }
    EXPECT_EQ(thens, 2);  // then saw the prop on its new frame
}

TEST_F(PropTableTest, ASceneAfterADelay) {
    struct Case {
        const char* what;
        double ms;
        bool stillOnFrame;
        bool movedAway;  // the prop leaves frame 2 within the delay
        const char* scene;
    } cases[] = {
        {"after the delay", 300, true, false, "z2"},
        {"not once the prop has moved on", 300, true, true, "bg1"},
        {"whatever the prop shows then", 300, false, true, "z2"},
        {"at once", 0, true, false, "z2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clip* prop = propWith({sceneAfter(2, c.ms, "z2", c.stillOnFrame)});
        ASSERT_TRUE(prop);
        act([&] { prop->gotoAndStop(2); });
        if (c.ms > 0) {
            rt.advance(c.ms - 20);
            EXPECT_EQ(lvl->currentLabel(), "bg1");
        }
        if (c.movedAway) act([&] { prop->gotoAndStop(3); });
        rt.advance(40);
        EXPECT_EQ(lvl->currentLabel(), c.scene);
    }
}

TEST_F(PropTableTest, StepsRunFrameByFrameAndTheBlockersFollowTheirFrames) {
    // Row 6 has a stop_mc and a back button on its zoom scenes.
    Clip* prop = propWith({steps(1, 2, 100), stopShown(1, true), stopShown(2, false), backShown(3, false)}, 6, "z1");
    ASSERT_TRUE(prop);
    const std::string stop = lvl->params().scenes.stopClip, back = lvl->params().scenes.backButton;
    act([&] { obj(back)->setVisible(true); });
    EXPECT_TRUE(obj(stop)->visible());
    // Frame 1 was entered when the prop was made: 100 ms to frame 2, 100 more to frame 3.
    rt.advance(110);
    EXPECT_EQ(prop->currentFrame(), 2);
    EXPECT_FALSE(obj(stop)->visible());
    EXPECT_TRUE(obj(back)->visible());
    rt.advance(100);
    EXPECT_EQ(prop->currentFrame(), 3);
    EXPECT_FALSE(obj(back)->visible());
}

}  // namespace
