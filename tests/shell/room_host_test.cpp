// The room host: built-in levels by class name, the placeholder, and the level packages.
#include "engine/services/Services.h"
#include "shell/Package.h"
#include "tests/shell/ShellFixture.h"

using RoomHost = ShellTest;

TEST_F(RoomHost, OptionsButtonComesFirstAndTheLevel10msLater) {
    launchToTitle();
    // Done by hand instead of through enterLevel(), whose closing 20 ms wait would skip the moment
    // when the host is still empty.
    rt.handle([&] { main->lev = 3; main->gotoAndStop("levelpage"); });
    tap("coml.comlevel.levl3");
    ASSERT_EQ(main->currentLabel(), "addlevel");
    EXPECT_TRUE(obj("options")->visible());
    EXPECT_FALSE(obj("ophide")->visible());
    EXPECT_EQ(main->cont_mc()->numChildren(), 0);
    rt.advance(5);
    EXPECT_EQ(main->cont_mc()->numChildren(), 0);
    // Together with the 5 ms above this makes 20 ms, past the 10 ms delay.
    rt.advance(15);
    ASSERT_EQ(main->cont_mc()->numChildren(), 1);
    EXPECT_EQ(main->bgClip, main->cont_mc()->childAt(0));
    EXPECT_EQ(main->bgClip->name, "level3");
    // The fixture sets the built-in level classes aside, so level 3 is the placeholder, which
    // writes its number into this caption.
    EXPECT_EQ(text("cont_mc.level3.caption_txt"), "Level 3");
    EXPECT_FALSE(obj("loader_mc")->visible());
}

TEST_F(RoomHost, EveryEntryMakesANewLevelAndTheCountGoesOn) {
    launchToTitle();
    enterLevel(3);
    levelStarts(3);
    // A weak pointer, so that the test does not itself keep the old level alive and spoil the
    // check below.
    std::weak_ptr<engine::DisplayObject> first = main->bgClip->self();
    // levelStarts() has already let 500 ms pass, so this ends at 40.5 s, between two ticks, with a
    // count of 40.
    rt.advance(40000);
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(main->currentLabel(), "levelpage");
    rt.advance(10000);  // not counted: the panel stopped the timer and nothing started it
    EXPECT_EQ(main->timeCount[3], 40);
    enterLevel(3);
    EXPECT_TRUE(first.expired());  // the old level went with the room host
    EXPECT_EQ(main->cont_mc()->numChildren(), 1);
    levelStarts(3);
    rt.advance(5000);
    // The new entry continues from 40 instead of starting at 0: 5.5 s on the restarted timer add
    // five.
    EXPECT_EQ(main->timeCount[3], 45);
    // After the host is left bgClip still holds the last level (never a dangling pointer).
    openOptions();
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(main->bgClip->name, "level3");
    EXPECT_FALSE(main->bgClip->onStage());
}

// Has no behaviour of its own; the test only asks whether the hosted level is of this type.
class Level4Stub : public engine::Clip {};

TEST_F(RoomHost, ARegisteredLevelClassIsCreatedByName) {
    // Must come after the fixture's constructor, which removes level1 to level10 from the
    // registry, and before the level is entered. The fixture's destructor erases the entry again.
    engine::ClassRegistry::add("level4", [] { return std::make_shared<Level4Stub>(); });
    launchToTitle();
    enterLevel(4);
    EXPECT_NE(dynamic_cast<Level4Stub*>(main->bgClip), nullptr);
    EXPECT_EQ(main->cont_mc()->childAt(0), main->bgClip);
}

using Packages = ShellTest;

