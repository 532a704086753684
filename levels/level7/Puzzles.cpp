// The puzzles of level 7: five scene locks, the disc lock in the black box and the tile box, as
// a table under the class names its drawing gives them; levels/level7/Classes.cpp registers it.
#include "levels/level7/Classes.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/swap/Swap.h"

namespace room7 {

using framework::made;
using puzzles::DialLock;
using puzzles::runningCountLock;

const framework::ClassTable& puzzles() {
    static const framework::ClassTable table = {
        // The sofa's symbol lock on "s13": triangle, star, square, circle (the folded note).
        {"puzzleg1", made<DialLock>(runningCountLock(4, {3, 4, 2, 1}, {"ph2"},
                                                     {.openFlag = "opendesign", .freefun = 1, .scene = "s11"}))},
        // The phone table's lock on "s22": 2 5 5 (the diary).
        {"puzzleg2", made<DialLock>(runningCountLock(10, {2, 5, 5}, {"ph5"},
                                                     {.openFlag = "opendiary", .freefun = 2, .scene = "s21"}))},
        // The tall cupboard's lock on "s25": 9 6 4 2 (the wall of notes on "s23").
        {"puzzleg3", made<DialLock>(runningCountLock(10, {9, 6, 4, 2}, {"ph8"},
                                                     {.openFlag = "opennumber", .scene = "s24"}))},
        // The side cabinet's colour lock on "s18": yellow, green, blue (the painting on "s16").
        {"puzzleg4", made<DialLock>(runningCountLock(6, {3, 4, 5}, {"ph7"},
                                                     {.openFlag = "opencolor", .scene = "s17"}))},
        // The phone lock on "s31": 10 8 6 4 (the matchbox).
        {"puzzleg5", made<DialLock>(runningCountLock(10, {10, 8, 6, 4}, {"phm"},
                                                     {.openFlag = "openphone", .freefun = 3, .scene = "s30"}))},
        // The black box's disc lock (frame 3 of blackbox in panel 3): a disc tap selects, b1 turns
        // the selected disc's arrow; the arrows must read the arrow card.
        {"puzzleg6", made<DialLock>(puzzles::DialLockParams{
                         .cellPrefix = "z", .frames = 4, .answers = {1, 3, 2, 4, 4, 3, 2, 1}, .gates = {"ph9"},
                         .test = puzzles::Test::AllAtOnce, .wireDelayMs = 100, .inner = "s", .button = "b1",
                         .startFrames = {4, 3, 2, 1, 1, 3, 2, 4}, .mark = "pick",
                         .success = {.openFlag = "openwheel", .freefun = 4, .prop = "panel3_mc.blackbox",
                                     .propFrame = 4}})},
        // The tile box (frame 2 of blbox in panel 1): select a tile, b1 swaps it within its row,
        // b2 within its column; the check runs 300 ms after each button tap.
        {"puzzlegbutt", made<puzzles::Swap>(puzzles::SwapParams{
                            .tilePrefix = "z", .tiles = 6, .startFrames = {5, 1, 6, 2, 3, 4}, .wireDelayMs = 100,
                            .buttons = {{"b1", {2, 3, 2, 5, 6, 5}}, {"b2", {4, 5, 6, 1, 2, 3}}},
                            .mark = "pick",
                            .success = {.delayMs = 0, .openFlag = "openpan", .prop = "panel1_mc.blbox",
                                        .propFrame = 3, .interAd = puzzles::Ad::InStep}})},
    };
    return table;
}

}  // namespace room7
