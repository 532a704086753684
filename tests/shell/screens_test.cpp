// Start-up, preloader, title, level select and its pages, level complete, links, adverts.
#include "shell/PreloaderClass.h"
#include "tests/shell/ShellFixture.h"

using Startup = ShellTest;

// Launches the game on the fixture's fakes, moves its clock by advance() and reads back labels,
// strip positions and the fakes' counters. A test starts with launch() for the preloader or
// launchToTitle() for the later screens, then plays by taps, by the fixture's level helpers or by
// setting fields of main. Many advances stop just short of or just past a wait or tween, so the
// checks around them pin its length. The level select cases share one layout, two levels to a page
// on a strip that slides sideways.
TEST_F(Startup, ConstructionShowsTheBannerKeepsAwakeAndGoesFullScreen) {
    launch();
    EXPECT_TRUE(ads().bannerShown);
    EXPECT_EQ(ads().bannerId, shell::settings::kBannerId);
    EXPECT_EQ(ads().interstitialId, shell::settings::kInterstitialId);
    EXPECT_EQ(ads().videoId, shell::settings::kVideoId);
    EXPECT_TRUE(app().awake);
    EXPECT_TRUE(app().fullScreen);
    EXPECT_EQ(shell::Main::instance(), main);
    EXPECT_FALSE(obj("stopPanel")->visible());
    // The slots are indexed by level number, and the last one checked matches the selectCnt of 12.
    EXPECT_EQ(main->URLArray[11], "http://127.0.0.1:8765/games/velmaren/level11.json");
    EXPECT_EQ(main->URLArray[12], "http://127.0.0.1:8765/games/velmaren/level12.json");
    EXPECT_EQ(main->selectCnt, 12);
    // fieldValue() gives text, so numbers are compared as strings here.
    EXPECT_EQ(main->fieldValue("timeCount3"), "0");
    EXPECT_EQ(main->fieldValue("lev"), "11");
}

