// A framework level hosted by the real shell: the start function's level timer, the panels'
// cover, the end sequence and what is left when the room host lets a level go.
#include "tests/framework/FrameworkFixture.h"
#include "tests/shell/ShellFixture.h"
#include "levels/Rows.h"
#include "engine/input/HitTest.h"

using framework::Params;

namespace {

class HostedLevelTest : public ShellTest {
protected:
    // Makes the level class "level<n>" a fixture level of row n, whose overview runs the start
    // function, and enters it from level select.
    void enter(int n) {
        Params p = levels::row(n);
        p.strip.pickSideEffects.clear();
        fwtest::nextParams() = p;
        fwtest::StepProp::steps() = 0;
        fwtest::nextScenes().clear();
        framework::Level::Scene ov;
        ov.label = p.scenes.overview;
        fwtest::nextScenes().push_back({ov, [](framework::Level& l) { l.callStart(); }});
        for (const char* z : {"z1", "z2"}) {
            framework::Level::Scene s;
            s.label = z;
            s.parent = p.scenes.overview;
            fwtest::nextScenes().push_back({s, nullptr});
        }
        std::string err;
        const std::string cls = "level" + std::to_string(n);
        ASSERT_TRUE(rt.library().loadString(fwtest::drawingFor(p, {p.scenes.overview, "z1", "z2"}, "_h", cls), "fixture", err)) << err;
        engine::ClassRegistry::add(cls, [] { return std::make_shared<fwtest::FixtureLevel>(); });
        launchToTitle();
        enterLevel(n);
        lvl = dynamic_cast<fwtest::FixtureLevel*>(main->bgClip);
        ASSERT_NE(lvl, nullptr);
        ASSERT_EQ(framework::Level::current(), lvl);
    }
    void act(const std::function<void()>& fn) { rt.handle(fn); }
    ~HostedLevelTest() override { fwtest::nextScenes().clear(); }

    fwtest::FixtureLevel* lvl = nullptr;
};

TEST_F(HostedLevelTest, OneLevelTimerPerLevelObjectWhateverTheOverviewEntries) {
    enter(3);
    const int before = main->timeCount[3];
    rt.advance(120);  // levels 3 to 5 start 100 ms after the overview is shown
    ASSERT_TRUE(lvl->started());
    for (int i = 0; i < 3; ++i) {
        act([&] { lvl->goScene("z1"); });
        act([&] { lvl->goScene("bg1"); });
        rt.advance(150);
    }
    EXPECT_EQ(lvl->firstStarts, 1);
    const int mid = main->timeCount[3];
    rt.advance(5000);
    EXPECT_EQ(main->timeCount[3] - mid, 5);
    EXPECT_GE(mid, before);
}

TEST_F(HostedLevelTest, APanelShowsTheShellsCoverWhileItIsOpen) {
    enter(1);
    const auto& p = lvl->params();
    act([&] {
        lvl->goScene("z1");
        lvl->strip().pickUp(lvl->find(p.strip.pickupPrefix + "2"));
    });
    // The options button is out of reach under the cover while the panel is open, and back in
    // reach once it closes.
    const engine::Rect button = main->options()->getBounds(nullptr);
    const engine::Point middle{button.x + button.w / 2, button.y + button.h / 2};
    auto reached = [&] {
        for (engine::DisplayObject* o = engine::hitTargetAt(rt.stage(), middle); o; o = o->parent())
            if (o == main->options() || o == main->ophide()) return o;
        return static_cast<engine::DisplayObject*>(nullptr);
    };
    EXPECT_EQ(reached(), main->options());
    act([&] { lvl->panels().select(2); });
    EXPECT_TRUE(main->ophide()->visible());
    EXPECT_EQ(reached(), main->ophide());
    act([&] { lvl->panels().closePanel(0); });
    EXPECT_FALSE(main->ophide()->visible());
    EXPECT_EQ(reached(), main->options());
    // Every call of the start function hides it too.
    act([&] {
        main->ophide()->setVisible(true);
        lvl->startFunction();
    });
    EXPECT_FALSE(main->ophide()->visible());
}

TEST_F(HostedLevelTest, TheEndSequenceScoresStoresAndSendsTheShellOn) {
    enter(1);  // level 1 starts at once; its end function follows 300 ms after the score
    rt.advance(4000);
    const int seconds = main->timeCount[1];
    ASSERT_GE(seconds, 3);
    act([&] { lvl->runEndSequence(); });
    EXPECT_FALSE(main->options()->visible());
    EXPECT_FALSE(lvl->find("invantory")->visible());
    EXPECT_FALSE(lvl->find("bck_btn")->visible());
    EXPECT_EQ(main->gameScore[1], shell::scoreOf(seconds));
    EXPECT_EQ(stored("timeCount1"), seconds);
    EXPECT_EQ(main->currentLabel(), "addlevel");
    act([&] { lvl->runEndSequence(); });  // runs once
    rt.advance(299);
    EXPECT_EQ(main->currentLabel(), "addlevel");
    rt.advance(1 + engine::kTickMs);  // the first tick at or after 300 ms
    EXPECT_EQ(main->currentLabel(), "escapepage");
    rt.advance(3000);
    EXPECT_EQ(main->timeCount[1], seconds);  // the score stopped the level timer
}

TEST_F(HostedLevelTest, NothingOfALevelRunsOnceTheRoomHostHasLetItGo) {
    enter(3);
    int ran = 0;
    act([&] {
        lvl->callStart();
        lvl->checkAfter(500, {}, [&] { ++ran; });
        lvl->every(200, [&] { ++ran; });
        lvl->goScene("z1");
    });
    act([&] { main->gotoAndStop("levelpage"); });
    rt.advance(3000);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(fwtest::StepProp::steps(), 0);
    EXPECT_FALSE(lvl->started());
}

}  // namespace
