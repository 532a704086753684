// The committed plays and the runner's own commands: a committed play runs on any machine and
// writes nothing (no `shot`, no absolute path); `shot` makes its folder or says why it cannot;
// `seed` takes a whole number and holds for the rest of the play, restarts included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/roomescape-play/Runner.h"
#include "tools/roomescape-play/Script.h"

namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the list is sorted to keep failures in the same order
// on every machine. A missing plays folder makes the iterator throw, which fails the calling test.
std::vector<fs::path> committedPlays() {
    std::vector<fs::path> out;
    for (auto& e : fs::recursive_directory_iterator(ROOMESCAPE_PLAYS_DIR))
        if (e.is_regular_file() && e.path().extension() == ".play") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// What is wrong with one line of a committed play, or "".
std::string lintLine(const std::string& raw) {
    // The comment goes first, so a commented-out `# shot /tmp/a.png` leaves no words and passes;
    // the empty check below also guards w[0].
    const auto w = play::words(play::stripComment(raw));
    if (w.empty()) return "";
    if (w[0] == "shot") return "takes a screen picture (a writing step, for local looks only)";
    // Starts after the command word and looks only at each word's first character: `~/y` is
    // caught, a slash further in is not.
    for (size_t i = 1; i < w.size(); ++i)
        if (w[i][0] == '/' || w[i][0] == '~') return "names the absolute path " + w[i];
    return "";
}

TEST(CommittedPlays, TakeNoPicturesAndNameNoAbsolutePath) {
    const auto plays = committedPlays();
    // Without this, an empty folder would pass with nothing checked.
    ASSERT_FALSE(plays.empty());
    for (const auto& f : plays) {
        std::ifstream in(f);
        ASSERT_TRUE(in.is_open()) << f;
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string why = lintLine(line);
            EXPECT_EQ(why, "") << f.string() << ":" << n << ": " << line;
        }
    }
}

TEST(CommittedPlays, LieDirectlyInAGroupFolderSoThatTheirGroupRunsThem) {
    // The comparison is by path text: `<dir>/group/a.play` passes, while `<dir>/a.play` and
    // `<dir>/group/sub/a.play` fail. A trailing slash on the macro would make every play fail.
    for (const auto& f : committedPlays())
        EXPECT_EQ(f.parent_path().parent_path(), fs::path(ROOMESCAPE_PLAYS_DIR)) << f;
}

TEST(CommittedPlays, TheCheckCatchesWhatItIsFor) {
    struct Row { const char* line; bool bad; };
    for (Row r : {Row{"shot board.png", true}, Row{"  shot /tmp/a.png  # look", true},
                  Row{"wait /tmp", true}, Row{"expect level.x ~/y", true},
                  Row{"# shot /tmp/a.png", false}, Row{"tap level..thinks7", false},
                  Row{"expect level.label s3", false}, Row{"", false}})
        EXPECT_EQ(!lintLine(r.line).empty(), r.bad) << r.line;
}

// ------------------------------------------------------------------ runner commands

class RunnerCommands : public ::testing::Test {
protected:
    // Each call builds a new Runner from `opt`, so a test has to set its callbacks before calling
    // this.
    play::Outcome run(const std::string& text) {
        play::Runner runner(opt);
        return runner.runText(text);
    }
    // Built anew for each test, since gtest makes a new fixture each time; an applySeed set in one
    // test can't reach the next.
    play::Options opt = [] {
        play::Options o;
        o.log = &quiet;
        return o;
    }();
    // Shared by all tests of the fixture and never cleared, so its text is no basis for a check.
    static inline std::ostringstream quiet;
};

TEST_F(RunnerCommands, ShotMakesTheFolderItIsGiven) {
    const fs::path dir = fs::path(ROOMESCAPE_TEST_OUT_DIR) / "shot" / "made" / "here";
    std::error_code ec;
    // Clears what an earlier run left, so the picture found below must come from this run.
    fs::remove_all(fs::path(ROOMESCAPE_TEST_OUT_DIR) / "shot", ec);
    const fs::path file = dir / "screen.png";
    play::Outcome r = run("wait 100\nshot " + file.string() + "\n");
    EXPECT_TRUE(r.pass) << r.reason;
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_GT(fs::file_size(file, ec), 0u);
}