TEST_F(Packages, Level11IsFetchedHostedAndCountedOnItsOwnTimer) {
    launchToTitle();
    engine::Clip* before = main->bgClip;
    // Keeps the answer back so that the loading indicator and the pending state can be seen;
    // without it the 20 ms in enterLevel() could already bring the package in.
    http().hold = true;  // the answer is under way
    enterLevel(11);
    EXPECT_TRUE(obj("loader_mc")->visible());
    EXPECT_TRUE(main->fetchPending());
    ASSERT_EQ(http().urls.size(), 1u);
    EXPECT_EQ(http().urls[0], "http://127.0.0.1:8765/games/velmaren/level11.json");
    http().hold = false;
    rt.advance(500);
    EXPECT_FALSE(main->fetchPending());
    EXPECT_FALSE(obj("loader_mc")->visible());
    // The package arrives inside a holder named "ldr", and the room itself is that holder's first
    // child.
    ASSERT_NE(main->find("cont_mc.ldr"), nullptr);
    auto* room = main->child<engine::Container>("cont_mc.ldr")->childAt(0);
    ASSERT_NE(room, nullptr);
    EXPECT_NE(dynamic_cast<engine::Container*>(room)->find("hit1"), nullptr);
    // The package's level is the running level, as a built-in one is.
    EXPECT_NE(main->bgClip, before);
    EXPECT_EQ(main->bgClip, room);
    EXPECT_EQ(main->bgClip->name, "level11");
    // No levelStarts() here: a package's timer starts by itself when the package is hosted. The
    // release wait of 500 ms plus these 5 s stays under six seconds, so the count is 5.
    rt.advance(5000);
    EXPECT_EQ(main->timeCount[11], 5);
    EXPECT_EQ(main->timeCount[1], 0);  // level 1's count does not grow under a package
    // The options panel pauses and resumes the package's timer; leaving stops it.
    openOptions();
    rt.advance(3000);
    EXPECT_EQ(main->timeCount[11], 5);
    closeOptions();
    // With the 600 ms in closeOptions() at most 2.6 s pass after resuming, which adds two ticks to
    // the 5.
    rt.advance(2000);
    EXPECT_EQ(main->timeCount[11], 7);
    openOptions();
    tap("optionsPanel.menuBtn");
    rt.advance(5000);
    EXPECT_EQ(main->timeCount[11], 7);
    EXPECT_EQ(main->timeCount[1], 0);
}

TEST_F(Packages, Level12IsFetchedAgainOnEveryEntry) {
    launchToTitle();
    enterLevel(12);
    rt.advance(50);
    ASSERT_NE(main->find("cont_mc.ldr"), nullptr);
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    enterLevel(12);
    rt.advance(50);
    // One request per entry: the second visit does not reuse the bytes of the first.
    EXPECT_EQ(http().requests, 2);
    EXPECT_EQ(main->cont_mc()->numChildren(), 1);
}

// Whatever goes wrong with a package, nothing is hosted, the loading indicator stays, no level
// timer counts, and the options panel still leads out.
TEST_F(Packages, BadFetchesAreNeverHosted) {
    // arrange spoils the fake server for one case, and log is the part of the error line that must
    // follow "level 11 package: ".
    struct Case {
        const char* what;
        std::function<void(ShellTest&)> arrange;
        const char* log;
    };
    const Case cases[] = {
        {"server down", [](ShellTest& t) { t.http().down = true; }, "fetch failed (connection refused)"},
        {"one byte changed", [](ShellTest& t) { t.http().tamper = true; }, "refused, its digest does not match"},
        {"not found", [](ShellTest& t) { t.http().bodies.clear(); }, "fetch failed (HTTP 404)"},
        {"other bytes", [](ShellTest& t) { t.http().bodies[shell::settings::packageUrl(11)] = "{\"symbols\": []}"; },
         "refused, its digest does not match"},
        // Cut off by the fetch itself, not received whole and refused afterwards.
        {"twice the package bound",
         [](ShellTest& t) { t.http().bodies[shell::settings::packageUrl(11)] = std::string(2 << 20, ' '); },
         "fetch failed (response larger than 1048576 bytes)"},
    };
    launchToTitle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one running shell and one fake server, so what the previous case spoiled
        // is put right before the next is arranged.
        http().down = http().tamper = false;
        for (int n : {11, 12}) http().bodies[shell::settings::packageUrl(n)] = packageBytes(n);
        c.arrange(*this);
        // Capturing begins before the level is entered, because the fetch can fail within the 20
        // ms that enterLevel() waits.
        testing::internal::CaptureStderr();
        enterLevel(11);
        rt.advance(3000);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("level 11 package: " + std::string(c.log)), std::string::npos) << err;
        // The bound is handed to the fetch itself, so an answer of 2 MiB is cut off at 1048576
        // bytes and never reaches the digest check.
        EXPECT_EQ(http().maxBodies.back(), shell::settings::kMaxPackageBytes);
        EXPECT_EQ(main->find("cont_mc.ldr"), nullptr);
        EXPECT_EQ(main->cont_mc()->numChildren(), 0);
        EXPECT_TRUE(obj("loader_mc")->visible());
        EXPECT_EQ(main->timeCount[11], 0);
        openOptions();
        EXPECT_EQ(obj("optionsPanel")->y(), 328);
        // Shows that the player can get out, and also leaves the shell on the level page, where
        // the next case starts.
        tap("optionsPanel.levelSelectBtn");
        EXPECT_EQ(main->currentLabel(), "levelpage");
    }
}

