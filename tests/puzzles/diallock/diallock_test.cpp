// The dial lock: every member's data run through the one mechanism (solving, the success step
// and its order), wrap-around, the wiring delay, gate flags, the running count, and the step
// dropped with its scene.
#include <random>

#include "puzzles/diallock/DialLock.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"

using framework::Params;
using puzzles::Ad;
using puzzles::DialLockParams;

using pztest::child;
using pztest::framedSymbol;
using pztest::json;
using pztest::onFrames;

namespace {

DialLockParams& nextLock() { return pztest::next<DialLockParams>(); }
using pztest_lock = pztest::Made<puzzles::DialLock, DialLockParams>;

}  // namespace

ENGINE_REGISTER_CLASS(pztest_lock);

namespace {

// One member of the family: its level's row, its data, and where its lock stands.
struct LockCase {
    std::string name;
    int level;
    DialLockParams p;
    std::vector<std::string> scenes;  // the level's scenes; the lock stands on "pz"
    std::string holderProp{};         // the lock stands on frame 2 of this prop of "pz"
    int clueItem = 0;                 // picked up first; freefun's clue item
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name; }

const std::vector<std::string> kScenes2{"bg1", "z1", "z2", "pz", "page2"};

std::vector<LockCase> members() {
    std::vector<LockCase> v;
    v.push_back({"lev2_puzzle1", 2,
                 {.cellPrefix = "n", .frames = 3, .answers = {1, 2, 3}, .gates = {"a1", "a11", "a2", "a3"},
                  .wireDelayMs = 100, .disarm = false, .dropCursor = false, .takeOut = {.item = 1, .ifFlag = "n1"},
                  .success = {.openFlag = "a4", .scene = "page2", .interAd = Ad::InStep}},
                 kScenes2});
    v.push_back({"lev2_puzzle3", 2,
                 {.cellPrefix = "n", .frames = 10, .answers = {8, 3, 5}, .gates = {"a10"}, .wireDelayMs = 100,
                  .wireUnless = "a12", .ownCounts = true,
                  .success = {.delayMs = 200, .openFlag = "a12", .scene = "page2"}},
                 kScenes2});
    v.push_back({"lev2_puzzle2", 2,
                 {.cellPrefix = "n", .frames = 9,
                  .answers = {{2, 4}, 9, 9, 6, 8, 9, 5, {3, 1}, 8, {2, 4}, 5, {3, 1}, 9, 9, {2, 4}, {2, 4}, 9, 9, 9, 9, 5, 7, 9, 9},
                  .gates = {"a6"}, .wireDelayMs = 100, .disarm = false, .dropCursor = false,
                  .success = {.openFlag = "a8", .prop = "line_puz", .propFrame = 3}},
                 kScenes2, "line_puz"});
    v.push_back({"puz4", 3,
                 {.cellPrefix = "d", .frames = 10, .answers = {9, 8}, .gates = {"open1"},
                  .success = {.openFlag = "open6", .freefun = 1, .scene = "zoom4"}},
                 {"bg1", "z1", "z2", "pz", "zoom4"}, "", 5});
    v.push_back({"solve1", 4,
                 {.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {5, 8, 3, 10}, .gates = {"cl1", "cl2"},
                  .success = {.openFlag = "open10", .scene = "zoom2"}},
                 {"bg1", "z1", "zoom2", "pz"}});
    v.push_back({"sol2", 5,
                 {.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {6, 10, 5}, .gates = {"th4"},
                  .success = {.openFlag = "open8", .freefun = 1, .scene = "zoom13", .interAd = Ad::InStep}},
                 {"bg1", "z1", "z2", "pz", "zoom13"}, "", 4});
    v.push_back({"sol3", 5,
                 {.cellPrefix = "l", .frames = 5, .answers = {4, 1, 3, 2}, .gates = {"use4"},
                  .success = {.openFlag = "open9", .selfFrame = 2}},
                 {"bg1", "z1", "z2", "pz"}});
    v.push_back({"puzzlef1", 6,
                 {.cellPrefix = "z", .frames = 10, .answers = {9, 3, 7, 5}, .gates = {"ph1"}, .test = puzzles::Test::RunningCount,
                  .wireDelayMs = 300, .dropCursor = false,
                  .success = {.openFlag = "opennumber", .freefun = 1, .prop = "boxx", .propFrame = 3}},
                 {"s1", "z1", "z2", "pz"}, "boxx", 2});
    v.push_back({"puzzlef4", 6,
                 {.cellPrefix = "z", .frames = 10, .answers = {3, 5, 9}, .gates = {"ph8"}, .test = puzzles::Test::RunningCount,
                  .wireDelayMs = 300, .dropCursor = false, .display = "s",
                  .success = {.openFlag = "openfinal", .prop = "exxit", .propFrame = 2}},
                 {"s1", "z1", "z2", "pz"}});
    v.push_back({"puzzleg6", 7,
                 {.cellPrefix = "z", .frames = 4, .answers = {1, 3, 2, 4, 4, 3, 2, 1}, .gates = {"ph9"},
                  .wireDelayMs = 100, .inner = "s", .button = "b1", .startFrames = {4, 3, 2, 1, 1, 3, 2, 4},
                  .success = {.openFlag = "openwheel", .prop = "blackbox", .propFrame = 4}},
                 {"s1", "z1", "z2", "pz"}});
    v.push_back({"puzzleh2", 8,
                 {.cellPrefix = "z", .frames = 26, .answers = {7, 18, 1, 22, 5, 12}, .gates = {"ph5", "use1"},
                  .test = puzzles::Test::RunningCount, .wireDelayMs = 300, .dropCursor = false,
                  .success = {.openFlag = "openpaper", .scene = "s5"}},
                 {"s1", "z1", "s5", "pz"}});
    v.push_back({"numPzl1_lvl1", 10,
                 {.cellPrefix = "s", .frames = 10, .answers = {4, 1, 4, 1}, .gates = {"use1"}, .test = puzzles::Test::RunningCount,
                  .wireDelayMs = 300, .success = {.openFlag = "su", .prop = "baseImage.cse", .propFrame = 2}},
                 {"s1", "z1", "z2", "pz"}});
    return v;
}

// The lock's drawing for `p`: cells of p.frames frames in a row (in the holder when there is
// one), the displays, the discs' inner clips and the button; two frames of its own.
json lockSymbols(const DialLockParams& p, json& placeOnScene) {
    const int k = int(p.answers.size());
    const int frames = p.frames > 0 ? p.frames : 10;
    json syms = json::array({framedSymbol("pz_cell", frames), framedSymbol("pz_box4", 4, 80, 40)});
    json cells = json::array();
    for (int i = 1; i <= k; ++i) {
        const double x = 40.0 * (i - 1), y = 0;
        if (!p.inner.empty()) {
            cells.push_back(child(p.cellPrefix + std::to_string(i), "pz_disc", x, y));
        } else {
            cells.push_back(child(p.cellPrefix + std::to_string(i), "pz_cell", x, y));
        }
        if (!p.display.empty()) cells.push_back(child(p.display + std::to_string(i), "pz_cell", x, 60));
    }
    if (!p.inner.empty()) {
        // A disc has four frames of its own and holds the stepped clip `s` on each of them.
        syms.push_back({{"name", "pz_disc"}, {"frames", 4}, {"art", json::array({pztest::box(36, 36, "#664422")})},
                        {"children", json::array({child(p.inner, "pz_cell", 6, 6)})}});
        syms.back()["children"][0]["frames"] = json::array({1, 4});
    }
    json lock{{"name", "pz_lock"}, {"class", "pztest_lock"}, {"frames", 2}, {"children", json::array()}};
    if (!p.holder.empty()) {
        syms.push_back({{"name", "pz_holder"}, {"children", cells}});
        lock["children"].push_back(child(p.holder, "pz_holder", 0, 0));
    } else {
        lock["children"] = cells;
    }
    if (!p.button.empty()) lock["children"].push_back(child(p.button, "pz_box4", 0, 120));
    for (auto& c : lock["children"]) c["frames"] = json::array({1, 1});
    syms.push_back(lock);
    placeOnScene = child("lock", "pz_lock", 150, 150);
    return syms;
}

class DialLockTest : public pztest::PuzzleTest {
protected:
    // Hosts the level of `c` with its lock on "pz" (or on frame 2 of its holder prop there),
    // with every gate set and its clue item (if any) picked up. The level stays on "z1".
    void host(const LockCase& c, bool gates = true) {
        nextLock() = c.p;
        Params row = Params::forLevel(c.level);
        row.overview = c.scenes[0];
        if (c.clueItem) row.clues = {{.openFlag = c.p.success.openFlag, .onceFlag = "fr1", .items = {c.clueItem}}};
        json lockPlace;
        json syms = lockSymbols(c.p, lockPlace);
        const int pz = int(std::find(c.scenes.begin(), c.scenes.end(), "pz") - c.scenes.begin()) + 1;
        json placed = json::array();
        for (const char* prop : {"boxx", "exxit", "blackbox"})
            placed.push_back(onFrames(child(prop, "pz_box4", 1000, 100), pz, pz));
        placed.push_back(onFrames(child("baseImage", "pz_base", 0, 0), pz, pz));
        syms.push_back({{"name", "pz_base"}, {"children", json::array({child("cse", "pz_box4", 1000, 200)})}});
        if (c.holderProp == "line_puz") {
            syms.push_back({{"name", "pz_linebox"}, {"frames", 3}, {"art", json::array({pztest::box(20, 20)})},
                            {"children", json::array({onFrames(lockPlace, 2, 2)})}});
            placed.push_back(onFrames(child("line_puz", "pz_linebox", 0, 0), pz, pz));
        } else {
            placed.push_back(onFrames(lockPlace, pz, pz));
        }
        enter(row, c.scenes, syms, placed);
        if (c.clueItem) pick(c.clueItem);
        if (c.p.takeOut.item) pick(c.p.takeOut.item);
        // A gate may be a picked flag: set or cleared after the pick-ups.
        for (const auto& g : c.p.gates) lvl->setFlag(g, gates);
    }
    // Enters "pz" (and shows the holder's lock frame) and waits out the wiring delay.
    puzzles::DialLock* show(const LockCase& c, bool wait = true) {
        go("pz");
        if (c.holderProp == "line_puz") act([&] { lvl->toFrame("line_puz", 2); });
        if (wait) rt.advance(c.p.wireDelayMs + 20);
        return lock();
    }
    puzzles::DialLock* lock() { return dynamic_cast<puzzles::DialLock*>(lvl->find(lockPath())); }
    std::string lockPath() { return nextLock().success.prop == "line_puz" ? "line_puz.lock" : "lock"; }
    std::string cellPath(int k) {
        const auto& p = nextLock();
        std::string base = lockPath() + "." + (p.holder.empty() ? "" : p.holder + ".");
        return base + p.cellPrefix + std::to_string(k);
    }
    int frameOf(int k) { return lock()->face(k)->currentFrame(); }
    // Taps that bring cell k from its frame to `frame`.
    int tapsTo(int k, int frame) {
        const int f = lock()->face(k)->totalFrames();
        const int from = nextLock().ownCounts ? lock()->ownCount(k) : frameOf(k);
        return ((frame - from) % f + f) % f;
    }
    // Sets every cell to its first answer frame by taps; returns the number of taps made.
    int dial(const std::function<void()>& beforeLastTap = {}) {
        const auto& p = nextLock();
        std::vector<int> plan;
        for (int k = 1; k <= int(p.answers.size()); ++k)
            for (int t = tapsTo(k, p.answers[size_t(k - 1)].frames[0]); t > 0; --t) plan.push_back(k);
        for (size_t i = 0; i < plan.size(); ++i) {
            if (i + 1 == plan.size() && beforeLastTap) beforeLastTap();
            tapCell(plan[i]);
        }
        return int(plan.size());
    }
    void tapCell(int k) {
        const auto& p = nextLock();
        if (p.button.empty()) {
            tap(cellPath(k));
            return;
        }
        tap(cellPath(k));  // selects the disc
        tap(lockPath() + "." + p.button);
    }
};

class DialLockMembers : public DialLockTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DialLockMembers, OpensOnTheTapThatSetsTheLastCellAndRunsTheSuccessStepInOrder) {
    const LockCase& c = GetParam();
    const auto& s = c.p.success;
    // On arrival at the target scene: the open flag is already set, the clue item gone, and
    // an InStep advert not yet asked for.
    int adsOnArrival = -1;
    bool flagOnArrival = false, clueGoneOnArrival = false;
    if (!s.scene.empty())
        scripts[s.scene] = [&](framework::Level& l) {
            adsOnArrival = adCount();
            flagOnArrival = l.flag(s.openFlag);
            clueGoneOnArrival = c.clueItem && !l.itemClip(c.clueItem)->visible();
        };
    host(c);
    auto* lk = show(c);
    ASSERT_NE(lk, nullptr);
    ASSERT_TRUE(lk->armed());
    const int ads0 = adCount();
    dial([&] { EXPECT_FALSE(lk->opened()); });
    ASSERT_TRUE(lk->opened());
    EXPECT_EQ(adCount() - ads0, s.interAd == Ad::AtWin ? 1 : 0);
    if (c.p.takeOut.item) {
        EXPECT_FALSE(lvl->itemClip(c.p.takeOut.item)->visible());
        EXPECT_EQ(lvl->itemSlot(c.p.takeOut.item) > 0 ? lvl->slotItem(lvl->itemSlot(c.p.takeOut.item)) : 0, 0);
    }
    // Disarmed members take no more taps; lev2_puzzle1 and lev2_puzzle2 stay wired.
    EXPECT_EQ(lk->cell(1)->hasEventListener(engine::EventType::Press), !c.p.disarm);
    EXPECT_EQ(lk->cell(1)->buttonMode, !c.p.dropCursor || !c.p.disarm);

