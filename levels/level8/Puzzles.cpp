// The puzzles of level 8: four dial locks, the disc box and the dollhouse colouring, as a table
// under the class names the drawing gives them; levels/level8/Classes.cpp registers it.
#include "levels/level8/Classes.h"
#include "puzzles/colouring/Colouring.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/disc/Disc.h"

namespace room8 {

using framework::made;
using puzzles::DialLock;
using puzzles::runningCountLock;

namespace {

// "s9": the dollhouse picture.
puzzles::ColouringParams dollhouse() {
    using puzzles::ColourStep;
    puzzles::ColouringParams p;
    p.regions = {{"r1", {"rr1"}, ColourStep::Own},
                 {"k1", puzzles::numbered("kk", 1, 7), ColourStep::FollowTrigger},
                 {"m1", {"mm1"}, ColourStep::Own},
                 {"w1", {"ww1"}, ColourStep::Own},
                 {"l1", puzzles::numbered("ll", 1, 9), ColourStep::Own},
                 {"d1", {"dd1"}, ColourStep::Own},
                 {"sq1", {"sqq1", "sqq2"}, ColourStep::FollowTrigger}};
    p.swatchFrames = {4, 2, 3, 5, 6, 7};
    auto add = [&p](const std::vector<std::pair<std::string, int>>& run) {
        p.target.insert(p.target.end(), run.begin(), run.end());
    };
    add({{"ss1", 4}, {"sqq1", 2}, {"sqq2", 2}, {"rr1", 4}});
    add(puzzles::targetFrames("kk", 1, 7, 4));
    add({{"mm1", 4}, {"ww1", 3}, {"dd1", 2}});
    add(puzzles::targetFrames("ll", 1, 9, 2));
    p.gates = {"ph6"};
    p.success = {.delayMs = 0, .openFlag = "openhouse", .freefun = 5, .scene = "s8",
                 .interAd = puzzles::Ad::BeforeTarget};
    return p;
}

// A dial lock of the later rooms whose dials start on `start` (none on its answer, so that no
// dial looks right before it was turned there; the small padlock on what it locks shows these).
puzzles::DialLockParams startingOn(puzzles::DialLockParams p, std::vector<int> start) {
    p.startFrames = std::move(start);
    return p;
}

}  // namespace

const framework::ClassTable& puzzles() {
    static const framework::ClassTable table = {
        // "s6": symbols (circle, square, triangle, star); the poster of "s4" gives star,
        // triangle, square, circle. It starts on circle, circle, circle, star.
        {"puzzleh1", made<DialLock>(startingOn(runningCountLock(4, {4, 3, 2, 1}, {"ph4"},
                                                                {.openFlag = "opendesign", .scene = "s5"}),
                                               {1, 1, 1, 4}))},
        // "s7": GRAVEL, once the diary was read and the UV pen showed the word; it starts on
        // ZZZZZZ.
        {"puzzleh2", made<DialLock>(startingOn(runningCountLock(26, {7, 18, 1, 22, 5, 12}, {"ph5", "use1"},
                                                                {.openFlag = "openpaper", .freefun = 1,
                                                                 .scene = "s5"}),
                                               {26, 26, 26, 26, 26, 26}))},
        // The black box in panel 8: TULIP.
        {"puzzleh3", made<DialLock>(runningCountLock(26, {20, 21, 12, 9, 16}, {"ph9"},
                                                     {.openFlag = "openblack", .freefun = 2,
                                                      .prop = "panel8_mc.blackbox", .propFrame = 3}))},
        // "s20": 3 1 2 7 from the pink file; it starts on 0 0 0 0.
        {"puzzleh4", made<DialLock>(startingOn(runningCountLock(10, {3, 1, 2, 7}, {"ph11"},
                                                                {.openFlag = "openfile", .freefun = 3,
                                                                 .scene = "s10"}),
                                               {10, 10, 10, 10}))},
        // The round box in panel 6: four discs.
        {"puzzleh5", made<puzzles::Disc>(puzzles::DiscParams{
                         .discs = 4, .gates = {"ph7"},
                         .success = {.delayMs = 0, .openFlag = "openround", .freefun = 4,
                                     .prop = "panel6_mc.roundbox", .propFrame = 3,
                                     .interAd = puzzles::Ad::BeforeTarget}})},
        {"puzzledh5", made<puzzles::Colouring>(dollhouse())},
    };
    return table;
}

}  // namespace room8
