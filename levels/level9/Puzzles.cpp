// The puzzles of level 9: eight dial locks, the needle clock and the tile board, as a table under
// the class names the drawing gives them; levels/level9/Classes.cpp registers it.
#include "levels/level9/Classes.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/dragtile/DragTile.h"
#include "puzzles/needle/Needle.h"

namespace room9 {

using framework::made;
using puzzles::DialLock;
using puzzles::runningCountLock;

const framework::ClassTable& puzzles() {
    static const framework::ClassTable table = {
        // The dial locks: the upper drawer (the poster), the middle drawer (the calendar), the
        // left and middle cupboards (the painting, the glass).
        {"puzzlei1", made<DialLock>(runningCountLock(4, {4, 3, 2, 1}, {"ph1"},
                                                     {.openFlag = "openshape", .scene = "s3"}))},
        {"puzzlei2", made<DialLock>(runningCountLock(10, {10, 4, 7, 9}, {"ph2"},
                                                     {.openFlag = "opennumber", .scene = "s3"}))},
        {"puzzlei3", made<DialLock>(runningCountLock(10, {8, 6, 4}, {"ph4"},
                                                     {.openFlag = "openglass", .scene = "s17"}))},
        {"puzzlei4", made<DialLock>(runningCountLock(10, {3, 9, 7, 4}, {"use4"},
                                                     {.openFlag = "openlipstic", .scene = "s17"}))},
        // In the lamp box of item 8's panel: the box opens to frame 3 and the scene stays.
        {"puzzlei5", made<DialLock>(runningCountLock(4, {3, 1, 4, 2}, {"ph8"},
                                                     {.openFlag = "openlamp", .prop = "panel5_mc.boxx",
                                                      .propFrame = 3}))},
        // The wardrobe (the number note), the right cupboard (the symbol card), the lock in the
        // taped box.
        {"puzzlei6", made<DialLock>(runningCountLock(10, {4, 7, 3, 8}, {"ph9"},
                                                     {.openFlag = "opennum", .freefun = 1, .scene = "s30"}))},
        {"puzzlei7", made<DialLock>(runningCountLock(4, {3, 4, 2, 1}, {"ph10"},
                                                     {.openFlag = "opensymbol", .freefun = 2, .scene = "s17"}))},
        {"puzzlei8", made<DialLock>(runningCountLock(10, {6, 10, 4, 8}, {"ph11"},
                                                     {.openFlag = "opennums", .freefun = 3, .scene = "s35"}))},
        // The clock in "s11": the needle to marks 8, 5 and 4; each right drop lights three lamps.
        {"puzzleiclock",
         made<puzzles::Needle>(puzzles::NeedleParams{
             .steps = {{"a8", {"s3", "s5", "s8"}}, {"a5", {"s2", "s5", "s8"}}, {"a4", {"s1", "s4", "s7"}}},
             .gates = {"ph12"},
             .glow = {engine::Color::rgb(0xFFD040), 20, 10},  // a warm lamp light
             .success = {.delayMs = 0, .openFlag = "openarrow", .freefun = 4, .scene = "s10",
                         .interAd = puzzles::Ad::BeforeTarget}})},
        // The tile board on frame 2 of swappuz in "s28": nine tiles; solved, the level shows "s27".
        // Its floating copy is level 9's own drawing of the nine pieces.
        {"puzzleidrag", made<puzzles::DragTile>(puzzles::DragTileParams{
                            .tiles = 9, .copySymbol = "l9_addpuzzle",
                            .success = {.openFlag = "openswap", .scene = "s27", .flagAtWin = true}})},
    };
    return table;
}

}  // namespace room9
