// Level 9 escaped from launch to the level-complete screen: the scripted play of the chain
// (tests/plays/level9/escape.play, which ends at the randomly dealt tile board) followed by
// finish.play here, run with a fixed deal so that the board's solution is known.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/nature/randomNumber.h"
#include "tools/roomescape-play/Runner.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The deal 2 1 3 4 5 6 7 8 9: the first draw takes the second entry of the pool (1/8 of the
// way along nine entries), every later draw the first.
class FixedDeal {
public:
    FixedDeal() {
        nature::randomNumber::setUniformSource([n = 0]() mutable { return n++ == 0 ? 0.125 : 0.0; });
    }
    ~FixedDeal() { nature::randomNumber::setUniformSource({}); }
};

TEST(Level9Escape, FromLaunchToTheLevelCompleteScreen) {
    const std::string dir = std::string(ROOMESCAPE_ASSET_DIR) + "/../tests";
    const std::string chain = readFile(dir + "/plays/level9/escape.play");
    const std::string finish = readFile(dir + "/levels/level9/finish.play");
    ASSERT_FALSE(chain.empty());
    ASSERT_FALSE(finish.empty());

    FixedDeal deal;
    std::ostringstream log;
    play::Options opt;
    opt.log = &log;
    play::Runner runner(opt);
    play::Outcome r = runner.runText(chain + "\n" + finish);
    EXPECT_TRUE(r.pass) << "line " << r.line << ": " << r.command << ": " << r.reason;
}

}  // namespace
