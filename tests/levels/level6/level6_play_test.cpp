// The escape play of level 6, run with the shuffle dealing in order, so that the card game's
// pairs are known to the play (cards k and k + 6). The swap box and the pipe board are solved
// by the play whatever the deal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell/nature/randomNumber.h"
#include "tools/roomescape-play/Runner.h"

namespace {

TEST(Level6Play, EscapesWithTheDealInOrder) {
    play::Options opt;
    opt.seed = 0;
    opt.applySeed = [](uint32_t) { nature::randomNumber::setUniformSource([] { return 0.0; }); };
    std::ostringstream log;
    opt.log = &log;
    play::Outcome r;
    {
        play::Runner runner(opt);
        r = runner.runFile(std::string(ROOMESCAPE_ASSET_DIR) + "/../tests/plays/level6/deal/escape.play");
    }
    nature::randomNumber::setUniformSource(nullptr);
    EXPECT_TRUE(r.pass) << "line " << r.line << ": " << r.command << ": " << r.reason;
}

}  // namespace