    rt.advance(s.delayMs - 20);
    EXPECT_FALSE(lvl->flag(s.openFlag));
    EXPECT_EQ(lvl->currentLabel(), "pz");
    rt.advance(40);
    EXPECT_TRUE(lvl->flag(s.openFlag));
    if (!s.scene.empty()) {
        EXPECT_EQ(lvl->currentLabel(), s.scene);
        EXPECT_TRUE(flagOnArrival);
        EXPECT_EQ(adsOnArrival - ads0, s.interAd == Ad::AtWin ? 1 : 0);
        if (c.clueItem) { EXPECT_TRUE(clueGoneOnArrival); }
    }
    if (!s.prop.empty()) { EXPECT_EQ(dynamic_cast<engine::Clip*>(lvl->find(s.prop))->currentFrame(), s.propFrame); }
    if (s.selfFrame) { EXPECT_EQ(lock()->currentFrame(), s.selfFrame); }
    if (c.clueItem) { EXPECT_FALSE(lvl->itemClip(c.clueItem)->visible()); }
    EXPECT_EQ(adCount() - ads0, s.interAd == Ad::None ? 0 : 1);
}

TEST_P(DialLockMembers, StaysShutWhileAGateIsUnsetAndOpensOnlyOnALaterWinningTap) {
    const LockCase& c = GetParam();
    host(c, false);
    // Every gate but the last.
    for (size_t i = 0; i + 1 < c.p.gates.size(); ++i) lvl->setFlag(c.p.gates[i]);
    auto* lk = show(c);
    dial();
    EXPECT_FALSE(lk->opened());
    EXPECT_EQ(lk->count(), 0);
    lvl->setFlag(c.p.gates.back());
    // The test runs only after a tap: one cell going round opens it on the first tap that
    // leaves it right again (after F taps, or earlier for a cell with two answer frames).
    const int f = lk->face(1)->totalFrames();
    for (int t = 1; t <= f && !lk->opened(); ++t) {
        tapCell(1);
        const int value = c.p.ownCounts ? lk->ownCount(1) : frameOf(1);
        ASSERT_EQ(lk->opened(), c.p.answers[0].accepts(value)) << "tap " << t;
        if (t == f) { EXPECT_TRUE(lk->opened()); }
    }
    EXPECT_TRUE(lk->opened());
}

