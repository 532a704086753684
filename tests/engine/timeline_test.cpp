// Frame entry: order, spans, nested gotos, same-frame gotos, removal while a handler runs.
#include "tests/RegisterClass.h"
#include "EngineFixture.h"

using namespace engine;

namespace {

// Records its construction and frame-1 entry with its instance name.
class LogClip : public Clip {
public:
    // Only the bare "ctor" can be logged here. The frame-1 script reads the name when it runs, and
    // by then the instance name has been set.
    LogClip() {
        testLog().push_back("ctor");
        addFrameScript(1, [this] { testLog().push_back("f1:" + name); });
    }
};
TEST_REGISTER_CLASS_NAMED("test.LogClip", LogClip);

// Spans include both ends. Frame 1 shows keep and one, frame 2 keep, two and top, frame 3 keep and
// two, frame 4 keep alone. Every leaf is a 10 by 10 square at the origin, so leaves shown together
// overlap fully.
const char* kTimeline = R"({"symbols": [
  {"name": "leaf", "class": "test.LogClip", "art": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10, "fill": "#ff0000"}]},
  {"name": "holder", "class": "test.LogClip", "children": [{"name": "inner", "symbol": "leaf"}]},
  {"name": "scene", "frames": 4, "labels": {"a": 1, "b": 2, "c": 3},
   "children": [
     {"name": "keep", "symbol": "leaf", "frames": [1, 4]},
     {"name": "one", "symbol": "holder", "frames": [1, 1]},
     {"name": "two", "symbol": "leaf", "frames": [2, 3]},
     {"name": "top", "symbol": "leaf", "frames": [2, 2]}
   ]}
]})";

class TimelineTest : public EngineTest {
protected:
    void SetUp() override {
        load(kTimeline);
        testLog().clear();
    }
};

TEST_F(TimelineTest, ChildrenAreMadeDepthFirstBeforeTheFrameScript) {
    auto s = rt.library().create("scene");
    // create() has already entered frame 1, so this script first runs at the goto below.
    s->addFrameScript(2, [] { testLog().push_back("scene:2"); });
    // frame 1: keep, then holder "one" (ctor, its child "inner" fully, then its own script)
    std::vector<std::string> f1 = {"ctor", "f1:keep", "ctor", "ctor", "f1:inner", "f1:one"};
    EXPECT_EQ(testLog(), f1);
    testLog().clear();
    s->gotoAndStop(2);
    // keep spans both frames, so it logs nothing here. The scene's own script comes last, once its
    // new children have run theirs.
    std::vector<std::string> f2 = {"ctor", "f1:two", "ctor", "f1:top", "scene:2"};
    EXPECT_EQ(testLog(), f2);
    EXPECT_EQ(s->getChildByName("one"), nullptr) << "span 1..1 left on frame 2";
    // depth follows the placements: keep, two, top
    ASSERT_EQ(s->numChildren(), 3);
    EXPECT_EQ(s->childAt(0)->name, "keep");
    EXPECT_EQ(s->childAt(1)->name, "two");
    EXPECT_EQ(s->childAt(2)->name, "top");
}

TEST_F(TimelineTest, ChildSpanningBothFramesKeepsItsState) {
    auto s = rt.library().create("scene");
    DisplayObject* keep = s->getChildByName("keep");
    keep->setX(42);
    s->gotoAndStop(3);
    EXPECT_EQ(s->getChildByName("keep"), keep);
    EXPECT_EQ(keep->x(), 42);
    DisplayObject* two = s->getChildByName("two");
    // Frame 1 lies outside the span 2..3, so this drops "two" and the next goto enters its span
    // again.
    s->gotoAndStop(1);
    s->gotoAndStop(2);
    EXPECT_NE(s->getChildByName("two"), nullptr);
    EXPECT_NE(s->getChildByName("two"), two) << "made afresh on a new entry of its span";
}

TEST_F(TimelineTest, ChildRemovedByCodeStaysRemovedWithinItsSpan) {
    auto s = rt.library().create("scene");
    s->gotoAndStop(2);
    s->removeChild(s->getChildByName("two"));
    // Frames 2 and 3 lie in the same span, so this move starts no new entry that would bring "two"
    // back.
    s->gotoAndStop(3);
    EXPECT_EQ(s->getChildByName("two"), nullptr);
}

TEST_F(TimelineTest, GotoInsideAScriptRunsTheTargetScriptBeforeReturning) {
    auto s = rt.library().create("scene");
    std::vector<std::string> order;
    // Label "b" is frame 2, so the goto by number below triggers this script.
    s->addFrameScript("b", [&] {
        order.push_back("b-start");
        s->gotoAndStop("c");
        order.push_back("b-end");
    });
    s->addFrameScript(3, [&] { order.push_back("c"); });
    s->gotoAndStop(2);
    EXPECT_EQ(order, (std::vector<std::string>{"b-start", "c", "b-end"}));
    // The nested goto has the last word: the outer one does not put frame 2 back when its script
    // returns.
    EXPECT_EQ(s->currentFrame(), 3);
    EXPECT_EQ(s->currentLabel(), "c");
}

TEST_F(TimelineTest, GotoToTheShownFrameDoesNothing) {
    auto s = rt.library().create("scene");
    int runs = 0;
    s->addFrameScript(2, [&] { ++runs; });
    s->gotoAndStop(2);
    DisplayObject* two = s->getChildByName("two");
    s->gotoAndStop(2);
    // "b" resolves to frame 2, the frame already shown, so the label form is a no-op too.
    s->gotoAndStop("b");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s->getChildByName("two"), two);
}

TEST_F(TimelineTest, PlayingClipAdvancesOncePerTickAndWraps) {
    auto* s = place("scene");
    s->play();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        rt.tick();
        seen.push_back(s->currentFrame());
    }
    // Starting on frame 1 of 4, the third tick reaches 4, the fourth wraps to 1 and the fifth
    // gives 2.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2}));
    s->stop();
    rt.advance(100);
    EXPECT_EQ(s->currentFrame(), 2);
}

TEST_F(TimelineTest, UnknownLabelAndOutOfRangeFramesAreSafe) {
    auto s = rt.library().create("scene");
    // An unknown label leaves the frame alone, while numbers are clamped to 1..4: 99 gives 4 and
    // -3 gives 1.
    s->gotoAndStop("nope");
    EXPECT_EQ(s->currentFrame(), 1);
    s->gotoAndStop(99);
    EXPECT_EQ(s->currentFrame(), 4);
    s->gotoAndStop(-3);
    EXPECT_EQ(s->currentFrame(), 1);
}

TEST_F(TimelineTest, HandlerThatSendsItsOwnSceneAwayGoesOnSafely) {
    auto* s = place("scene");
    s->gotoAndStop(2);
    auto* top = s->getChildByName("top");
    std::string seenName;
    top->on(EventType::Click, "leave", [&](Event& e) {
        s->gotoAndStop(1);  // removes "top", whose handler is running
        seenName = e.currentTarget->name;
        e.currentTarget->setX(5);  // still valid memory until the handler returns
    });
    // All three leaves on frame 2 cover this point, and "top" is the uppermost, so its listener
    // gets the click.
    tap(5, 5);
    EXPECT_EQ(seenName, "top");
    EXPECT_EQ(s->getChildByName("top"), nullptr);
}

}  // namespace
