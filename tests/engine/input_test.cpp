// Pointer rules: hit test, press / release / click, bubbling, listener identity, stage
// listeners and drag.
#include "EngineFixture.h"
#include "engine/input/PointerInput.h"

using namespace engine;

namespace {

// The cover lies exactly over b and comes after it in the list, so it is the upper of the two once
// it is shown. It starts hidden.
const char* kButtons = R"({"symbols": [
  {"name": "box", "art": [{"type": "rect", "x": 0, "y": 0, "w": 100, "h": 100, "fill": "#00ff00"}]},
  {"name": "panel", "children": [
     {"name": "a", "symbol": "box", "x": 0, "y": 0},
     {"name": "b", "symbol": "box", "x": 200, "y": 0},
     {"name": "cover", "symbol": "box", "x": 200, "y": 0, "visible": false}
  ]}
]})";

class InputTest : public EngineTest {
public:
    void SetUp() override {
        load(kButtons);
        build();
    }
    // Puts a new panel on the stage, named "root" by place's default, and points the members at
    // its boxes. Call it again after the stage has been emptied, since the old pointers then refer
    // to a panel that was taken down.
    void build() {
        panel = place<Clip>("panel");
        a = panel->getChildByName("a");
        b = panel->getChildByName("b");
        cover = panel->getChildByName("cover");
    }
    Clip* panel = nullptr;
    DisplayObject *a = nullptr, *b = nullptr, *cover = nullptr;
};

// Each case changes one property of a fresh panel and names the object the point should reach. At
// (250, 50) both b and the cover lie under the point, so the answer shows which of them is passed
// over.
TEST_F(InputTest, HitTestRules) {
    struct Case {
        const char* what;
        std::function<void(InputTest&)> setup;
        Point at;
        const char* expect;  // instance name, or "" for the bare stage
    } cases[] = {
        {"plain hit", [](InputTest&) {}, {50, 50}, "a"},
        {"miss", [](InputTest&) {}, {150, 50}, ""},
        {"hidden blocker is never hit", [](InputTest&) {}, {250, 50}, "b"},
        {"shown blocker takes the tap", [](InputTest& t) { t.cover->setVisible(true); }, {250, 50}, "cover"},
        {"alpha 0 is still hit", [](InputTest& t) { t.cover->setVisible(true); t.cover->setAlpha(0); }, {250, 50}, "cover"},
        {"mouseEnabled false lets the point through", [](InputTest& t) { t.cover->setVisible(true); t.cover->mouseEnabled = false; }, {250, 50}, "b"},
        {"mouseChildren false makes the container the target", [](InputTest& t) { t.panel->mouseChildren = false; }, {50, 50}, "root"},
        {"hidden parent hides its children", [](InputTest& t) { t.panel->setVisible(false); }, {50, 50}, ""},
    };
    for (auto& c : cases) {
        build();  // a fresh panel
        c.setup(*this);
        DisplayObject* t = rt.hitTarget(c.at);
        // A null target stands for the bare stage and is compared as an empty name.
        EXPECT_EQ(t ? t->name : std::string(), c.expect) << c.what;
        // Clears the panel so that the next case is not answered by what this one left behind.
        rt.stage().removeAllChildren();
    }
}

TEST_F(InputTest, ClickNeedsTheSameObjectOnDownAndUp) {
    std::vector<std::string> got;
    a->on(EventType::Press, "p", [&](Event&) { got.push_back("press a"); });
    a->on(EventType::Click, "c", [&](Event&) { got.push_back("click a"); });
    b->on(EventType::Release, "r", [&](Event&) { got.push_back("release b"); });
    b->on(EventType::Click, "c", [&](Event&) { got.push_back("click b"); });
    rt.pointerDown(50, 50);
    // The release goes to b, the object under the pointer now. Neither box gets a click, because
    // the press belonged to a.
    rt.pointerUp(250, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"press a", "release b"}));
    got.clear();
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"press a", "click a"}));
}

TEST_F(InputTest, EventsBubbleWithTargetAndCurrentTarget) {
    std::vector<std::string> got;
    // Records the object that was hit and the one whose listener is running. The first stays a on
    // the way up while the second goes from a to the panel to the stage.
    auto rec = [&](Event& e) { got.push_back(e.target->name + "@" + e.currentTarget->name); };
    a->on(EventType::Press, "x", rec);
    panel->on(EventType::Press, "x", rec);
    rt.stage().on(EventType::Press, "x", rec);
    rt.pointerDown(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"a@a", "a@root", "a@stage"}));
}

