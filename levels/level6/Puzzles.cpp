// The nine puzzles of level 6, as a table under the class names their drawing gives them;
// levels/level6/Classes.cpp registers it.
#include "levels/level6/Classes.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/dragtile/DragTile.h"
#include "puzzles/drawing/Drawing.h"
#include "puzzles/match/Match.h"
#include "puzzles/starboard/StarBoard.h"
#include "puzzles/swap/Swap.h"

namespace room6 {

using framework::made;
using puzzles::runningCountLock;

const framework::ClassTable& puzzles() {
    using puzzles::DialLock;
    static const framework::ClassTable table = {
        // boxx in panel 2: four digit wheels (9 3 7 5), once the number note was read.
        {"puzzlef1", made<DialLock>(runningCountLock(10, {9, 3, 7, 5}, {"ph1"},
                                                     {.openFlag = "opennumber", .freefun = 1,
                                                      .prop = "panel2_mc.boxx", .propFrame = 3}))},
        // "s9", the wall cabinet: four shape dials, once the lamp is lit.
        {"puzzlef2", made<DialLock>(runningCountLock(4, {4, 1, 2, 3}, {"use5"},
                                                     {.openFlag = "openlight", .scene = "s8"}))},
        // "s26", the right cupboard: five letter dials spelling MAPLE, once the poster was seen.
        {"puzzlef3", made<DialLock>(runningCountLock(26, {13, 1, 16, 12, 5}, {"ph9"},
                                                     {.openFlag = "openmaple", .scene = "s17"}))},
        // "s29", the locker's lock: three buttons turning three displays (3 5 9), once the code
        // card was read.
        {"puzzlef4", made<DialLock>(runningCountLock({.frames = 10, .answers = {3, 5, 9}, .gates = {"ph8"},
                                                      .display = "s",
                                                      .success = {.openFlag = "openfinal", .freefun = 2,
                                                                  .prop = "exxit", .propFrame = 2}}))},
        // puxx frame 2: sixteen tiles dealt at random; any two swap.
        {"puzzlefswap", made<puzzles::Swap>(puzzles::SwapParams{
                            .tiles = 16, .randomDeal = true, .wireDelayMs = 0, .mark = "pick",
                            .success = {.openFlag = "openswap", .prop = "puxx", .propFrame = 3}})},
        // puxx frame 3: the maze.
        {"puzzlefdraw", made<puzzles::Drawing>(puzzles::DrawingParams{
                            .marker = "ball", .sequence = puzzles::numbered("r", 1, 19), .walls = {"a1", "a2"},
                            .start = "man", .lineWidth = 4, .lineColor = 0xFF0000, .dragMarker = true,
                            .success = {.delayMs = 200, .openFlag = "opendraw", .prop = "puxx",
                                        .propFrame = 4}})},
        // "s13": the pipe board, sixteen tiles dragged into order.
        {"puzzlefdrag", made<puzzles::DragTile>(puzzles::DragTileParams{
                            .tiles = 16,
                            .success = {.openFlag = "opendrag", .freefun = 3, .scene = "s11",
                                        .flagAtWin = true}})},
        // "s24": the star board, once the star card was read.
        {"puzzlefarray", made<puzzles::StarBoard>(puzzles::StarBoardParams{
                             .gates = {"ph7"}, .mark = "pick",
                             .success = {.openFlag = "openstar", .freefun = 4, .scene = "s23"}})},
        // matchh frame 2 in panel 7: the card game.
        {"puzzlefmatch", made<puzzles::Match>(puzzles::MatchParams{
                             .mark = "pick",
                             .success = {.openFlag = "openmatch", .prop = "panel7_mc.matchh",
                                         .propFrame = 3}})},
    };
    return table;
}

}  // namespace room6