TEST_P(DialLockMembers, TapsDuringTheWiringDelayStepNothing) {
    const LockCase& c = GetParam();
    host(c);
    auto* lk = show(c, false);
    const int before = frameOf(1);
    if (c.p.wireDelayMs <= 0) {  // wired on creation: the first tap steps
        EXPECT_TRUE(lk->armed());
        tapCell(1);
        EXPECT_NE(frameOf(1), before);
        return;
    }
    rt.advance(c.p.wireDelayMs - 20);
    tapCell(1);
    EXPECT_EQ(frameOf(1), before);
    EXPECT_FALSE(lk->armed());
    rt.advance(40);
    tapCell(1);
    EXPECT_NE(frameOf(1), before);
}

TEST_P(DialLockMembers, LeavingTheSceneWithinTheDelayDropsTheStep) {
    const LockCase& c = GetParam();
    host(c);
    show(c);
    const int ads0 = adCount();
    dial();
    ASSERT_TRUE(lock()->opened());
    go("z1");  // the back button
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag(c.p.success.openFlag));
    EXPECT_EQ(lvl->currentLabel(), "z1");
    if (c.clueItem) { EXPECT_TRUE(lvl->itemClip(c.clueItem)->visible()); }
    EXPECT_EQ(adCount() - ads0, c.p.success.interAd == Ad::AtWin ? 1 : 0);
    // The next showing is a fresh lock: start frames, not armed during its delay.
    auto* fresh = show(c, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->opened());
    EXPECT_EQ(fresh->armed(), c.p.wireDelayMs <= 0);
    const int start = c.p.startFrames.empty() ? 1 : c.p.startFrames[0];
    EXPECT_EQ(fresh->cell(1)->currentFrame(), start);
}

