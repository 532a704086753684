// The list of level rows: every level of the game has its own row, nothing else has one.
#include <gtest/gtest.h>

#include <stdexcept>

#include "levels/Rows.h"
#include "shell/Main.h"

namespace {

TEST(LevelRows, EachLevelGetsItsOwnRowNamingItsStripAndStart) {
    for (int n = 1; n <= levels::count(); ++n) {
        SCOPED_TRACE(n);
        const framework::Params p = levels::row(n);
        EXPECT_EQ(p.level, n);
        EXPECT_FALSE(p.scenes.overview.empty());
        EXPECT_FALSE(p.strip.clip.empty());
        EXPECT_FALSE(p.start.guard.empty());
        EXPECT_GT(p.strip.slots, 0);
        EXPECT_GT(p.strip.items, 0);
        EXPECT_LE(p.strip.searchRange, p.strip.slots);
        EXPECT_EQ(p.scenes.links.empty(), !p.zoom.views.empty()) << "a level that zooms in place has no links";
    }
}

// The shell hosts the built-in levels by number and fetches the others as packages.
TEST(LevelRows, TheShellHostsEveryBuiltInLevel) { EXPECT_EQ(levels::count(), shell::kBuiltInLevels); }

TEST(LevelRows, ALevelTheGameDoesNotHaveIsAnError) {
    for (int n : {0, -1, levels::count() + 1, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(levels::row(n), std::out_of_range);
    }
}

}  // namespace
