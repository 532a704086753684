// The nine puzzles of level 6, each under the name of its drawing.
#include "engine/library/Library.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/dragtile/DragTile.h"
#include "puzzles/drawing/Drawing.h"
#include "puzzles/match/Match.h"
#include "puzzles/starboard/StarBoard.h"
#include "puzzles/swap/Swap.h"

namespace room6 {

using puzzles::Test;

namespace {

// The dial locks keep a running count, arm 300 ms after they are made and keep their hand
// cursor when they open.
puzzles::DialLockParams lock(puzzles::DialLockParams p) {
    p.cellPrefix = "z";
    p.test = Test::RunningCount;
    p.wireDelayMs = 300;
    p.dropCursor = false;
    return p;
}

}  // namespace

// boxx in panel 2: four digit wheels (9 3 7 5), once the number note was read.
class puzzlef1 : public puzzles::DialLock {
public:
    puzzlef1()
        : DialLock(lock({.frames = 10, .answers = {9, 3, 7, 5}, .gates = {"ph1"},
                         .success = {.openFlag = "opennumber", .freefun = 1,
                                     .prop = "panel2_mc.boxx", .propFrame = 3}})) {}
};

// "s9", the wall cabinet: four shape dials, once the lamp is lit.
class puzzlef2 : public puzzles::DialLock {
public:
    puzzlef2()
        : DialLock(lock({.frames = 4, .answers = {4, 1, 2, 3}, .gates = {"use5"},
                         .success = {.openFlag = "openlight", .scene = "s8"}})) {}
};

// "s26", the right cupboard: five letter dials spelling MAPLE, once the poster was seen.
class puzzlef3 : public puzzles::DialLock {
public:
    puzzlef3()
        : DialLock(lock({.frames = 26, .answers = {13, 1, 16, 12, 5}, .gates = {"ph9"},
                         .success = {.openFlag = "openmaple", .scene = "s17"}})) {}
};

// "s29", the locker's lock: three buttons turning three displays (3 5 9), once the code card
// was read.
class puzzlef4 : public puzzles::DialLock {
public:
    puzzlef4()
        : DialLock(lock({.frames = 10, .answers = {3, 5, 9}, .gates = {"ph8"}, .display = "s",
                         .success = {.openFlag = "openfinal", .freefun = 2, .prop = "exxit",
                                     .propFrame = 2}})) {}
};

// puxx frame 2: sixteen tiles dealt at random; any two swap.
class puzzlefswap : public puzzles::Swap {
public:
    puzzlefswap()
        : Swap({.tiles = 16, .randomDeal = true, .wireDelayMs = 0,
                .success = {.openFlag = "openswap", .prop = "puxx", .propFrame = 3}}) {}
};

// puxx frame 3: the maze.
class puzzlefdraw : public puzzles::Drawing {
public:
    puzzlefdraw()
        : Drawing({.marker = "ball", .sequence = puzzles::numbered("r", 1, 19), .walls = {"a1", "a2"},
                   .start = "man", .lineWidth = 4, .lineColor = 0xFF0000, .dragMarker = true,
                   .success = {.delayMs = 200, .openFlag = "opendraw", .prop = "puxx",
                               .propFrame = 4}}) {}
};

// "s13": the pipe board, sixteen tiles dragged into order.
class puzzlefdrag : public puzzles::DragTile {
public:
    puzzlefdrag()
        : DragTile({.tiles = 16,
                    .success = {.openFlag = "opendrag", .freefun = 3, .scene = "s11",
                                .flagAtWin = true}}) {}
};

// "s24": the star board, once the star card was read.
class puzzlefarray : public puzzles::StarBoard {
public:
    puzzlefarray()
        : StarBoard({.gates = {"ph7"},
                     .success = {.openFlag = "openstar", .freefun = 4, .scene = "s23"}}) {}
};

// matchh frame 2 in panel 7: the card game.
class puzzlefmatch : public puzzles::Match {
public:
    puzzlefmatch()
        : Match({.success = {.openFlag = "openmatch", .prop = "panel7_mc.matchh",
                             .propFrame = 3}}) {}
};

ENGINE_REGISTER_CLASS(puzzlef1);
ENGINE_REGISTER_CLASS(puzzlef2);
ENGINE_REGISTER_CLASS(puzzlef3);
ENGINE_REGISTER_CLASS(puzzlef4);
ENGINE_REGISTER_CLASS(puzzlefswap);
ENGINE_REGISTER_CLASS(puzzlefdraw);
ENGINE_REGISTER_CLASS(puzzlefdrag);
ENGINE_REGISTER_CLASS(puzzlefarray);
ENGINE_REGISTER_CLASS(puzzlefmatch);

}  // namespace room6
