// The puzzles of level 7: five scene locks, the disc lock in the black box and the tile box.
#include "engine/library/Library.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/swap/Swap.h"

namespace room7 {

using puzzles::DialLock;
using puzzles::DialLockParams;
using puzzles::Test;

namespace {

// A scene lock of this level: armed 300 ms after it is shown, a running count over the dials,
// the dials keep their hand cursor once it opens.
DialLockParams sceneLock(int frames, std::vector<puzzles::Answer> answers, std::string gate,
                         puzzles::Success success) {
    return {.cellPrefix = "z", .frames = frames, .answers = std::move(answers), .gates = {std::move(gate)},
            .test = Test::RunningCount, .wireDelayMs = 300, .dropCursor = false,
            .success = std::move(success)};
}

}  // namespace

// The sofa's symbol lock on "s13": triangle, star, square, circle (the folded note).
class puzzleg1 : public DialLock {
public:
    puzzleg1()
        : DialLock(sceneLock(4, {3, 4, 2, 1}, "ph2", {.openFlag = "opendesign", .freefun = 1, .scene = "s11"})) {}
};
// The phone table's lock on "s22": 2 5 5 (the diary).
class puzzleg2 : public DialLock {
public:
    puzzleg2()
        : DialLock(sceneLock(10, {2, 5, 5}, "ph5", {.openFlag = "opendiary", .freefun = 2, .scene = "s21"})) {}
};
// The tall cupboard's lock on "s25": 9 6 4 2 (the wall of notes on "s23").
class puzzleg3 : public DialLock {
public:
    puzzleg3() : DialLock(sceneLock(10, {9, 6, 4, 2}, "ph8", {.openFlag = "opennumber", .scene = "s24"})) {}
};
// The side cabinet's colour lock on "s18": yellow, green, blue (the painting on "s16").
class puzzleg4 : public DialLock {
public:
    puzzleg4() : DialLock(sceneLock(6, {3, 4, 5}, "ph7", {.openFlag = "opencolor", .scene = "s17"})) {}
};
// The phone lock on "s31": 10 8 6 4 (the matchbox).
class puzzleg5 : public DialLock {
public:
    puzzleg5()
        : DialLock(sceneLock(10, {10, 8, 6, 4}, "phm", {.openFlag = "openphone", .freefun = 3, .scene = "s30"})) {}
};

// The black box's disc lock (frame 3 of blackbox in panel 3): a disc tap selects, b1 turns the
// selected disc's arrow; the arrows must read the arrow card.
class puzzleg6 : public DialLock {
public:
    puzzleg6()
        : DialLock({.cellPrefix = "z", .frames = 4, .answers = {1, 3, 2, 4, 4, 3, 2, 1}, .gates = {"ph9"},
                    .test = Test::AllAtOnce, .wireDelayMs = 100, .inner = "s", .button = "b1",
                    .startFrames = {4, 3, 2, 1, 1, 3, 2, 4},
                    .success = {.openFlag = "openwheel", .freefun = 4, .prop = "panel3_mc.blackbox",
                                .propFrame = 4}}) {}
};

// The tile box (frame 2 of blbox in panel 1): select a tile, b1 swaps it within its row, b2
// within its column; the check runs 300 ms after each button tap.
class puzzlegbutt : public puzzles::Swap {
public:
    puzzlegbutt()
        : Swap({.tilePrefix = "z", .tiles = 6, .startFrames = {5, 1, 6, 2, 3, 4}, .wireDelayMs = 100,
                .buttons = {{"b1", {2, 3, 2, 5, 6, 5}}, {"b2", {4, 5, 6, 1, 2, 3}}},
                .success = {.delayMs = 0, .openFlag = "openpan", .prop = "panel1_mc.blbox", .propFrame = 3,
                            .interAd = puzzles::Ad::InStep}}) {}
};

ENGINE_REGISTER_CLASS(puzzleg1);
ENGINE_REGISTER_CLASS(puzzleg2);
ENGINE_REGISTER_CLASS(puzzleg3);
ENGINE_REGISTER_CLASS(puzzleg4);
ENGINE_REGISTER_CLASS(puzzleg5);
ENGINE_REGISTER_CLASS(puzzleg6);
ENGINE_REGISTER_CLASS(puzzlegbutt);

}  // namespace room7
