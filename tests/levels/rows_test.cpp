// The list of level rows: every level of the game has its own row, nothing else has one.
#include <gtest/gtest.h>

#include <stdexcept>

#include "levels/Rows.h"

namespace {

TEST(LevelRows, EachLevelGetsItsOwnRowNamingItsStripAndStart) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const framework::Params p = levels::row(n);
        EXPECT_EQ(p.level, n);
        EXPECT_FALSE(p.overview.empty());
        EXPECT_FALSE(p.strip.empty());
        EXPECT_FALSE(p.startGuard.empty());
        EXPECT_GT(p.slots, 0);
        EXPECT_GT(p.items, 0);
        EXPECT_LE(p.searchRange, p.slots);
        EXPECT_EQ(p.links.empty(), n == 10) << "level 10 zooms in place instead";
    }
}

TEST(LevelRows, ALevelTheGameDoesNotHaveIsAnError) {
    for (int n : {0, -1, 11, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(levels::row(n), std::out_of_range);
    }
}

}  // namespace
