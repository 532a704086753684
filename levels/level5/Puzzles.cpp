// The five puzzles of level 5, each under the name of its drawing.
#include "engine/library/Library.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/shift/Shift.h"

namespace room5 {

using puzzles::Ad;

// "zoom6", the colour box: three colour buttons (red, green, blue); needs the monitor on.
class sol1 : public puzzles::DialLock {
public:
    sol1()
        : DialLock({.cellPrefix = "c", .holder = "color", .frames = 3, .answers = {3, 2, 1},
                    .gates = {"open3"}, .success = {.openFlag = "open6", .scene = "zoom5"}}) {}
};

// "zoom15", the cupboard's code: three digit wheels; needs the code note taken. Its advert
// comes last in the success step.
class sol2 : public puzzles::DialLock {
public:
    sol2()
        : DialLock({.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {6, 10, 5},
                    .gates = {"th4"},
                    .success = {.openFlag = "open8", .freefun = 1, .scene = "zoom13",
                                .interAd = Ad::InStep}}) {}
};

// wbox in panel 2, the letter case: four letter wheels; needs the tile panel turned. Its
// frame 2 is the opened case with item 11.
class sol3 : public puzzles::DialLock {
public:
    sol3()
        : DialLock({.cellPrefix = "l", .frames = 5, .answers = {4, 1, 3, 2}, .gates = {"use4"},
                    .success = {.openFlag = "open9", .selfFrame = 2}}) {
        pickup(2, "thing11");
    }
};

// cl on "zoom19", the wall clock's hands; the diary's page and the clock key are tested when
// the step runs.
class sol4 : public puzzles::ClockHands {
public:
    sol4()
        : ClockHands({.bigOffset = 95, .smallOffset = 130,
                      .success = {.openFlag = "open12", .freefun = 3, .scene = "zoom11",
                                  .interAd = Ad::InStep, .needs = {"open5", "use8"}}}) {}
};

// cbox in panel 1, the puzzle box: the shift board (its defaults are this puzzle).
class sol5 : public puzzles::Shift {
public:
    sol5() : Shift({}) {}
};

ENGINE_REGISTER_CLASS(sol1);
ENGINE_REGISTER_CLASS(sol2);
ENGINE_REGISTER_CLASS(sol3);
ENGINE_REGISTER_CLASS(sol4);
ENGINE_REGISTER_CLASS(sol5);

}  // namespace room5