TEST_F(Startup, PreloaderCountsOneAFrameThenWaitsASecond) {
    launch();
    auto* pre = dynamic_cast<shell::PreloaderClass*>(obj("preloader"));
    ASSERT_NE(pre, nullptr);
    // One step per frame (tick), from the first frame on.
    rt.advance(0);  // the first frame, at time 0
    ASSERT_EQ(pre->loadedval, 1);
    // The count and the tick number stay equal up to 100, so a skipped or doubled step fails on
    // the tick where it happens.
    while (rt.tickCount() < 100) {
        rt.advance(engine::kTickMs);
        ASSERT_EQ(pre->loadedval, double(rt.tickCount()));
    }
    EXPECT_TRUE(pre->loadingVar);
    EXPECT_EQ(pre->txtPerct, 100);
    EXPECT_EQ(main->currentFrame(), 1);
    // The wait starts when the count reaches 100. After 980 ms the game is still on frame 1, and
    // at 980 + 60 = 1040 ms the second has passed; the margin lets the end fall on a tick instead
    // of on exactly 1000.
    rt.advance(980);
    EXPECT_EQ(main->currentFrame(), 1);
    rt.advance(60);
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(Startup, PreloaderNeverRunsAheadOfTheLoadedShare) {
    launch();
    auto* pre = dynamic_cast<shell::PreloaderClass*>(obj("preloader"));
    ASSERT_NE(pre, nullptr);
    double share = 0.304;  // rounds to 30
    // The lambda holds share by reference, so assigning to share further down changes what the
    // preloader reads without setting loadedShare again.
    pre->loadedShare = [&] { return share; };
    // This is far more time than thirty steps need, so it is the loaded share that holds the count
    // at 30.
    rt.advance(5000);
    EXPECT_EQ(pre->txtPerct, 30);
    EXPECT_EQ(pre->loadedval, 30);
    EXPECT_EQ(main->currentFrame(), 1);
    share = 0.995;  // rounds up to 100
    // Long enough for the steps from 30 to 100, but too short for the one-second wait after them
    // as well, so frame 1 still shows.
    rt.advance(1200);  // 70 more frames
    EXPECT_EQ(pre->loadedval, 100);
    EXPECT_EQ(main->currentFrame(), 1);
    rt.advance(1000);  // the preloader leaves with frame 1
    EXPECT_EQ(main->currentLabel(), "playPage");
}

using Title = ShellTest;

TEST_F(Title, EveryEntryStartsTheMusicAgainUnlessMuted) {
    launchToTitle();
    EXPECT_EQ(audio().plays, 1);
    EXPECT_EQ(audio().lastMusic, "bgSound");
    EXPECT_TRUE(audio().isPlaying);
    tap("play_btn");
    EXPECT_EQ(main->currentLabel(), "levelpage");
    enterLevel(2);
    openOptions();
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_EQ(audio().plays, 2);
    EXPECT_TRUE(audio().isPlaying);
}

TEST_F(Title, ActivationIsWiredFromTheFirstTitleEntry) {
    launch();
    rt.handle([&] { app().deactivate(); });
    // The preloader is still running and the title has not hooked up its handlers, so deactivation
    // stops nothing.
    EXPECT_EQ(audio().stops, 0);
    rt.advance(3000);
    // Reaching the title has already started the music, so the count is taken here and activation
    // must add exactly one to it.
    int plays = audio().plays;
    rt.handle([&] { app().deactivate(); });
    EXPECT_FALSE(audio().isPlaying);
    rt.handle([&] { app().activate(); });
    EXPECT_TRUE(audio().isPlaying);
    EXPECT_EQ(audio().plays, plays + 1);
    // With pauseSoundVar set, coming back to the foreground must leave the music off.
    main->pauseSoundVar = true;
    rt.handle([&] { app().deactivate(); });
    rt.handle([&] { app().activate(); });
    EXPECT_FALSE(audio().isPlaying);
}

using LevelSelect = ShellTest;

TEST_F(LevelSelect, EntryShowsThePageOfLev) {
    struct Case {
        int lev;
        double x;
        bool next, prev;
    };
    // The page index is (lev - 1) / 2 in whole numbers: 7 gives 3 and x -3000, 12 gives 5 and x
    // -5000, while index 0 sits at 60. nextlevel is hidden on the lowest page and prevlevel on the
    // highest, because prevlevel turns towards the higher levels.
    const Case cases[] = {{1, 60, false, true},     {2, 60, false, true},     {3, -1000, true, true},
                          {4, -1000, true, true},   {6, -2000, true, true},   {7, -3000, true, true},
                          {10, -4000, true, true},  {11, -5000, true, true},  {12, -5000, true, true},
                          {13, -6000, true, false}, {14, -6000, true, false},
                          {0, 60, true, true},      {15, 60, true, true}};  // outside: as drawn
    launchToTitle();
    for (auto c : cases) {
        rt.handle([&] {
            // The detour over the title makes levelpage a new entry for this case. lev is set in
            // between because the entry picks the page from it.
            main->gotoAndStop("playPage");
            main->lev = c.lev;
            main->gotoAndStop("levelpage");
        });
        auto* strip = clip("coml.comlevel");
        EXPECT_EQ(strip->x(), c.x) << "lev " << c.lev;
        EXPECT_EQ(strip->y(), shell::Main::kStripY) << "lev " << c.lev;
        EXPECT_EQ(obj("nextlevel")->visible(), c.next) << "lev " << c.lev;
        EXPECT_EQ(obj("prevlevel")->visible(), c.prev) << "lev " << c.lev;
    }
}

TEST_F(LevelSelect, FirstVisitShowsLevels11And12AndEnablesTwelveButtons) {
    launchToTitle();
    tap("play_btn");
    EXPECT_EQ(clip("coml.comlevel")->x(), -5000);
    EXPECT_TRUE(obj("nextlevel")->visible());
    EXPECT_TRUE(obj("prevlevel")->visible());
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(clip("coml.comlevel.levl" + std::to_string(n))->currentFrame(), n <= 12 ? 2 : 1) << n;
    // Buttons 13 and 14 keep frame 1 and ignore taps.
    tap("prevlevel");
    // Lets the one-second slide finish, so the taps meet buttons 13 and 14 at rest on the screen.
    rt.advance(1100);
    tap("coml.comlevel.levl13");
    EXPECT_EQ(main->currentLabel(), "levelpage");
    EXPECT_EQ(main->lev, 11);
    tap("coml.comlevel.levl14");
    EXPECT_EQ(main->currentLabel(), "levelpage");
}

TEST_F(LevelSelect, PageTurnsTable) {
    struct Case {
        double from;
        bool towardHigher;  // prevlevelfun; else nextfunction
        double to;
        bool next, prev;    // page buttons after the press (unchanged when `to` == `from`)
    };
    // At 60 a next press and at -6000 a prev press have nowhere to go, so the strip stays. -2500
    // lies between two pages and neither handler turns from it, so strip and buttons keep their
    // state.
    const Case cases[] = {
        {60, false, 60, false, true},       {60, true, -1000, true, true},
        {-1000, false, 60, false, true},    {-1000, true, -2000, true, true},
        {-2000, false, -1000, true, true},  {-3000, true, -4000, true, true},
        {-4000, false, -3000, true, true},  {-5000, true, -6000, true, false},
        {-5000, false, -4000, true, true},  {-6000, false, -5000, true, true},
        {-6000, true, -6000, true, false},  {-2500, true, -2500, true, true},
        {-2500, false, -2500, true, true},
    };
    launchToTitle();
    tap("play_btn");
    for (auto c : cases) {
        auto* strip = clip("coml.comlevel");
        strip->setPos(c.from, shell::Main::kStripY);
        // The page buttons as the page `from` would have them, so "unchanged" is visible.
        bool n0 = c.from != 60, p0 = c.from != -6000;
        obj("nextlevel")->setVisible(n0);
        obj("prevlevel")->setVisible(p0);
        engine::Event e;
        rt.handle([&] {
            // The handlers are called directly because some rows start with the button hidden that
            // a tap would need.
            if (c.towardHigher) main->prevlevelfun(e);
            else main->nextfunction(e);
        });
        // Buttons change at the press, the strip arrives after exactly one second.
        EXPECT_EQ(obj("nextlevel")->visible(), c.next) << c.from << (c.towardHigher ? " prev" : " next");
        EXPECT_EQ(obj("prevlevel")->visible(), c.prev) << c.from << (c.towardHigher ? " prev" : " next");
        // One tick more than the second, so the last step of the tween has run before x is
        // compared exactly.
        rt.advance(1000 + engine::kTickMs);
        EXPECT_EQ(strip->x(), c.to) << c.from << (c.towardHigher ? " prev" : " next");
        EXPECT_EQ(strip->y(), shell::Main::kStripY);
    }
}

TEST_F(LevelSelect, APressDuringTheTweenDoesNothing) {
    launchToTitle();
    rt.handle([&] { main->lev = 1; });
    tap("play_btn");
    EXPECT_EQ(clip("coml.comlevel")->x(), 60);
    tap("prevlevel");
    rt.advance(500);
    // This press falls in the middle of the slide. At 500 + 520 = 1020 ms the strip rests one page
    // on, so the press neither added a page nor started the tween over.
    tap("prevlevel");
    rt.advance(520);
    EXPECT_EQ(clip("coml.comlevel")->x(), -1000);  // levels 3 and 4
    // A press after the slide turns the page again, which shows that the block ends with the
    // tween.
    tap("prevlevel");
    rt.advance(1020);
    EXPECT_EQ(clip("coml.comlevel")->x(), -2000);  // levels 5 and 6
    tap("coml.comlevel.levl6");
    EXPECT_EQ(main->lev, 6);
    EXPECT_EQ(main->currentLabel(), "addlevel");
}

using LevelComplete = ShellTest;

TEST_F(LevelComplete, ShowsTheScoreAndReturnsToThePageOfTheLevel) {
    launchToTitle();
    enterLevel(5);
    levelStarts(5);
    rt.advance(60000);
    escapeLevel(5);
    EXPECT_EQ(main->currentLabel(), "escapepage");
    EXPECT_EQ(text("levelscore_txt"), "83333");
    EXPECT_EQ(ads().requests[engine::AdKind::Video], 1);
    // The video was requested, but the fake has none ready, so nothing is shown.
    EXPECT_EQ(ads().shows[engine::AdKind::Video], 0);
    tap("nextbtnn");
    EXPECT_EQ(main->currentLabel(), "levelpage");
    EXPECT_EQ(clip("coml.comlevel")->x(), -2000);
    EXPECT_NEAR(clip("coml.comlevel.levl5")->getBounds(nullptr).x, 300, 3);  // on screen
}

TEST_F(LevelComplete, AZeroScoreShowsZeroAndAReadyVideoIsShown) {
    launchToTitle();
    enterLevel(6);
    // Set before the escape, because entering the level complete screen is what shows a ready
    // video.
    ads().setReady(engine::AdKind::Video, true);
    escapeLevel(6);  // escaped at once: a count of 0
    EXPECT_EQ(text("levelscore_txt"), "0");
    EXPECT_EQ(ads().shows[engine::AdKind::Video], 1);
    EXPECT_EQ(stored("gameScore6"), std::nullopt);  // a score of 0 is never stored
}

TEST_F(LevelComplete, LinksOfTheScreens) {
    launchToTitle();
    tap("Rate_mc");
    ASSERT_EQ(browser().links.size(), 1u);
    EXPECT_EQ(browser().links.back(), shell::settings::kStorePage);
    tap("play_btn");
    tap("more_btn");
    EXPECT_EQ(browser().links.back(), shell::settings::kMakerPage);
    enterLevel(1);
    escapeLevel(1);
    tap("Rate_mc");
    EXPECT_EQ(browser().links.back(), shell::settings::kStorePage);
    tap("more_btn");
    EXPECT_EQ(browser().links.back(), shell::settings::kMakerPage);
    // back() checks the newest link alone; the total of four shows that no tap opened a second
    // one.
    EXPECT_EQ(browser().links.size(), 4u);
}