INSTANTIATE_TEST_SUITE_P(Members, DialLockMembers, ::testing::ValuesIn(members()),
                         [](const auto& info) { return info.param.name; });

// ------------------------------------------------------------------ single rules

LockCase plain(DialLockParams p, int level = 3) {
    return {"plain", level, std::move(p), {"bg1", "z1", "z2", "pz", "zoom4"}};
}

TEST_F(DialLockTest, EveryFrameCountWrapsFromItsLastFrameToFrameOne) {
    for (int f : {3, 4, 5, 6, 9, 10, 26}) {
        SCOPED_TRACE("frames " + std::to_string(f));
        // A gate that never holds keeps the lock shut while the cell goes round.
        LockCase c = plain({.frames = f, .answers = {1}, .gates = {"never"}});
        if (f == 3) {
            host(c);
        } else {
            nextLock() = c.p;
            go("z1");
        }
        // The symbol's frame count follows the case (a new symbol per count).
        json place;
        json syms = lockSymbols(c.p, place);
        for (auto& s : syms) s["name"] = s["name"].get<std::string>() + std::to_string(f);
        for (auto& s : syms)
            if (s.contains("children"))
                for (auto& ch : s["children"]) ch["symbol"] = ch["symbol"].get<std::string>() + std::to_string(f);
        std::string err;
        ASSERT_TRUE(rt.library().loadString(json{{"symbols", syms}}.dump(), "wrap", err)) << err;
        act([&] {
            auto l = rt.library().create("pz_lock" + std::to_string(f));
            l->name = "wrap";
            l->setPos(150, 450);
            lvl->addChild(l);
        });
        auto* lk = dynamic_cast<puzzles::DialLock*>(lvl->find("wrap"));
        ASSERT_TRUE(lk && lk->armed());
        for (int t = 1; t < f; ++t) tap("wrap.n1");
        EXPECT_EQ(lk->face(1)->currentFrame(), f);
        tap("wrap.n1");
        EXPECT_EQ(lk->face(1)->currentFrame(), 1);
        act([&] { lvl->removeChild(lk); });
    }
}