TEST(BuildPackage, ChecksEveryByte) {
    engine::Runtime rt(engine::makeFakeServices());
    const std::string good = ShellTest::packageBytes(11);
    ASSERT_FALSE(good.empty());
    const std::string digest = shell::settings::packageDigest(11);
    // Checked first, since with a stale setting the good package would be refused too and the
    // cases below would fail for the wrong reason.
    ASSERT_EQ(engine::sha256Hex(good), digest) << "packages/level11.json and its setting differ";
    ASSERT_EQ(engine::sha256Hex(ShellTest::packageBytes(12)), shell::settings::packageDigest(12))
        << "packages/level12.json and its setting differ";

    std::string oneByte = good;
    // Flips a single bit in the middle of the package; its length stays the same.
    oneByte[oneByte.size() / 2] ^= 1;
    // An unfinished JSON text. Like the other made-up packages it is paired with its own digest,
    // so it passes the digest check and is refused for its content.
    const std::string notJson = "{\"format\": 1, \"room\": [";
    const std::string drawingOnly = R"({"root": "r", "symbols": [{"name": "r"}]})";
    const std::string otherFormat = R"({"format": 2, "level": 11, "room": {}, "drawing": {}})";
    const std::string noRoom = R"({"format": 1, "level": 11, "drawing": {}})";
    // Spaces after a JSON value are legal, so the padding changes nothing but the length, which
    // ends 15 bytes over the bound.
    const std::string tooBig = "{\"symbols\": []}" + std::string(shell::settings::kMaxPackageBytes, ' ');
    struct Case {
        const char* what;
        std::string bytes, digest;
        int level;
        std::string why;
    };
    // The level number is checked apart from the digest: package 11 with its correct digest is
    // still refused when level 12 is asked for.
    const Case cases[] = {
        {"one byte changed", oneByte, digest, 11, "digest"},
        {"no digest configured", good, "", 11, "digest"},
        {"not JSON", notJson, engine::sha256Hex(notJson), 11, "not a JSON object"},
        {"a bare drawing", drawingOnly, engine::sha256Hex(drawingOnly), 11, "unknown field 'root'"},
        {"another format", otherFormat, engine::sha256Hex(otherFormat), 11, "'format' must be 1"},
        {"no room", noRoom, engine::sha256Hex(noRoom), 11, "needs a 'room'"},
        {"another level's", good, digest, 12, "'level' must be 12"},
        {"too big", tooBig, engine::sha256Hex(tooBig), 11, "over the bound"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(shell::buildPackage(c.bytes, c.digest, c.level, "test", why), nullptr) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
    std::string why;
    // The same bytes and digest that were refused for level 12 are accepted for 11, which gives
    // the "ldr" holder that the host tests look up as "cont_mc.ldr".
    auto ldr = shell::buildPackage(good, digest, 11, "level11.json", why);
    ASSERT_NE(ldr, nullptr) << why;
    EXPECT_EQ(ldr->name, "ldr");
    EXPECT_EQ(ldr->numChildren(), 1);
}

TEST_F(Packages, AFetchUnderWayWhenTheHostIsLeftIsDropped) {
    launchToTitle();
    http().hold = true;
    enterLevel(11);
    EXPECT_TRUE(main->fetchPending());
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    // The fetch is given up when the host is left, while the answer is still held back, so there
    // is nothing to deliver when it is released.
    EXPECT_FALSE(main->fetchPending());
    enterLevel(3);
    http().hold = false;
    rt.advance(2000);
    // Only level 3 is in the host: the package did not land on top of it.
    ASSERT_EQ(main->cont_mc()->numChildren(), 1);
    EXPECT_EQ(main->cont_mc()->childAt(0)->name, "level3");
    EXPECT_EQ(main->timeCount[11], 0);
    // Nor on another screen.
    http().hold = true;
    // The second round leaves by the menu button, so the late answer for level 12 would find the
    // title page instead of another level.
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    enterLevel(12);
    openOptions();
    tap("optionsPanel.menuBtn");
    http().hold = false;
    rt.advance(2000);
    EXPECT_EQ(main->currentLabel(), "playPage");
    EXPECT_EQ(main->timeCount[12], 0);
}

TEST_F(Packages, APackageArrivingUnderTheOpenPanelStartsCountingWhenItCloses) {
    launchToTitle();
    http().hold = true;
    enterLevel(12);
    openOptions();
    http().hold = false;
    // Long enough for three ticks, but the package is hosted under an open panel and its timer
    // must wait, so the count stays at 0.
    rt.advance(3000);
    ASSERT_NE(main->find("cont_mc.ldr"), nullptr);
    EXPECT_EQ(main->timeCount[12], 0);
    closeOptions();
    // 3.6 s have passed since the panel began to close, which gives three ticks; none is made up
    // for the time under the panel.
    rt.advance(3000);
    EXPECT_EQ(main->timeCount[12], 3);
}

// Art that is legal svg but costs seconds to paint or reaches outside: a package carrying it
// is refused by its art, before anything of it is parsed or painted, though its digest matches.
TEST(BuildPackage, RefusesCostlyOrReachingArt) {
    engine::Runtime rt(engine::makeFakeServices());
    const std::string dir = ROOMESCAPE_ASSET_DIR "/../tests/shell/fixtures/hostile/";
    // The genuine level 11 package is the base, so the added picture is the one thing in each case
    // that can cause a refusal.
    const nlohmann::json good = nlohmann::json::parse(ShellTest::packageBytes(11));
    const std::pair<const char*, const char*> cases[] = {
        {"svg-text-20k.json", "<text> is not allowed"},
        {"svg-use-fanout-10x8.json", "<use> is expanded"},
        {"svg-filter-region.json", "<filter> is not allowed"},
        {"svg-css-escape-url.json", "backslash"},
    };
    for (const auto& [file, reason] : cases) {
        std::ifstream in(dir + file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // A missing fixture would read as empty text, so it is reported here by name before the
        // parser meets it.
        ASSERT_FALSE(ss.str().empty()) << file;
        // The hostile art as one more picture of the room.
        nlohmann::json pkg = good;
        // pkg is a new copy in each round, so the pictures of earlier cases do not pile up and
        // hide the reason of the current one.
        pkg["drawing"]["symbols"][0]["art"].push_back(nlohmann::json::parse(ss.str())["symbols"][0]["art"][0]);
        const std::string bytes = pkg.dump();
        std::string why;
        // The digest is taken from the altered bytes and therefore matches, which leaves the
        // drawing check as the one that must refuse.
        EXPECT_EQ(shell::buildPackage(bytes, engine::sha256Hex(bytes), 11, file, why), nullptr) << file;
        EXPECT_NE(why.find("not a valid drawing"), std::string::npos) << file << ": " << why;
        EXPECT_NE(why.find(reason), std::string::npos) << file << ": " << why;
    }
}
