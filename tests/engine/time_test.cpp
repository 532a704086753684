// Scheduler and tweens on the virtual clock.
#include "EngineFixture.h"

using namespace engine;

namespace {

// Checks delayed calls, intervals and tweens by moving a virtual clock by hand, so the results
// don't depend on real time. Each fixture test starts with a 10 by 10 box on the stage, used as
// the owner of calls and the target of tweens. Tests schedule work, advance the clock, then read
// what ran. The timing tests further down build their own Runtime and compare call times with tick
// numbers worked out in integers.
class TimeTest : public EngineTest {
protected:
    void SetUp() override {
        load(R"({"symbols": [{"name": "dot", "art": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10}]}]})");
        owner = place("dot", "owner");
    }
    Clip* owner = nullptr;
};

// The calls are created in the order 3, 1, 2, 4, so neither creation order alone nor due time
// alone gives the expected list. The owned call at 300 shares one order with the ownerless ones.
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

// The clock is not advanced here: the zero delay has to run before pointerDown returns, but after
// the press handler has finished.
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
    // Were ids reused, a stale cancel like this could stop somebody else's call.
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
    // Adding the owner back before any time passes shows that leaving the stage is what voids the
    // calls, not being off it when they fall due.
    rt.stage().addChild(owner->self());  // back again: the old calls stay void
    rt.advance(1000);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(rt.scheduler().pending(), 0u);
}

TEST_F(TimeTest, CallbackCancellingAnotherDueOneStopsIt) {
    int b = 0;
    // Captured by reference, because the cancelling callback is created before the id it cancels
    // exists. Both are due at 50 and ties run in creation order, so the cancel comes first.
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
    // Running on past the end shows that the completion is not called a second time.
    rt.advance(1000);
    EXPECT_EQ(done, 1);
}

// Replacement works per property: the second tween takes over x, while alpha stays with the first
// and still reaches 0 at 1000 ms. Losing one property is enough to void the first tween's
// completion.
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

// The box is 10 by 10, so a width of 40 means a scaleX of 4 and a height of 5 a scaleY of 0.5.
TEST_F(TimeTest, WidthAndHeightTweensRescale) {
    rt.tweens().tween(owner, 200, TweenProps{.width = 40, .height = 5});
    rt.advance(300);
    EXPECT_NEAR(owner->width(), 40, 1e-9);
    EXPECT_NEAR(owner->scaleX(), 4, 1e-9);
    EXPECT_NEAR(owner->scaleY(), 0.5, 1e-9);
}

// The timeline script is registered before the timer and the tween, so registration order can't
// produce the expected list. Zero durations make everything due in the single tick.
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


// ------------------------------------------------------------------ delays against the ticks

// Ticks come at k * 1000 / 60 ms. A delay of `ms` started at `start` runs in the first tick at
// or after start + ms; an interval's n-th call in the first tick at or after start + n * ms.
// The times are whole milliseconds, so the expected tick is found in whole numbers.
long long firstTickAtOrAfter(long long ms) { return (ms * 60 + 999) / 1000; }
double tickTime(long long k) { return double(k) * 1000.0 / 60.0; }

// For example, 17 ms started at 17 is due at 34, just past tick 2 (33.3), so it runs in tick 3, at
// 50.
TEST(TickTiming, ADelayRunsInTheFirstTickAtOrAfterItsTimeFromWhenItWasStarted) {
    // Started between ticks (a tap) or at a tick's own time (a delay or a frame script).
    const std::vector<long long> starts = {0, 1, 16, 17, 50, 100, 201, 250, 1000, 1234, 10000};
    const std::vector<long long> delays = {1, 15, 16, 17, 33, 34, 50, 100, 200, 300, 400, 500, 1000, 1500};
    for (long long start : starts)
        for (long long ms : delays) {
            SCOPED_TRACE("started at " + std::to_string(start) + ", " + std::to_string(ms) + " ms");
            Runtime r(makeFakeServices());
            r.advance(double(start));
            // Negative means not run yet.
            double ranAt = -1;
            r.handle([&] { r.scheduler().after(nullptr, double(ms), [&] { ranAt = r.now(); }); });
            const long long k = firstTickAtOrAfter(start + ms);
            // Up to the tick before: not yet; through that tick: done, at its time.
            r.advance(tickTime(k) - double(start) - 1);
            EXPECT_LT(ranAt, 0) << "ran early, at " << ranAt;
            // Both advances together end on tick k's own time, so a tick due right at the end of
            // an advance must run within it.
            r.advance(1);
            EXPECT_NEAR(ranAt, tickTime(k), 1e-6);
        }
}

// With 17 then 33, the first runs in tick 2 (33.3 ms) and the second in tick 4 (66.7). Counting
// from the nominal 17 would give tick 3, at 50.
TEST(TickTiming, ADelayStartedInsideATickCountsFromThatTicksTime) {
    // A chain: the second delay starts in the tick that ran the first one.
    struct Row { long long first, second; };
    for (Row row : {Row{100, 100}, Row{100, 200}, Row{200, 200}, Row{300, 300}, Row{50, 250}, Row{17, 33},
                    Row{16, 1}, Row{1000, 1000}, Row{400, 500}, Row{133, 200}, Row{183, 300}, Row{60, 100}}) {
        SCOPED_TRACE(std::to_string(row.first) + " then " + std::to_string(row.second));
        Runtime r(makeFakeServices());
        double firstAt = -1, secondAt = -1;
        r.scheduler().after(nullptr, double(row.first), [&] {
            firstAt = r.now();
            r.scheduler().after(nullptr, double(row.second), [&] { secondAt = r.now(); });
        });
        r.advance(5000);
        const long long k1 = firstTickAtOrAfter(row.first);
        // From tick k1's time t1, the first tick at or after t1 + second: k1 + ceil(second * 60 / 1000).
        const long long k2 = k1 + firstTickAtOrAfter(row.second);
        EXPECT_NEAR(firstAt, tickTime(k1), 1e-6);
        EXPECT_NEAR(secondAt, tickTime(k2), 1e-6);
    }
}

// Every 17 ms from 0, calls land in ticks 2, 3 and 4, for due times 17, 34 and 51. Counting from
// the previous call's tick would give every second tick instead. At 16 ms, shorter than a tick,
// calls 24 and 25 (due at 384 and 400) both run in tick 24.
TEST(TickTiming, AnIntervalsCallsFollowItsStartAndNeverDrift) {
    for (long long start : {0LL, 7LL, 100LL}) {
        for (long long ms : {16LL, 17LL, 50LL, 100LL, 200LL, 1000LL}) {
            SCOPED_TRACE("from " + std::to_string(start) + " every " + std::to_string(ms));
            Runtime r(makeFakeServices());
            r.advance(double(start));
            std::vector<double> calls;
            r.handle([&] { r.scheduler().every(nullptr, double(ms), [&] { calls.push_back(r.now()); }); });
            r.advance(double(60 * ms));
            // Sixty periods may hold fewer than 60 calls, since the last due time can fall after
            // the last tick reached. The lower bound keeps the loop below from passing on an empty
            // or short list.
            ASSERT_GE(calls.size(), 50u);
            for (size_t n = 1; n <= calls.size(); ++n)
                ASSERT_NEAR(calls[n - 1], tickTime(firstTickAtOrAfter(start + (long long)n * ms)), 1e-6) << "call " << n;
        }
    }
}

}  // namespace