TEST_F(DialLockTest, TheCellsOwnFrameCountServesWhenTheLockGivesNone) {
    host(plain({.frames = 0, .answers = {1}, .gates = {"never"}}));
    auto* lk = show(plain({}));
    for (int t = 1; t <= 10; ++t) tap("lock.n1");  // the fixture's cells have 10 frames
    EXPECT_EQ(lk->face(1)->currentFrame(), 1);
}

TEST_F(DialLockTest, TheRunningCountOpensExactlyWhenEveryCellIsRight) {
    // Random taps on a running-count lock against the all-at-once rule.
    LockCase c = plain({.cellPrefix = "z", .frames = 4, .answers = {2, 4, 1, 3}, .gates = {"g"},
                        .test = puzzles::Test::RunningCount, .success = {.openFlag = "done", .scene = "zoom4"}}, 6);
    c.scenes = {"s1", "z1", "z2", "pz", "zoom4"};
    host(c);
    auto* lk = show(c);
    std::mt19937 rng(7);
    int taps = 0, counted = 0;
    while (!lk->opened() && taps < 2000) {
        const int k = int(rng() % 4) + 1;
        tap(cellPath(k));
        ++taps;
        bool all = true;
        for (int i = 1; i <= 4; ++i) all = all && lk->face(i)->currentFrame() == c.p.answers[size_t(i - 1)].frames[0];
        ASSERT_EQ(lk->opened(), all) << "after tap " << taps;
        if (lk->count() > 0) ++counted;
    }
    EXPECT_TRUE(lk->opened());
    EXPECT_GT(counted, 0);  // the count did carry over between taps on the way
}

TEST_F(DialLockTest, ATwoValuedCellTakesEitherOfItsFramesAndNoOther) {
    for (int first : {2, 4, 3}) {
        SCOPED_TRACE("cell 1 on frame " + std::to_string(first));
        LockCase c = plain({.frames = 9, .answers = {{2, 4}, 9}, .gates = {"a6"}});
        if (first == 2) host(c);
        nextLock() = c.p;
        go("z1");
        auto* lk = show(c);
        while (lk->face(1)->currentFrame() != first) tap(cellPath(1));
        while (lk->face(2)->currentFrame() != 9) tap(cellPath(2));
        EXPECT_EQ(lk->opened(), first != 3);
    }
}

