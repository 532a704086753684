// Level timers, scores and the save store.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/services/FileStore.h"
#include "tests/shell/ShellFixture.h"
#include "tests/TestOutput.h"

TEST(ScoreOf, Table) {
    struct Case {
        int seconds, score;
    };
    const Case cases[] = {{0, 0},         {1, 5000000},  {3, 1666666},  {60, 83333}, {100, 50000},
                          {3600, 1388},   {7, 714285},   {5000000, 1},  {5000001, 0}, {2147483647, 0},
                          {-1, 0},        {-2147483647 - 1, 0}};
    for (auto c : cases) EXPECT_EQ(shell::scoreOf(c.seconds), c.score) << c.seconds << " s";
    // Dividing first and multiplying second in floating point equals the integer quotient.
    for (int s = 1; s <= 20000; ++s) ASSERT_EQ(shell::scoreOf(s), 5000000 / s) << s;
}

TEST(ToInt32, StoredNumbersAreCut) {
    EXPECT_EQ(shell::toInt32(12.9), 12);
    EXPECT_EQ(shell::toInt32(-3.5), -3);
    EXPECT_EQ(shell::toInt32(1e12), 2147483647);
    EXPECT_EQ(shell::toInt32(-1e12), -2147483647 - 1);
}

using Timers = ShellTest;

TEST_F(Timers, CountOneSecondAtATimeAndStartingAgainNeverDoublesTheCount) {
    launchToTitle();
    enterLevel(3);
    levelStarts(3);
    rt.advance(10000);
    EXPECT_EQ(main->timeCount[3], 10);
    // A second start while the first runs (the options panel closed before the level's start
    // function ran, say) replaces it: still one second a second.
    levelStarts(3);
    levelStarts(3);
    rt.advance(10000);
    EXPECT_EQ(main->timeCount[3], 20);
    rt.handle([&] { main->scoreFunc(3); });
    rt.advance(5000);
    EXPECT_EQ(main->timeCount[3], 20);
    EXPECT_EQ(main->gameScore[3], 250000);
    // Stopping a timer that is not running (stale or 0) does nothing.
    rt.handle([&] {
        main->stopLevelTimer(3);
        main->stopLevelTimer(4);
    });
}

TEST_F(Timers, RaceBetweenOptionsPanelAndStartFunctionCountsOnce) {
    launchToTitle();
    enterLevel(4);
    openOptions();   // the level has not started its timer yet
    closeOptions();  // starts tId4
    levelStarts(4);  // the level's start function starts it again
    rt.advance(10000);
    EXPECT_EQ(main->timeCount[4], 10);
}

// Stored numbers at and beyond the 32-bit limits: counts stop at 2147483647 and never go
// below 0, whatever the store held, and every add on them stays defined.
struct Hostile {
    const char* what;
    const char* key;
    double stored;
    int lev;          // the level played, for stored counts and scores
    int seconds;      // played before its end
    int ticked;       // timeCount<lev> just before the end
    int count;        // timeCount<lev> after the end (the stored count wins) and in the store
    int score;        // gameScore<lev> after the end
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.what; }