TEST_F(RunnerCommands, ShotThatCannotMakeItsFolderSaysWhy) {
    const fs::path base = fs::path(ROOMESCAPE_TEST_OUT_DIR) / "shot_blocked";
    fs::create_directories(base);
    // A plain file stands where a folder is needed. The temporary stream closes at the end of the
    // statement, so the file is on disk before the play starts.
    std::ofstream(base / "file") << "not a folder";
    const std::string target = (base / "file" / "inner" / "screen.png").string();
    play::Outcome r = run("shot " + target + "\n");
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.line, 1);
    EXPECT_NE(r.reason.find("cannot make the folder"), std::string::npos) << r.reason;
    EXPECT_NE(r.reason.find((base / "file" / "inner").string()), std::string::npos) << r.reason;
}

TEST_F(RunnerCommands, SeedHoldsFromItsLineAndAtEveryRestart) {
    std::vector<uint32_t> applied;
    opt.applySeed = [&](uint32_t s) { applied.push_back(s); };
    play::Outcome r = run("seed 41\nwait 10\nrestart\nseed 7\nrestart\n");
    EXPECT_TRUE(r.pass) << r.reason;
    // `seed 41` applies 41, the first restart applies it again, `seed 7` applies 7 and the second
    // restart repeats that; `wait` applies nothing.
    EXPECT_EQ(applied, (std::vector<uint32_t>{41, 41, 7, 7}));
}

TEST_F(RunnerCommands, SeedTakesOneWholeNumberOfThirtyTwoBits) {
    struct Row { const char* line; bool ok; };
    // 4294967295 is the largest 32-bit value; one more must be refused, not wrapped to 0.
    for (Row row : {Row{"seed 0", true}, Row{"seed 4294967295", true}, Row{"seed 4294967296", false},
                    Row{"seed -1", false}, Row{"seed 1.5", false}, Row{"seed x", false}, Row{"seed", false},
                    Row{"seed 1 2", false}}) {
        play::Outcome r = run(std::string(row.line) + "\n");
        EXPECT_EQ(r.pass, row.ok) << row.line << ": " << r.reason;
        if (!row.ok) {
            // Checking the reason keeps a play that fails for some other cause from counting as a
            // refusal.
            EXPECT_NE(r.reason.find("whole number"), std::string::npos) << r.reason;
        }
    }
}

TEST_F(RunnerCommands, EnterTakesTheWordLevelAndALevelNumber) {
    for (const char* line : {"enter level 0", "enter level 2.5", "enter level x", "enter level", "enter 3",
                             "enter level 3 4", "enter room 3"}) {
        play::Outcome r = run(std::string(line) + "\n");
        EXPECT_FALSE(r.pass) << line;
        EXPECT_NE(r.reason.find("enter level N"), std::string::npos) << line << ": " << r.reason;
    }
}

TEST_F(RunnerCommands, EnteringALevelTheGameDoesNotHaveSaysWhereTheWalkStopped) {
    // The command is well formed here, so the reason must carry the level and a colon instead of
    // the `enter level N` usage text.
    play::Outcome r = run("enter level 13\n");
    EXPECT_FALSE(r.pass);
    EXPECT_NE(r.reason.find("enter level 13: "), std::string::npos) << r.reason;
}

TEST_F(RunnerCommands, TheSameSeedDealsTheSameShuffle) {
    std::vector<std::vector<int>> deals;
    // Drawing straight after seeding makes each deal depend on the seed alone. The play gives
    // three: seed 3, seed 3 again at the restart, then seed 4.
    opt.applySeed = [&](uint32_t s) {
        nature::randomNumber::seed(s);
        deals.push_back(nature::randomNumber::generateRandom(1, 9));
    };
    EXPECT_TRUE(run("seed 3\nrestart\nseed 4\n").pass);
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_EQ(deals[0], deals[1]);
    // Different seeds are not bound to deal differently in general; this relies on 3 and 4 doing
    // so.
    EXPECT_NE(deals[0], deals[2]);
}

}  // namespace
