// The door and end clips and the five puzzles of level 5, as a table under the class names
// their drawings give them; levels/level5/Classes.cpp registers it.
#include "framework/Exit.h"
#include "levels/level5/Classes.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/shift/Shift.h"

namespace room5 {

using framework::made;
using puzzles::Ad;

const framework::ClassTable& puzzles() {
    using puzzles::DialLock;
    using P = puzzles::DialLockParams;
    static const framework::ClassTable table = {
        // The door and the end clip of the exit scene.
        {"vxcvmnxmvcvcopy2_1802", made<framework::DoorClip>()},
        {"vxcvmnxmvcvcopy_1808", made<framework::EndClip>()},
        // "zoom6", the colour box: three colour buttons (red, green, blue); needs the monitor on.
        {"sol1", made<DialLock>(P{.cellPrefix = "c", .holder = "color", .frames = 3, .answers = {3, 2, 1},
                                  .gates = {"open3"}, .success = {.openFlag = "open6", .scene = "zoom5"}})},
        // "zoom15", the cupboard's code: three digit wheels; needs the code note taken. Its
        // advert comes last in the success step.
        {"sol2", made<DialLock>(P{.cellPrefix = "n", .holder = "numcup", .frames = 10, .answers = {6, 10, 5},
                                  .gates = {"th4"},
                                  .success = {.openFlag = "open8", .freefun = 1, .scene = "zoom13",
                                              .interAd = Ad::InStep}})},
        // wbox in panel 2, the letter case: four letter wheels; needs the tile panel turned. Its
        // frame 2 is the opened case with item 11.
        {"sol3", [] {
             auto lock = std::make_shared<DialLock>(P{.cellPrefix = "l", .frames = 5, .answers = {4, 1, 3, 2},
                                                      .gates = {"use4"},
                                                      .success = {.openFlag = "open9", .selfFrame = 2}});
             lock->pickup(2, "thing11");
             return lock;
         }},
        // cl on "zoom19", the wall clock's hands; the diary's page and the clock key are tested
        // when the step runs.
        {"sol4", made<puzzles::ClockHands>(puzzles::ClockHandsParams{
                     .bigOffset = 95, .smallOffset = 130,
                     .success = {.openFlag = "open12", .freefun = 3, .scene = "zoom11",
                                 .interAd = Ad::InStep, .needs = {"open5", "use8"}}})},
        // cbox in panel 1, the puzzle box: the shift board (its defaults are this puzzle).
        {"sol5", made<puzzles::Shift>(puzzles::ShiftSpec{})},
    };
    return table;
}

}  // namespace room5