struct Counter {
    int calls = 0;
    void handler(Event&) { ++calls; }
};

// A listener is identified by event type, object and method together. That is why c counts once
// although it was added twice, and why other, with the same method on another object, is kept
// apart.
TEST_F(InputTest, SameListenerAddedTwiceRunsOnceAndRemovesByTheSameTriple) {
    Counter c, other;
    a->on(EventType::Press, &c, &Counter::handler);
    a->on(EventType::Press, &c, &Counter::handler);
    a->on(EventType::Press, &other, &Counter::handler);
    rt.pointerDown(10, 10);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(other.calls, 1);
    a->off(EventType::Click, &c, &Counter::handler);  // other event: no effect
    a->off(EventType::Press, &c, &Counter::handler);
    // Ends the first press, so that the next pointerDown is a new one; by then only other is still
    // listening.
    rt.pointerUp(10, 10);
    rt.pointerDown(10, 10);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(other.calls, 2);
}

TEST_F(InputTest, ListenerRemovedDuringDispatchDoesNotRun) {
    int second = 0;
    // A listener added under a text key belongs to the object it was added to, so the pair of a
    // and "second" names it. The first listener removes it while the same press is still being
    // delivered.
    a->on(EventType::Press, "first", [&](Event&) { a->removeEventListener(EventType::Press, HandlerKey{a, "second"}); });
    a->on(EventType::Press, "second", [&](Event&) { ++second; });
    rt.pointerDown(10, 10);
    EXPECT_EQ(second, 0);
}

TEST_F(InputTest, StageListenersEndWhenTheirOwnerLeaves) {
    int moves = 0;
    // The second argument is the owner: the listener hears moves anywhere on the stage, but lasts
    // only as long as a stays on it.
    rt.stage().addStageListener(EventType::Move, a, HandlerKey{a, "m"}, [&](Event&) { ++moves; });
    rt.pointerMove(500, 500);  // anywhere, not over a
    EXPECT_EQ(moves, 1);
    panel->removeChild(a);
    rt.pointerMove(510, 500);
    EXPECT_EQ(moves, 1);
    int ups = 0;
    rt.stage().addStageListener(EventType::Release, b, HandlerKey{b, "u"}, [&](Event&) { ++ups; });
    rt.pointerDown(250, 50);
    // The release is far outside b, yet the listener runs, since it sits on the stage and not on
    // the box.
    rt.pointerUp(900, 700);
    EXPECT_EQ(ups, 1);
}

TEST_F(InputTest, DragLocksTheRegistrationPointToThePointer) {
    panel->setPos(100, 0);
    rt.pointerDown(150, 50);
    // The box jumps at once, without waiting for a move: the pointer at (150, 50) is (50, 50)
    // inside the panel, which stands at x = 100, and the box's own origin is put there.
    rt.startDrag(a);
    EXPECT_DOUBLE_EQ(a->x(), 50);  // in panel space
    EXPECT_DOUBLE_EQ(a->y(), 50);
    rt.pointerMove(400, 300);
    EXPECT_DOUBLE_EQ(a->x(), 300);
    EXPECT_DOUBLE_EQ(a->y(), 300);
    rt.stopDrag();
    rt.pointerMove(10, 10);
    EXPECT_DOUBLE_EQ(a->x(), 300);
}