TEST_F(DialLockTest, OwnCountsRiseToTenAndWrapToOneAndWiringWaitsForTheOpenFlag) {
    LockCase c = plain({.frames = 10, .answers = {8, 3, 5}, .gates = {"a10"}, .wireDelayMs = 100,
                        .wireUnless = "a12", .ownCounts = true}, 2);
    c.scenes = kScenes2;
    host(c);
    auto* lk = show(c);
    for (int t = 0; t < 9; ++t) tap(cellPath(1));
    EXPECT_EQ(lk->ownCount(1), 10);
    EXPECT_EQ(lk->face(1)->currentFrame(), 10);
    EXPECT_EQ(lk->fieldValue("countu1"), "10");
    tap(cellPath(1));
    EXPECT_EQ(lk->ownCount(1), 1);
    EXPECT_EQ(lk->face(1)->currentFrame(), 1);
    // With its open flag set the lock is never wired.
    lvl->setFlag("a12");
    go("z1");
    lk = show(c);
    EXPECT_FALSE(lk->armed());
    tap(cellPath(1));
    EXPECT_EQ(lk->ownCount(1), 1);
    EXPECT_FALSE(lk->cell(1)->buttonMode);
}

TEST_F(DialLockTest, AnOpenedLockLeftWiredStartsAnotherStepOnTheNextWinningTap) {
    // lev2_puzzle2 stays wired: a further winning tap within the delay asks for a second
    // advert; the first step sends the box on, which takes the lock and its second step away.
    LockCase c = plain({.frames = 3, .answers = {2}, .gates = {}, .disarm = false, .dropCursor = false,
                        .success = {.openFlag = "a8", .prop = "boxx", .propFrame = 3}}, 2);
    c.scenes = kScenes2;
    host(c);
    auto* lk = show(c);
    const int ads0 = adCount();
    tap(cellPath(1));
    ASSERT_TRUE(lk->opened());
    for (int t = 0; t < 3; ++t) tap(cellPath(1));  // round again to frame 2
    EXPECT_EQ(lk->wins(), 2);
    EXPECT_EQ(adCount() - ads0, 2);
    rt.advance(1000);
    EXPECT_TRUE(lvl->flag("a8"));
    EXPECT_EQ(lvl->clipPart("boxx")->currentFrame(), 3);
}

TEST_F(DialLockTest, ADisarmedLockIgnoresFurtherTapsAndAsksForOneAdvert) {
    LockCase c = plain({.frames = 10, .answers = {2, 1}, .gates = {"g"},
                        .success = {.openFlag = "open6", .scene = "zoom4"}});
    host(c);
    auto* lk = show(c);
    const int ads0 = adCount();
    tap(cellPath(1));
    ASSERT_TRUE(lk->opened());
    tap(cellPath(1));
    tap(cellPath(2));
    EXPECT_EQ(lk->face(1)->currentFrame(), 2);
    EXPECT_EQ(lk->face(2)->currentFrame(), 1);
    EXPECT_EQ(lk->wins(), 1);
    EXPECT_EQ(adCount() - ads0, 1);
}

TEST_F(DialLockTest, ALockThatStaysOnStageOutOfViewStillRunsItsStep) {
    // A lock in a close-up panel lives as long as the level: closing the panel (here: moving
    // the lock out of view and changing scene) leaves it on stage, so its step runs.
    LockCase c = plain({.frames = 5, .answers = {2}, .gates = {"use4"},
                        .success = {.openFlag = "open9", .selfFrame = 2}}, 5);
    nextLock() = c.p;
    json place;
    json syms = lockSymbols(c.p, place);
    Params row = Params::forLevel(5);
    enter(row, c.scenes, syms, json::array({place}));  // on every frame of the level
    lvl->setFlag("use4");
    auto* lk = lock();
    ASSERT_TRUE(lk && lk->armed());
    tap("lock.n1");
    ASSERT_TRUE(lk->opened());
    act([&] {
        lk->setPos(2000, 2000);
        lvl->goScene("z2");
    });
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("open9"));
    EXPECT_EQ(lk->currentFrame(), 2);
}

}  // namespace
