// The puzzles of level 9: eight dial locks, the needle clock and the tile board.
#include "engine/library/Library.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/dragtile/DragTile.h"
#include "puzzles/needle/Needle.h"

namespace room9 {

using puzzles::DialLock;
using puzzles::DialLockParams;
using puzzles::Success;

namespace {

// The dial locks of levels 6 to 10: dials z1..zK, armed 300 ms after creation, the running
// count, the hand cursor kept after opening.
DialLockParams lock(int frames, std::vector<puzzles::Answer> answers, std::string gate, Success s) {
    return {.cellPrefix = "z", .frames = frames, .answers = std::move(answers), .gates = {std::move(gate)},
            .test = puzzles::Test::RunningCount, .wireDelayMs = 300, .dropCursor = false,
            .success = std::move(s)};
}

}  // namespace

class puzzlei1 : public DialLock {
public:
    puzzlei1() : DialLock(lock(4, {4, 3, 2, 1}, "ph1", {.openFlag = "openshape", .scene = "s3"})) {}
};
class puzzlei2 : public DialLock {
public:
    puzzlei2() : DialLock(lock(10, {10, 4, 7, 9}, "ph2", {.openFlag = "opennumber", .scene = "s3"})) {}
};
class puzzlei3 : public DialLock {
public:
    puzzlei3() : DialLock(lock(10, {8, 6, 4}, "ph4", {.openFlag = "openglass", .scene = "s17"})) {}
};
class puzzlei4 : public DialLock {
public:
    puzzlei4() : DialLock(lock(10, {3, 9, 7, 4}, "use4", {.openFlag = "openlipstic", .scene = "s17"})) {}
};
// In the lamp box of item 8's panel: the box opens to frame 3 and the scene stays.
class puzzlei5 : public DialLock {
public:
    puzzlei5()
        : DialLock(lock(4, {3, 1, 4, 2}, "ph8",
                        {.openFlag = "openlamp", .prop = "panel5_mc.boxx", .propFrame = 3})) {}
};
class puzzlei6 : public DialLock {
public:
    puzzlei6() : DialLock(lock(10, {4, 7, 3, 8}, "ph9", {.openFlag = "opennum", .freefun = 1, .scene = "s30"})) {}
};
class puzzlei7 : public DialLock {
public:
    puzzlei7() : DialLock(lock(4, {3, 4, 2, 1}, "ph10", {.openFlag = "opensymbol", .freefun = 2, .scene = "s17"})) {}
};
class puzzlei8 : public DialLock {
public:
    puzzlei8() : DialLock(lock(10, {6, 10, 4, 8}, "ph11", {.openFlag = "opennums", .freefun = 3, .scene = "s35"})) {}
};

// The clock in "s11": the needle to marks 8, 5 and 4; each right drop lights three lamps.
class puzzleiclock : public puzzles::Needle {
public:
    puzzleiclock()
        : Needle({.steps = {{"a8", {"s3", "s5", "s8"}}, {"a5", {"s2", "s5", "s8"}}, {"a4", {"s1", "s4", "s7"}}},
                  .gates = {"ph12"},
                  .success = {.delayMs = 0, .openFlag = "openarrow", .freefun = 4, .scene = "s10",
                              .interAd = puzzles::Ad::BeforeTarget}}) {}
};

// The tile board on frame 2 of swappuz in "s28": nine tiles; solved, the level shows "s27".
// Its floating copy is level 9's own drawing of the nine pieces.
class puzzleidrag : public puzzles::DragTile {
public:
    puzzleidrag()
        : DragTile({.tiles = 9, .copySymbol = "l9_addpuzzle",
                    .success = {.openFlag = "openswap", .scene = "s27", .flagAtWin = true}}) {}
};

ENGINE_REGISTER_CLASS(puzzlei1);
ENGINE_REGISTER_CLASS(puzzlei2);
ENGINE_REGISTER_CLASS(puzzlei3);
ENGINE_REGISTER_CLASS(puzzlei4);
ENGINE_REGISTER_CLASS(puzzlei5);
ENGINE_REGISTER_CLASS(puzzlei6);
ENGINE_REGISTER_CLASS(puzzlei7);
ENGINE_REGISTER_CLASS(puzzlei8);
ENGINE_REGISTER_CLASS(puzzleiclock);
ENGINE_REGISTER_CLASS(puzzleidrag);

}  // namespace room9
