// The prop clips, close-up panels and puzzles of level 3, as tables under the class names their
// drawings give them; levels/level3/Classes.cpp registers them.
#include "framework/Exit.h"
#include "framework/PropTable.h"
#include "levels/level3/Classes.h"
#include "puzzles/colourrow/ColourRow.h"
#include "puzzles/diallock/DialLock.h"

namespace room3 {

using framework::made;
using namespace framework::rules;

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // The cupboard ("zoom1"): the three openables cu1, h3, h4, shut, then open with their item.
        {"fhgk_183", {pickup(2, "thing6")}},
        {"dfvxb_176", {pickup(2, "thing8")}},
        {"jbxvxcvcmvcvcopy4_69", {pickup(2, "thing12")}},
        // cu2: rests; 2 -> 3 -> 4, 300 ms apart; 4 offers item 2 (the restores go straight to 4).
        {"nxcvmncmvncvcopy2_57", {step(2, 300), step(3, 300), pickup(4, "thing2")}},
        // The key cup ("zoom3"): rests; 2 -> 3 after 400 ms; 300 ms later back to the cupboard.
        {"nxcvmncmvncvcopy5_179", {step(2, 400), sceneAfter(3, 300, "zoom1", false)}},
        // The wall of holes ("zoom4"): h1 and h2 shut; 2 offers the item; 3 the empty hole.
        {"SDGTDRJUH_71", {pickup(2, "thing9")}},
        {"SDGTDRJUHcopy_72", {pickup(2, "thing11")}},
        // ba, the loose brick: rests; 2 -> 3 -> 4, 300 ms apart; 4 offers item 7 beside its mark.
        {"xvcvmvncv_50", {step(2, 300), step(3, 300), pickup(4, "thing7"), hideIf(4, "thingks7", "th7")}},
        // The window ("zoom17"): 1 the latch `df` (open9, to frame 2); 2 the crank socket
        // hitstobj3; 3 open.
        {"fgnmvbvcb_45", {opens({.part = "df", .flag = "open9"}), hotspot(2, "hitstobj3")}},
        // The clock ("zoom15"): 1 the four lights; 2 open, item 10 in its part sd.
        {"lj_nm_nm__30", {pickup(2, "sd.thing10")}},
        // Panel 1 holds the diary bookm1: a tap opens it and sets open1.
        {"adseg_156", {opens({.part = "bookm1", .flag = "open1", .moved = "bookm1"})}},
        // Panel 2 holds the notebook bookm2: a tap sets open2 and opens it.
        {"qwear_161", {opens({.part = "bookm2", .flag = "open2", .moved = "bookm2"})}},
        // bookm2: shut; 2 offers item 4.
        {"hsdgfdfcopy_164", {pickup(2, "thing4")}},
    };
    return table;
}

const framework::ClassTable& puzzles() {
    using puzzles::DialLock;
    using P = puzzles::DialLockParams;
    static const framework::ClassTable table = {
        // The door and the exit hall.
        {"nmnmncopy_198", made<framework::DoorClip>()},
        {"nmnmncopy4_23", made<framework::EndClip>()},
        // The dial locks: the cupboard (the gallery's four pictures), the sign outside the
        // window, the symbol card, the colour card, the diary.
        {"puz1", made<DialLock>(P{.cellPrefix = "n", .frames = 10, .answers = {6, 8, 3, 10},
                                  .gates = {"cl1", "cl2", "cl3", "cl4"},
                                  .success = {.openFlag = "open3", .scene = "zoom1"}})},
        {"puz2", made<DialLock>(P{.cellPrefix = "a", .frames = 10, .answers = {6, 8, 4, 2}, .gates = {"use3"},
                                  .success = {.openFlag = "open4", .scene = "zoom4"}})},
        {"puz3", made<DialLock>(P{.cellPrefix = "c", .frames = 10, .answers = {3, 8, 5, 6}, .gates = {"th3"},
                                  .success = {.openFlag = "open5", .freefun = 2, .scene = "zoom4"}})},
        {"puz4", made<DialLock>(P{.cellPrefix = "d", .frames = 10, .answers = {9, 8}, .gates = {"open1"},
                                  .success = {.openFlag = "open6", .freefun = 3, .scene = "zoom4"}})},
        {"puz5", made<DialLock>(P{.cellPrefix = "s", .frames = 4, .answers = {4, 3, 1, 2}, .gates = {"cl7"},
                                  .success = {.openFlag = "open7", .freefun = 1, .scene = "zoom4"}})},
        // The colour box: the family's defaults are this board (open11, frame 2 after 400 ms, thing3).
        {"puz6", made<puzzles::ColourRow>(puzzles::ColourRowSpec{})},
    };
    return table;
}

}  // namespace room3
