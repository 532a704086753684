// The door and end clips and the four puzzles of level 4 (three dial locks and the clock
// face), as a table under the class names their drawings give them; levels/level4/Classes.cpp
// registers it.
#include "framework/Exit.h"
#include "levels/level4/Classes.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"

namespace room4 {

using framework::made;
using puzzles::Ad;

const framework::ClassTable& puzzles() {
    using puzzles::DialLock;
    using P = puzzles::DialLockParams;
    static const framework::ClassTable table = {
        // The door clip on "zoom17": 2 -> 3 after 300 ms; 300 ms later the level is on "zoom18".
        {"nmnmncopy5_974", made<framework::DoorClip>()},
        // The end clip on "zoom18": frame 4 ends the level.
        {"nmnmncopy6_785", made<framework::EndClip>()},
        // The number lock on "zoom4": digits 5 8 3 0 (frame 10 shows 0), once both notes were
        // seen.
        {"solve1", made<DialLock>(P{.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {5, 8, 3, 10},
                                    .gates = {"cl1", "cl2"},
                                    .success = {.openFlag = "open10", .scene = "zoom2"}})},
        // The colour lock on "zoom3": green, red, blue, once the fan has shown them.
        {"solve2", made<DialLock>(P{.cellPrefix = "c", .holder = "color", .frames = 3, .answers = {2, 1, 3},
                                    .gates = {"open13"}, .success = {.openFlag = "open9", .scene = "zoom2"}})},
        // The symbol lock on "zoom15": square, star, circle, triangle, once the blue book was
        // closed and the label under the box seen. Solving it takes the blue book out of the
        // strip.
        {"solve3", made<DialLock>(P{.cellPrefix = "p", .holder = "clo", .frames = 4, .answers = {3, 4, 1, 2},
                                    .gates = {"cl3", "cl7"},
                                    .success = {.openFlag = "open11", .freefun = 1, .scene = "zoom14"}})},
        // The clock face on "zoom13": three o'clock. Its step, 300 ms after both hands are set,
        // needs the red book read (cl4) and the clock assembled (use7); it takes the red book
        // out of the strip and opens the clock's mouth on "zoom10".
        {"solve4", made<puzzles::ClockHands>(puzzles::ClockHandsParams{
                       .bigOffset = -95, .smallOffset = 95, .armDelayMs = 0,
                       .success = {.openFlag = "open12", .freefun = 2, .scene = "zoom10",
                                   .interAd = Ad::InStep, .needs = {"cl4", "use7"}}})},
    };
    return table;
}

}  // namespace room4