class HostileStore : public ShellTest, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileStore, StaysInRange) {
    const Hostile& c = GetParam();
    seedStore({{c.key, c.stored}});
    launchToTitle();
    enterLevel(c.lev);
    levelStarts(c.lev);
    rt.advance(c.seconds * 1000.0);
    EXPECT_EQ(main->timeCount[c.lev], c.ticked);
    escapeLevel(c.lev);
    EXPECT_EQ(main->timeCount[c.lev], c.count);
    EXPECT_EQ(main->gameScore[c.lev], c.score);
    EXPECT_EQ(text("levelscore_txt"), std::to_string(c.score));
    EXPECT_EQ(stored(c.key), c.count);
    for (int n = 1; n <= shell::kLevelSlots; ++n) {
        EXPECT_GE(main->timeCount[n], 0) << n;
        EXPECT_GE(main->gameScore[n], 0) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, HostileStore,
    // A negative count is no count the game writes: it is read as none, and the count played
    // is stored over it.
    testing::Values(Hostile{"count at the limit", "timeCount3", 2147483647, 3, 3, 2147483647, 2147483647, 0},
                    Hostile{"count far beyond the limit", "timeCount3", 1e300, 3, 3, 2147483647, 2147483647, 0},
                    Hostile{"count reaching the limit", "timeCount3", 2147483645, 3, 5, 2147483647, 2147483645, 0},
                    Hostile{"negative count", "timeCount3", -5, 3, 2, 2, 2, 2500000},
                    Hostile{"count far below zero", "timeCount3", -1e300, 3, 4, 4, 4, 1250000}),
    [](const testing::TestParamInfo<Hostile>& i) {
        std::string n = i.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

using Store = ShellTest;

// lev + 1 at the top of the int range is no overflow.
TEST_F(Store, SelectCntRaisedPastTheLastLevelStaysDefined) {
    seedStore({{"selectCnt", 3}});
    launchToTitle();
    rt.handle([&] {
        main->lev = 2147483647;
        main->incFunc();
    });
    EXPECT_EQ(main->selectCnt, 2147483648.0);
    EXPECT_EQ(stored("selectCnt"), 2147483648.0);
}

// Escape level 3 after 100 s on a new store, then level 1, then level 3 again.
TEST_F(Store, ScoresAreStoredAtTheNextEndAndTheStoredValueWins) {
    launchToTitle();
    enterLevel(3);
    levelStarts(3);
    rt.advance(100000);
    escapeLevel(3);
    EXPECT_EQ(text("levelscore_txt"), "50000");
    EXPECT_EQ(stored("timeCount3"), 100);
    EXPECT_EQ(stored("gameScore3"), std::nullopt);
    EXPECT_EQ(stored("selectCnt"), std::nullopt);  // a new store never gets it

    tap("nextbtnn");
    enterLevel(1);
    levelStarts(1);
    rt.advance(30000);
    escapeLevel(1);
    EXPECT_EQ(stored("gameScore3"), 50000);
    EXPECT_EQ(stored("timeCount3"), 100);
    EXPECT_EQ(stored("timeCount1"), 30);
    EXPECT_EQ(stored("gameScore1"), std::nullopt);  // computed only after that incFunc
    EXPECT_EQ(text("levelscore_txt"), "166666");

    // Level 3 again for 50 s: incFunc puts the stored count 100 back, so the score is 50000.
    tap("nextbtnn");
    enterLevel(3);
    levelStarts(3);
    rt.advance(50000);
    EXPECT_EQ(main->timeCount[3], 150);
    escapeLevel(3);
    EXPECT_EQ(main->timeCount[3], 100);
    EXPECT_EQ(text("levelscore_txt"), "50000");
    EXPECT_EQ(stored("gameScore1"), 166666);
}

TEST_F(Store, StartValuesAndWhatIsRead) {
    seedStore({{"selectCnt", 3}, {"gameScore2", 777}, {"timeCount12", 55}, {"timeCount13", 9}, {"gameScore16", 4},
               {"gameScore4", -7}, {"timeCount5", -1e300}, {"gameScore6", 1e300}});
    launch();
    EXPECT_EQ(main->gameScore[4], 0);  // below 0 is read as no value
    EXPECT_EQ(main->timeCount[5], 0);
    EXPECT_EQ(main->gameScore[6], 2147483647);
    EXPECT_EQ(main->selectCnt, 3);
    EXPECT_EQ(main->gameScore[2], 777);
    EXPECT_EQ(main->timeCount[12], 55);
    EXPECT_EQ(main->timeCount[13], 0);  // keys of 13..16 are not read at start
    EXPECT_EQ(main->gameScore[16], 0);
    EXPECT_EQ(main->lev, 11);
    EXPECT_EQ(main->gameScore[1], 0);
}

TEST_F(Store, SelectCntBelowTwelveIsRaisedByTheEndOfALevel) {
    seedStore({{"selectCnt", 3}});
    launchToTitle();
    tap("play_btn");
    // The first visit shows levels 11 and 12; buttons 1..3 are enabled, 4 and on are not.
    EXPECT_EQ(clip("coml.comlevel.levl11")->currentFrame(), 1);
    rt.handle([&] {
        main->lev = 3;
        main->gotoAndStop("playPage");
        main->gotoAndStop("levelpage");
    });
    EXPECT_EQ(clip("coml.comlevel.levl3")->currentFrame(), 2);
    EXPECT_EQ(clip("coml.comlevel.levl4")->currentFrame(), 1);
    enterLevel(3);
    levelStarts(3);
    rt.advance(2000);
    escapeLevel(3);
    EXPECT_EQ(main->selectCnt, 4);
    EXPECT_EQ(stored("selectCnt"), 4);
    tap("nextbtnn");
    EXPECT_EQ(clip("coml.comlevel.levl4")->currentFrame(), 2);
}

TEST_F(Store, IncFuncTwiceIsOnce) {
    launchToTitle();
    enterLevel(7);
    levelStarts(7);
    rt.advance(60000);
    // Level 7's end: its end clip's incFunc, then scoreFunc7 which runs incFunc itself.
    escapeLevel(7);
    EXPECT_EQ(main->gameScore[7], 83333);
    EXPECT_EQ(stored("timeCount7"), 60);
    EXPECT_EQ(stored("gameScore7"), std::nullopt);
    EXPECT_EQ(main->timeCount[7], 60);
}

TEST_F(Store, AWriteThatFailsLosesNothing) {
    seedStore({{"timeCount2", 40}});
    launchToTitle();
    enterLevel(3);
    levelStarts(3);
    rt.advance(20000);
    stores().setFailFlush(true);
    testing::internal::CaptureStderr();
    escapeLevel(3);
    rt.handle([&] { main->incFunc(); });
    std::string err = testing::internal::GetCapturedStderr();
    // Reported once, the game goes on, and the last saved store is untouched.
    size_t first = err.find("could not be written");
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("could not be written", first + 1), std::string::npos) << err;
    EXPECT_EQ(stores().saved(shell::settings::kStoreName), (std::map<std::string, double>{{"timeCount2", 40}}));
    EXPECT_EQ(main->timeCount[3], 20);
    EXPECT_EQ(text("levelscore_txt"), "250000");
    // Once writing works again the next end stores everything.
    stores().setFailFlush(false);
    rt.handle([&] { main->incFunc(); });
    EXPECT_EQ(stores().saved(shell::settings::kStoreName).at("timeCount3"), 20);
    EXPECT_EQ(stores().saved(shell::settings::kStoreName).at("gameScore3"), 250000);
}

// A save file as a previous run (or something else) left it, in a folder of its own.
class StoreFile : public ShellTest {
protected:
    static std::string dir() {
        static std::string d = (testOutDir() /
                                ("shell-store-" + std::to_string(::getpid()))).string();
        return d;
    }
    explicit StoreFile(const std::string& text) : ShellTest(prepare(text)) {}
    static std::shared_ptr<engine::StoreProvider> prepare(const std::string& text) {
        std::filesystem::remove_all(dir());
        std::filesystem::create_directories(dir());
        std::ofstream(dir() + "/Lumbrak.store", std::ios::binary) << text;
        return std::make_shared<engine::FileStoreProvider>(dir());
    }
    ~StoreFile() override { std::filesystem::remove_all(dir()); }
    std::vector<std::string> setAside() const {
        std::vector<std::string> texts;
        for (auto& e : std::filesystem::directory_iterator(dir()))
            if (e.path().filename().string().find("corrupt") != std::string::npos) {
                std::ifstream in(e.path(), std::ios::binary);
                texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return texts;
    }
};

// A save file that cannot be read: the game starts from the start values, the file is kept
// aside, and the next write makes a good store.
class UnreadableStore : public StoreFile {
protected:
    UnreadableStore() : StoreFile("{\"selectCnt\": 3, \"timeCount1\": 4") {}  // cut short
};

TEST_F(UnreadableStore, StartsFromStartValuesAndKeepsTheFileAside) {
    launchToTitle();
    EXPECT_EQ(main->selectCnt, 12);
    EXPECT_EQ(main->timeCount[1], 0);
    EXPECT_EQ(setAside(), std::vector<std::string>{"{\"selectCnt\": 3, \"timeCount1\": 4"});
    enterLevel(2);
    levelStarts(2);
    rt.advance(5000);
    escapeLevel(2);
    EXPECT_EQ(stored("timeCount2"), 5);
}

// One bad value among good ones: the good ones are the player's progress and stay.
class PartlyReadableStore : public StoreFile {
protected:
    static constexpr const char* kText =
        "{\"selectCnt\": 5, \"gameScore1\": 2500, \"timeCount1\": 200, \"gameScore2\": \"x\"}";
    PartlyReadableStore() : StoreFile(kText) {}
};

TEST_F(PartlyReadableStore, KeepsEveryGoodValueAndTheFileAside) {
    testing::internal::CaptureStderr();
    launchToTitle();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("dropped 'gameScore2' is a string"), std::string::npos) << err;
    EXPECT_EQ(main->selectCnt, 5);
    EXPECT_EQ(main->gameScore[1], 2500);
    EXPECT_EQ(main->timeCount[1], 200);
    EXPECT_EQ(main->gameScore[2], 0);
    EXPECT_EQ(setAside(), std::vector<std::string>{kText});
    // The next end stores over the bad value and keeps the rest.
    enterLevel(2);
    levelStarts(2);
    rt.advance(5000);
    escapeLevel(2);
    rt.handle([&] { main->incFunc(); });
    EXPECT_EQ(stored("gameScore1"), 2500);
    EXPECT_EQ(stored("timeCount1"), 200);
    EXPECT_EQ(stored("gameScore2"), 1000000);
    EXPECT_EQ(stored("selectCnt"), 5);
    EXPECT_EQ(setAside().size(), 1u);
}
