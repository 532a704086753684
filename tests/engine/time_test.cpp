// Scheduler and tweens on the virtual clock.
#include "EngineFixture.h"

using namespace engine;

namespace {

class TimeTest : public EngineTest {
protected:
    void SetUp() override {
        load(R"({"symbols": [{"name": "dot", "art": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10}]}]})");
        owner = place("dot", "owner");
    }
    Clip* owner = nullptr;
};

TEST_F(TimeTest, CallbacksRunInDueOrderWithTiesInCreationOrder) {
    std::vector<int> order;
    auto& s = rt.scheduler();
    s.after(nullptr, 300, [&] { order.push_back(3); });
    s.after(nullptr, 100, [&] { order.push_back(1); });
    s.after(nullptr, 100, [&] { order.push_back(2); });
    s.after(owner, 300, [&] { order.push_back(4); });
    rt.advance(99);
    EXPECT_TRUE(order.empty());
    rt.advance(300);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TimeTest, ZeroDelayRunsAfterTheHandlerNotInsideIt) {
    std::vector<std::string> order;
    owner->on(EventType::Press, "p", [&](Event&) {
        owner->after(0, [&] { order.push_back("delay"); });
        order.push_back("handler end");
    });
    rt.pointerDown(5, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"handler end", "delay"}));
}

TEST_F(TimeTest, IntervalsRepeatAndIdsAreNeverReused) {
    int ticks = 0;
    int id = rt.scheduler().every(nullptr, 1000, [&] { ++ticks; });
    EXPECT_GE(id, 1);
    rt.advance(3500);
    EXPECT_EQ(ticks, 3);
    rt.scheduler().cancel(id);
    int id2 = rt.scheduler().after(nullptr, 10, [] {});
    EXPECT_GT(id2, id);
    rt.scheduler().cancel(id);  // stale
    rt.scheduler().cancel(0);
    rt.advance(5000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimeTest, CallbacksOfOwnersThatLeftTheStageAreDropped) {
    int ran = 0;
    owner->after(500, [&] { ++ran; });
    owner->every(100, [&] { ++ran; });
    rt.stage().removeChild(owner);
    rt.stage().addChild(owner->self());  // back again: the old calls stay void
    rt.advance(1000);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(rt.scheduler().pending(), 0u);
}

TEST_F(TimeTest, CallbackCancellingAnotherDueOneStopsIt) {
    int b = 0;
    int idB = 0;
    rt.scheduler().after(nullptr, 50, [&] { rt.scheduler().cancel(idB); });
    idB = rt.scheduler().after(nullptr, 50, [&] { ++b; });
    rt.advance(100);
    EXPECT_EQ(b, 0);
}

TEST_F(TimeTest, TweenEndsExactlyOnItsTarget) {
    owner->setX(560);
    int done = 0;
    rt.tweens().tween(owner, 1000, TweenProps{.x = -540.15}, Ease::QuadOut, [&] { ++done; });
    rt.advance(500);
    EXPECT_GT(owner->x(), -540.15);
    EXPECT_LT(owner->x(), 560);
    rt.advance(600);
    EXPECT_EQ(owner->x(), -540.15);  // exact, not 560 + 1.0 * delta
    EXPECT_EQ(done, 1);
    rt.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, NewTweenOfAPropertyReplacesTheOldOneWhoseCompletionNeverRuns) {
    int first = 0, second = 0;
    rt.tweens().tween(owner, 1000, TweenProps{.x = 100, .alpha = 0}, Ease::Linear, [&] { ++first; });
    rt.advance(500);
    rt.tweens().tween(owner, 1000, TweenProps{.x = -50}, Ease::Linear, [&] { ++second; });
    rt.advance(2000);
    EXPECT_EQ(owner->x(), -50);
    EXPECT_EQ(owner->alpha(), 0) << "the untouched property still ends";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimeTest, TweenOfARemovedTargetStopsWithoutCompleting) {
    int done = 0;
    rt.tweens().tween(owner, 300, TweenProps{.y = 200}, Ease::Linear, [&] { ++done; });
    rt.advance(100);
    rt.stage().removeChild(owner);
    rt.advance(1000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rt.tweens().running(), 0u);
}

TEST_F(TimeTest, WidthAndHeightTweensRescale) {
    rt.tweens().tween(owner, 200, TweenProps{.width = 40, .height = 5});
    rt.advance(300);
    EXPECT_NEAR(owner->width(), 40, 1e-9);
    EXPECT_NEAR(owner->scaleX(), 4, 1e-9);
    EXPECT_NEAR(owner->scaleY(), 0.5, 1e-9);
}

TEST_F(TimeTest, TickOrderIsTimersTweensTimelinesEnterFrame) {
    std::vector<std::string> order;
    load(R"({"symbols": [{"name": "two", "frames": 2}]})");
    auto* clip = place("two", "anim");
    clip->addFrameScript(2, [&] { order.push_back("timeline"); });
    clip->play();
    rt.scheduler().after(nullptr, 0, [&] { order.push_back("timer"); });
    rt.tweens().tween(owner, 0, TweenProps{.x = 1}, Ease::Linear, [&] { order.push_back("tween"); });
    clip->on(EventType::EnterFrame, "ef", [&](Event&) { order.push_back("enter"); });
    rt.tick();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween", "timeline", "enter"}));
}

}  // namespace
