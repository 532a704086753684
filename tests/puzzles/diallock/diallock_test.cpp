// The dial lock: every lock the levels register, made from its own class with its own data and
// dialled to the solution its level's clue gives (so a changed answer fails that lock's cases),
// through the one mechanism (solving, the success step and its order), wrap-around, the wiring
// delay, gate flags, the running count, and the step dropped with its scene.
#include <random>

#include "tests/RegisterClass.h"
#include "puzzles/diallock/DialLock.h"
#include "tests/Ticks.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"
#include "levels/Classes.h"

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

TEST_REGISTER_CLASS(pztest_lock);

namespace {

// The data of a registered lock, read from a made instance of its class.
DialLockParams realParams(const std::string& cls) {
    levels::registerClasses();  // the cases are made before the tests' own set-up
    const auto* make = engine::ClassRegistry::find(cls);
    if (!make) return {};
    auto made = (*make)();
    auto* lock = dynamic_cast<puzzles::DialLock*>(made.get());
    return lock ? lock->lockParams() : DialLockParams{};
}

// One lock of the game: its class (registered by a level, or the test's own `pztest_lock`),
// its level's row, the frames the level's clue says each cell must show, and where it stands.
// The lock's other data is the registered class's own (`p`, read when the case is made).
struct LockCase {
    std::string name;
    int level;
    std::vector<int> solution;        // the frame each cell is dialled to
    std::vector<std::string> scenes;  // the level's scenes; the lock stands on "pz"
    std::string holderProp{};         // the lock stands on frame 2 of this prop of "pz"
    DialLockParams p{};
    std::string cls{};                // "" : the class `name`
    std::vector<int> clueItems{};     // the items of the lock's freefun in its level's row
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name; }

const std::vector<std::string> kScenes2{"bg1", "z1", "z2", "pz", "page2"};

// A registered lock: its real data, its success scene among the scenes, its clue items.
LockCase game(std::string name, int level, std::vector<int> solution, std::vector<std::string> scenes = {},
              std::string holderProp = "") {
    LockCase c{name, level, std::move(solution), std::move(scenes), std::move(holderProp)};
    c.p = realParams(name);
    if (c.scenes.empty()) c.scenes = {level == 2 ? "bg1" : level >= 6 && level <= 9 ? "bg1" : "s1", "z1", "z2", "pz"};
    const std::string& target = c.p.success.scene;
    if (!target.empty() && std::find(c.scenes.begin(), c.scenes.end(), target) == c.scenes.end())
        c.scenes.push_back(target);
    const auto clues = levels::row(level).uses.clues;
    if (c.p.success.freefun > 0 && c.p.success.freefun <= int(clues.size()))
        c.clueItems = clues[size_t(c.p.success.freefun - 1)].items;
    return c;
}

// Every dial lock the levels register, with the solution their clues give.
std::vector<LockCase> members() {
    return {
        game("lev2_puzzle1", 2, {1, 2, 3}, kScenes2),
        game("lev2_puzzle2", 2, {2, 9, 9, 6, 8, 9, 5, 3, 8, 2, 5, 3, 9, 9, 2, 2, 9, 9, 9, 9, 5, 7, 9, 9}, kScenes2,
             "line_puz"),
        game("lev2_puzzle3", 2, {8, 3, 5}, kScenes2),
        game("puz1", 3, {6, 8, 3, 10}, {"bg1", "z1", "z2", "pz"}),
        game("puz2", 3, {6, 8, 4, 2}, {"bg1", "z1", "z2", "pz"}),
        game("puz3", 3, {3, 8, 5, 6}, {"bg1", "z1", "z2", "pz"}),
        game("puz4", 3, {9, 8}, {"bg1", "z1", "z2", "pz"}),
        game("puz5", 3, {4, 3, 1, 2}, {"bg1", "z1", "z2", "pz"}),
        game("solve1", 4, {5, 8, 3, 10}, {"bg1", "z1", "z2", "pz"}),
        game("solve2", 4, {2, 1, 3}, {"bg1", "z1", "z2", "pz"}),
        game("solve3", 4, {3, 4, 1, 2}, {"bg1", "z1", "z2", "pz"}),
        game("sol1", 5, {3, 2, 1}, {"bg1", "z1", "z2", "pz"}),
        game("sol2", 5, {6, 10, 5}, {"bg1", "z1", "z2", "pz"}),
        game("sol3", 5, {4, 1, 3, 2}, {"bg1", "z1", "z2", "pz"}),
        game("puzzlef1", 6, {9, 3, 7, 5}),
        game("puzzlef2", 6, {4, 1, 2, 3}),
        game("puzzlef3", 6, {13, 1, 16, 12, 5}),
        game("puzzlef4", 6, {3, 5, 9}),
        game("puzzleg1", 7, {3, 4, 2, 1}),
        game("puzzleg2", 7, {2, 5, 5}),
        game("puzzleg3", 7, {9, 6, 4, 2}),
        game("puzzleg4", 7, {3, 4, 5}),
        game("puzzleg5", 7, {10, 8, 6, 4}),
        game("puzzleg6", 7, {1, 3, 2, 4, 4, 3, 2, 1}),
        game("puzzleh1", 8, {4, 3, 2, 1}),
        game("puzzleh2", 8, {7, 18, 1, 22, 5, 12}),
        game("puzzleh3", 8, {20, 21, 12, 9, 16}),
        game("puzzleh4", 8, {3, 1, 2, 7}),
        game("puzzlei1", 9, {4, 3, 2, 1}),
        game("puzzlei2", 9, {10, 4, 7, 9}),
        game("puzzlei3", 9, {8, 6, 4}),
        game("puzzlei4", 9, {3, 9, 7, 4}),
        game("puzzlei5", 9, {3, 1, 4, 2}),
        game("puzzlei6", 9, {4, 7, 3, 8}),
        game("puzzlei7", 9, {3, 4, 2, 1}),
        game("puzzlei8", 9, {6, 10, 4, 8}),
        game("numPzl1_lvl1", 10, {4, 1, 4, 1}),
    };
}

// The lock's drawing for `p`: cells of p.frames frames in a row (in the holder when there is
// one), the displays, the discs' inner clips and the button; two frames of its own.
json lockSymbols(const DialLockParams& p, json& placeOnScene, const std::string& cls = "pztest_lock") {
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
    if (!p.mark.empty()) cells.push_back(pztest::stillChild(p.mark, "pz_box4", -60, -60));
    if (!p.inner.empty()) {
        // A disc has four frames of its own and holds the stepped clip `s` on each of them.
        syms.push_back({{"name", "pz_disc"}, {"frames", 4}, {"art", json::array({pztest::box(36, 36, "#664422")})},
                        {"children", json::array({child(p.inner, "pz_cell", 6, 6)})}});
        syms.back()["children"][0]["frames"] = json::array({1, 4});
    }
    json lock{{"name", "pz_lock"}, {"class", cls}, {"frames", 2}, {"children", json::array()}};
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
        ASSERT_FALSE(c.p.answers.empty()) << c.name << " is no registered dial lock";
        nextLock() = c.p;
        Params row = levels::row(c.level);
        row.scenes.overview = c.scenes[0];
        json lockPlace;
        json syms = lockSymbols(c.p, lockPlace, c.cls.empty() ? c.name : c.cls);
        const int pz = int(std::find(c.scenes.begin(), c.scenes.end(), "pz") - c.scenes.begin()) + 1;
        json placed = json::array();
        json inPanels = json::object();
        // The prop the success step moves on: on "pz", or inside its holder (a panel or a clip).
        const std::string& prop = c.p.success.prop;
        if (!prop.empty() && prop != c.holderProp) {
            const size_t dot = prop.find('.');
            if (dot == std::string::npos) {
                placed.push_back(onFrames(child(prop, "pz_box4", 1000, 100), pz, pz));
            } else {
                const std::string head = prop.substr(0, dot), tail = prop.substr(dot + 1);
                bool panel = false;
                for (const auto& ps : row.panels.list) panel = panel || ps.panel == head;
                if (panel) {
                    inPanels[head] = json::array({child(tail, "pz_box4", 10, 200)});
                } else {
                    syms.push_back({{"name", "pz_hold_" + head}, {"children", json::array({child(tail, "pz_box4", 1000, 200)})}});
                    placed.push_back(onFrames(child(head, "pz_hold_" + head, 0, 0), pz, pz));
                }
            }
        }
        if (c.holderProp == "line_puz") {
            syms.push_back({{"name", "pz_linebox"}, {"frames", 3}, {"art", json::array({pztest::box(20, 20)})},
                            {"children", json::array({onFrames(lockPlace, 2, 2)})}});
            placed.push_back(onFrames(child("line_puz", "pz_linebox", 0, 0), pz, pz));
        } else {
            placed.push_back(onFrames(lockPlace, pz, pz));
        }
        enter(row, c.scenes, syms, placed, inPanels);
        for (int n : c.clueItems) pick(n);
        if (c.p.takeOut.item) pick(c.p.takeOut.item);
        // A gate may be a picked flag: set or cleared after the pick-ups.
        for (const auto& g : c.p.gates) lvl->setFlag(g, gates);
        solution_ = c.solution;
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
    // Sets every cell to the case's solution by taps; returns the number of taps made.
    int dial(const std::function<void()>& beforeLastTap = {}) {
        std::vector<int> plan;
        for (int k = 1; k <= int(solution_.size()); ++k)
            for (int t = tapsTo(k, solution_[size_t(k - 1)]); t > 0; --t) plan.push_back(k);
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
    std::vector<int> solution_;
};

TEST_F(DialLockTest, TheDiscLocksMarkFollowsTheSelectedDiscUntilItOpens) {
    const LockCase c = game("puzzleg6", 7, {1, 3, 2, 4, 4, 3, 2, 1});
    ASSERT_FALSE(c.p.mark.empty()) << "the disc lock shows its selection";
    host(c);
    auto* lk = show(c);
    auto* mark = at<engine::DisplayObject>(lockPath() + "." + c.p.mark);
    EXPECT_FALSE(mark->visible()) << "nothing is selected at first";
    tap(cellPath(3));
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->x(), lk->cell(3)->x());
    EXPECT_EQ(mark->y(), lk->cell(3)->y());
    tap(cellPath(6));
    EXPECT_EQ(mark->x(), lk->cell(6)->x());
    tap(lockPath() + "." + c.p.button);  // turning the disc keeps it selected
    EXPECT_TRUE(mark->visible());
    dial();
    ASSERT_TRUE(lk->opened());
    EXPECT_FALSE(mark->visible());
}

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
            clueGoneOnArrival = !c.clueItems.empty() && !l.strip().itemClip(c.clueItems[0])->visible();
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
        EXPECT_FALSE(lvl->strip().itemClip(c.p.takeOut.item)->visible());
        EXPECT_EQ(lvl->strip().itemSlot(c.p.takeOut.item) > 0 ? lvl->strip().slotItem(lvl->strip().itemSlot(c.p.takeOut.item)) : 0, 0);
    }
    // Disarmed members take no more taps; lev2_puzzle1 and lev2_puzzle2 stay wired.
    EXPECT_EQ(lk->cell(1)->hasEventListener(engine::EventType::Press), !c.p.disarm);
    EXPECT_EQ(lk->cell(1)->buttonMode, !c.p.dropCursor || !c.p.disarm);

    // The step runs in the first tick at or after its delay from the winning tap.
    const double due = firstTickAtOrAfter(rt.now() + s.delayMs);
    rt.advance(due - 0.5 - rt.now());
    EXPECT_FALSE(lvl->flag(s.openFlag));
    EXPECT_EQ(lvl->currentLabel(), "pz");
    rt.advance(0.5);
    EXPECT_TRUE(lvl->flag(s.openFlag));
    if (!s.scene.empty()) {
        EXPECT_EQ(lvl->currentLabel(), s.scene);
        EXPECT_TRUE(flagOnArrival);
        EXPECT_EQ(adsOnArrival - ads0, s.interAd == Ad::AtWin ? 1 : 0);
        if (!c.clueItems.empty()) { EXPECT_TRUE(clueGoneOnArrival); }
    }
    if (!s.prop.empty()) {
        auto* moved = dynamic_cast<engine::Clip*>(lvl->find(s.prop));
        ASSERT_NE(moved, nullptr) << s.prop;
        EXPECT_EQ(moved->currentFrame(), s.propFrame);
    }
    if (s.selfFrame) { EXPECT_EQ(lock()->currentFrame(), s.selfFrame); }
    for (int n : c.clueItems) EXPECT_FALSE(lvl->strip().itemClip(n)->visible()) << "clue item " << n;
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
    for (int n : c.clueItems) EXPECT_TRUE(lvl->strip().itemClip(n)->visible()) << "clue item " << n;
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

TEST(DialLockFamily, EveryRegisteredDialLockIsAMemberHere) {
    engine::Runtime rt(engine::makeFakeServices());
    std::vector<std::string> known;
    for (const auto& c : members()) known.push_back(c.name);
    for (const auto& [name, make] : engine::ClassRegistry::all()) {
        if (name.rfind("pztest", 0) == 0 || name.rfind("fwtest", 0) == 0) continue;
        if (!dynamic_cast<puzzles::DialLock*>(make().get())) continue;
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name << " has no case here";
    }
}

// ------------------------------------------------------------------ single rules

LockCase plain(DialLockParams p, int level = 3) {
    std::vector<int> solution;
    for (const auto& a : p.answers) solution.push_back(a.frames[0]);
    return {"plain", level, std::move(solution), {"bg1", "z1", "z2", "pz", "zoom4"}, "", std::move(p), "pztest_lock"};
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
    Params row = levels::row(5);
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
