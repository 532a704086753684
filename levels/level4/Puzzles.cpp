// The puzzles of level 4: three dial locks and the clock face.
#include "engine/library/Library.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"

namespace room4 {

using puzzles::Ad;
using puzzles::ClockHands;
using puzzles::DialLock;

// The number lock on "zoom4": digits 5 8 3 0 (frame 10 shows 0), once both notes were seen.
class solve1 : public DialLock {
public:
    solve1()
        : DialLock({.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {5, 8, 3, 10},
                    .gates = {"cl1", "cl2"}, .success = {.openFlag = "open10", .scene = "zoom2"}}) {}
};

// The colour lock on "zoom3": green, red, blue, once the fan has shown them.
class solve2 : public DialLock {
public:
    solve2()
        : DialLock({.cellPrefix = "c", .holder = "color", .frames = 3, .answers = {2, 1, 3},
                    .gates = {"open13"}, .success = {.openFlag = "open9", .scene = "zoom2"}}) {}
};

// The symbol lock on "zoom15": square, star, circle, triangle, once the blue book was closed
// and the label under the box seen. Solving it takes the blue book out of the strip.
class solve3 : public DialLock {
public:
    solve3()
        : DialLock({.cellPrefix = "p", .holder = "clo", .frames = 4, .answers = {3, 4, 1, 2},
                    .gates = {"cl3", "cl7"},
                    .success = {.openFlag = "open11", .freefun = 1, .scene = "zoom14"}}) {}
};

// The clock face on "zoom13": three o'clock. Its step, 300 ms after both hands are set, needs
// the red book read (cl4) and the clock assembled (use7); it takes the red book out of the
// strip and opens the clock's mouth on "zoom10".
class solve4 : public ClockHands {
public:
    solve4()
        : ClockHands({.bigOffset = -95, .smallOffset = 95, .armDelayMs = 0,
                      .success = {.openFlag = "open12", .freefun = 2, .scene = "zoom10",
                                  .interAd = Ad::InStep, .needs = {"cl4", "use7"}}}) {}
};

ENGINE_REGISTER_CLASS(solve1);
ENGINE_REGISTER_CLASS(solve2);
ENGINE_REGISTER_CLASS(solve3);
ENGINE_REGISTER_CLASS(solve4);

}  // namespace room4