// SDL's mouse and touch events into the one pointer: a press whose release is lost never
// holds input.
TEST_F(InputTest, LostReleasesNeverLockThePointer) {
    // Finger and mouse events carry a position; for FocusLost and Background the finger and point
    // are unused fillers.
    enum Kind { FingerDown, FingerMove, FingerUp, MouseDown, MouseUp, FocusLost, Background };
    struct Ev {
        Kind kind;
        SDL_FingerID finger;
        Point at;
    };
    const Point onA{50, 50}, onB{250, 50};
    struct Case {
        const char* what;
        std::vector<Ev> events;
        std::string seen;  // P/R/C (press, release, click) and the box, in order
    } cases[] = {
        {"focus lost mid-press: a release, no click", {{FingerDown, 1, onA}, {FocusLost, 0, {}}, {FingerDown, 2, onB}, {FingerUp, 2, onB}},
         "Pa Ra Pb Rb Cb"},
        {"background mid-press", {{FingerDown, 1, onA}, {Background, 0, {}}, {FingerDown, 1, onB}, {FingerUp, 1, onB}},
         "Pa Ra Pb Rb Cb"},
        {"focus lost mid-drag releases where the finger was last",
         {{FingerDown, 1, onA}, {FingerMove, 1, onB}, {FocusLost, 0, {}}, {MouseDown, 0, onA}, {MouseUp, 0, onA}},
         "Pa Rb Pa Ra Ca"},
        {"the same finger down again", {{FingerDown, 1, onA}, {FingerDown, 1, onB}, {FingerUp, 1, onB}},
         "Pa Ra Pb Rb Cb"},
        {"another finger takes over; the first one's up is ignored",
         {{FingerDown, 1, onA}, {FingerDown, 2, onB}, {FingerUp, 1, onA}, {FingerUp, 2, onB}}, "Pa Ra Pb Rb Cb"},
        {"the mouse after a lost finger up", {{FingerDown, 1, onA}, {MouseDown, 0, onB}, {MouseUp, 0, onB}},
         "Pa Ra Pb Rb Cb"},
        {"a lost press on a button then a tap elsewhere clicks only there",
         {{FingerDown, 1, onA}, {FocusLost, 0, {}}, {FingerDown, 1, onA}, {FingerUp, 1, onA}}, "Pa Ra Pa Ra Ca"},
    };
    // In these cases a press that is cut short ends with a release and no click, and the next
    // press works as usual. For a finger that goes down on a and then again on b, the log reads
    // "Pa Ra" for the broken press and "Pb Rb Cb" for the full one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        std::string seen;
        for (auto [box, tag] : {std::pair{a, 'a'}, std::pair{b, 'b'}}) {
            // The tag is copied by an explicit capture, because a structured binding cannot be
            // captured by its name alone before C++20.
            box->on(EventType::Press, "log", [&seen, tag = tag](Event&) { seen += std::string("P") + tag + " "; });
            box->on(EventType::Release, "log", [&seen, tag = tag](Event&) { seen += std::string("R") + tag + " "; });
            box->on(EventType::Click, "log", [&seen, tag = tag](Event&) { seen += std::string("C") + tag + " "; });
        }
        // Made anew for each case, so no held finger carries over. The function passed in maps
        // mouse positions to design coordinates, here one to one.
        PointerInput pointer(rt, [](int x, int y) { return Point{double(x), double(y)}; });
        for (const Ev& ev : c.events) {
            SDL_Event e{};
            switch (ev.kind) {
                case FingerDown:
                case FingerMove:
                case FingerUp:
                    e.type = ev.kind == FingerDown ? SDL_FINGERDOWN : ev.kind == FingerMove ? SDL_FINGERMOTION : SDL_FINGERUP;
                    e.tfinger.fingerId = ev.finger;
                    // SDL reports a finger's position as a fraction of the window, so the design
                    // point is divided by the design size. Mouse events carry whole pixels and
                    // take it as it is.
                    e.tfinger.x = float(ev.at.x / kDesignWidth);
                    e.tfinger.y = float(ev.at.y / kDesignHeight);
                    break;
                case MouseDown:
                case MouseUp:
                    e.type = ev.kind == MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.x = int(ev.at.x);
                    e.button.y = int(ev.at.y);
                    break;
                case FocusLost:
                    e.type = SDL_WINDOWEVENT;
                    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                    break;
                case Background: e.type = SDL_APP_WILLENTERBACKGROUND; break;
            }
            // Even the late up of a finger that was replaced counts as handled, although it causes
            // no event.
            EXPECT_TRUE(pointer.handle(e));
        }
        // Every log entry ends in a space; the last one is dropped to match the expected text.
        if (!seen.empty()) seen.pop_back();
        EXPECT_EQ(seen, c.seen);
        // Whatever was lost on the way, the pointer must be up at the end of the case.
        EXPECT_FALSE(pointer.pressed());
        rt.stage().removeAllChildren();
    }
}

}  // namespace
