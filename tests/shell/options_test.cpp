// Options panel, sound, walkthrough links, interstitials and the exit dialog.
#include "tests/shell/ShellFixture.h"

using Options = ShellTest;

TEST_F(Options, PanelPausesTheLevelTimerAndMovesExactly) {
    launchToTitle();
    enterLevel(3);
    levelStarts(3);
    rt.advance(10000);
    EXPECT_EQ(main->timeCount[3], 10);
    tap("options");
    EXPECT_TRUE(obj("stopPanel")->visible());
    EXPECT_TRUE(main->optionsOpen());
    // The slide is over after 500 ms; one tick more lets the panel land on its end position, which
    // the exact comparisons need.
    rt.advance(500 + engine::kTickMs);
    EXPECT_EQ(obj("optionsPanel")->x(), 560);
    EXPECT_EQ(obj("optionsPanel")->y(), 328);
    rt.advance(20000);  // the panel is open: not counted
    EXPECT_EQ(main->timeCount[3], 10);
    // The level beneath takes no taps while the panel is open.
    EXPECT_EQ(rt.hitTarget({640, 780}), obj("stopPanel"));
    tap("optionsPanel.closeOp");
    EXPECT_FALSE(obj("stopPanel")->visible());
    rt.advance(500 + engine::kTickMs);
    EXPECT_EQ(obj("optionsPanel")->y(), -540.15);
    // With the slide above this makes one tick over 10000 ms since the tap on closeOp. Counting
    // resumes at that tap, giving 10 + 10 = 20; from the end of the slide, 9500 ms would give only
    // 19.
    rt.advance(9500);
    EXPECT_EQ(main->timeCount[3], 20);
}

TEST_F(Options, MenuLeavesTheTimerStoppedAndTheNextVisitStartsIt) {
    launchToTitle();
    enterLevel(4);
    levelStarts(4);
    rt.advance(40000);
    openOptions();
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_FALSE(obj("stopPanel")->visible());
    // The menu hides the cover without restarting the timer, so these 30 s add nothing. The count
    // stays in main and the next visit goes on from it: 40 + 2 = 42.
    rt.advance(30000);
    EXPECT_EQ(main->timeCount[4], 40);
    tap("play_btn");
    enterLevel(4);
    EXPECT_EQ(obj("optionsPanel")->y(), -540.15);  // at rest again on the next entry
    levelStarts(4);
    rt.advance(2000);
    EXPECT_EQ(main->timeCount[4], 42);
}

TEST_F(Options, FirstInterstitialRequestShowsNothingALaterCallShowsIt) {
    launchToTitle();
    enterLevel(2);
    openOptions();
    EXPECT_EQ(ads().requests[engine::AdKind::Interstitial], 1);
    EXPECT_EQ(ads().shows[engine::AdKind::Interstitial], 0);
    closeOptions();
    // The earlier request is still unused. Once its ad is ready, the next call shows it instead of
    // asking again, so requests stays at 1.
    ads().setReady(engine::AdKind::Interstitial, true);
    rt.handle([&] { main->interAdFun(); });  // a puzzle solved
    EXPECT_EQ(ads().shows[engine::AdKind::Interstitial], 1);
    EXPECT_EQ(ads().requests[engine::AdKind::Interstitial], 1);
}

TEST_F(Options, MutingStopsTheMusicAndTheTitleStaysSilent) {
    launchToTitle();
    enterLevel(2);
    openOptions();
    EXPECT_EQ(clip("optionsPanel.sound")->currentFrame(), 1);
    // Taken before muting: the return to the title must not start the music, which leaves plays
    // unchanged, and unmuting must start it exactly once, giving plays + 1.
    int plays = audio().plays;
    tap("optionsPanel.sound");
    EXPECT_TRUE(main->pauseSoundVar);
    EXPECT_TRUE(main->soundVar);
    EXPECT_FALSE(audio().isPlaying);
    EXPECT_EQ(clip("optionsPanel.sound")->currentFrame(), 2);
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_FALSE(audio().isPlaying);
    EXPECT_EQ(audio().plays, plays);
    tap("play_btn");
    enterLevel(2);
    openOptions();
    EXPECT_EQ(clip("optionsPanel.sound")->currentFrame(), 2);  // the panel shows the muted state
    tap("optionsPanel.sound");
    EXPECT_FALSE(main->pauseSoundVar);
    EXPECT_FALSE(main->soundVar);
    EXPECT_TRUE(audio().isPlaying);
    EXPECT_EQ(audio().plays, plays + 1);
    EXPECT_EQ(audio().lastLoops, -1);
}

