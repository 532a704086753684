// Level 2's five puzzles: three dial locks, the drawing puzzle of the red and blue box and the
// cuckoo clock's hands. Their mechanisms are the families'; here is each one's data, as a table
// under the class names the drawing gives them (levels/level2/Classes.cpp registers it).
#include "framework/PropTable.h"
#include "levels/level2/Classes.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/drawing/Drawing.h"

namespace room2 {

using framework::made;
using puzzles::Ad;

const framework::ClassTable& puzzles() {
    using puzzles::DialLock;
    using P = puzzles::DialLockParams;
    static const framework::ClassTable table = {
        // Drawer 1's shape lock on "puzzle_zoom": star, moon, sun. Its cells stay wired once
        // opened; it takes the purse (item 1) out of the strip at the winning tap.
        {"lev2_puzzle1",
         made<DialLock>(P{.cellPrefix = "n", .frames = 3, .answers = {1, 2, 3},
                          .gates = {"a1", "a11", "a2", "a3"}, .wireDelayMs = 100, .disarm = false,
                          .dropCursor = false, .takeOut = {.item = 1, .ifFlag = "n1"},
                          .success = {.openFlag = "a4", .scene = "page2", .interAd = Ad::InStep}})},
        // The green box's tile lock (frame 2 of line_puz on "page4"): 24 pipe tiles of 9
        // frames; a straight pipe is right on either of its two frames. The tiles start on the
        // faces the box's front draws (TILE_START in levels/level2/scenes.py): empty off the
        // pipe's way, a wrong piece or none on it.
        {"lev2_puzzle2",
         made<DialLock>(P{.cellPrefix = "n", .frames = 9,
                          .answers = {{2, 4}, 9, 9, 6, 8, 9, 5, {3, 1}, 8, {2, 4}, 5, {3, 1},
                                      9, 9, {2, 4}, {2, 4}, 9, 9, 9, 9, 5, 7, 9, 9},
                          .gates = {"a6"}, .wireDelayMs = 100, .disarm = false, .dropCursor = false,
                          .startFrames = {1, 9, 9, 5, 6, 9, 3, 2, 7, 9, 4, 9,
                                          9, 9, 1, 3, 9, 9, 9, 9, 4, 6, 9, 9},
                          .success = {.openFlag = "a8", .prop = "line_puz", .propFrame = 3}})},
        // Drawer 2's number wheels on "puzzle2": counts of their own, 8 3 5; not wired once open.
        {"lev2_puzzle3",
         made<DialLock>(P{.cellPrefix = "n", .frames = 10, .answers = {8, 3, 5}, .gates = {"a10"},
                          .wireDelayMs = 100, .wireUnless = "a12", .ownCounts = true,
                          .success = {.delayMs = 200, .openFlag = "a12", .scene = "page2"}})},
        // The red and blue box's maze (frame 2 of RB_mc on "page7"): one stroke from hit1 to
        // the dead end hit4, back, and up to hit9, past no trap. The marker is the ball that
        // waits at the start ("ball") and runs at the finger in a stroke.
        {"lev3_puzzle4",
         made<puzzles::Drawing>(puzzles::DrawingParams{
             .marker = "hitt",
             .sequence = {"hit1", "hit2", "hit3", "hit4", "hit3", "hit2", "hit5", "hit6", "hit7",
                          "hit8", "hit9"},
             .traps = puzzles::numbered("hit", 10, 16),
             .resets = puzzles::numbered("del", 1, 14),
             .lineWidth = 8, .lineColor = 0x00FF66,
             .armDelayMs = 100, .armUnless = "a15", .armAfterTestMs = 1,
             .firstAlone = true, .solveOnMove = true,
             .park = engine::Point{1000, 1000}, .idle = "ball", .stepField = "rstep1",
             .success = {.delayMs = 0, .openFlag = "a15", .prop = "RB_mc", .propFrame = 3,
                         .interAd = Ad::InStep}})},
        // The cuckoo clock's face on "clk_zoom" (instance cuckoo_clock): 4 o'clock, once the
        // photo was seen and the weight and pendulum are in; clk_hit takes the big hand (item 3).
        {"lev3_puzzle5",
         made<puzzles::ClockHands>(puzzles::ClockHandsParams{
             .bigOffset = -105, .smallOffset = 145, .armDelayMs = 100,
             .gates = {"a13", "h3", "h4"}, .takeOut = {.item = 4},
             .useHotspot = "clk_hit", .useHotspotUnless = "h2",
             .success = {.openFlag = "a16", .scene = "page6", .interAd = Ad::InStep}})},
    };
    return table;
}

}  // namespace room2