TEST_F(Options, WalkthroughLinks) {
    launchToTitle();
    enterLevel(1);
    openOptions();
    std::vector<std::string> links;
    for (int n = 0; n <= 14; ++n) {
        main->lev = n;
        // The size tells a tap that opened nothing from one that opened the same link again.
        // back() alone could not: after 13 and 14 it still holds the link of level 12.
        size_t before = browser().links.size();
        tap("optionsPanel.walk_mc");
        links.push_back(browser().links.size() > before ? browser().links.back() : "");
    }
    EXPECT_EQ(links[0], "");
    EXPECT_EQ(links[13], "");
    EXPECT_EQ(links[14], "");
    for (int n = 1; n <= 7; ++n) {
        EXPECT_NE(links[n], "") << n;
        for (int m = 1; m < n; ++m) EXPECT_NE(links[n], links[m]) << n << " " << m;
        EXPECT_NE(links[n], links[8]) << n;
    }
    for (int n = 9; n <= 12; ++n) EXPECT_EQ(links[n], links[8]) << n;
    EXPECT_NE(links[8].find("youtube.com"), std::string::npos);
}

using ExitDialog = ShellTest;

TEST_F(ExitDialog, BackKeyOnThePreloaderAndNoFadesIt) {
    launch();
    rt.advance(200);
    backKey();
    auto* dlg = obj("gamesClose_mc");
    EXPECT_TRUE(dlg->visible());
    EXPECT_EQ(dlg->alpha(), 1);
    EXPECT_EQ(dlg->x(), 647);
    EXPECT_EQ(dlg->y(), 381);
    tap("gamesClose_mc.no_btn");
    // 350 ms falls inside the fade, so the dialog is half transparent but still visible. Only the
    // end of the fade, past by 750 ms, hides it and moves it to y 1500.
    rt.advance(350);
    EXPECT_TRUE(dlg->visible());
    EXPECT_GT(dlg->alpha(), 0);
    EXPECT_LT(dlg->alpha(), 1);
    rt.advance(400);
    EXPECT_FALSE(dlg->visible());
    EXPECT_EQ(dlg->y(), 1500);
    EXPECT_EQ(dlg->alpha(), 0);
    // The preloader went on under it.
    rt.advance(3000);
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_EQ(app().exitCalls, 0);
}

TEST_F(ExitDialog, BackKeyDuringTheFadeKeepsTheDialog) {
    launchToTitle();
    backKey();
    tap("gamesClose_mc.no_btn");
    rt.advance(300);
    backKey();
    // A fade left running would end well within this second, hide the dialog and move it to 1500.
    // Opening it again therefore has to cancel the fade as well as restore alpha and position.
    rt.advance(1000);
    EXPECT_TRUE(obj("gamesClose_mc")->visible());
    EXPECT_EQ(obj("gamesClose_mc")->alpha(), 1);
    EXPECT_EQ(obj("gamesClose_mc")->y(), 381);
}

TEST_F(ExitDialog, PausesNothingAndYesExits) {
    launchToTitle();
    enterLevel(5);
    levelStarts(5);
    backKey();
    // Unlike the options panel, the dialog leaves the level timer running: 4 s under it count as
    // 4.
    rt.advance(4000);
    EXPECT_EQ(main->timeCount[5], 4);
    EXPECT_TRUE(audio().isPlaying);
    tap("gamesClose_mc.yes_btn");
    EXPECT_EQ(app().exitCalls, 1);
    EXPECT_FALSE(audio().isPlaying);
}
