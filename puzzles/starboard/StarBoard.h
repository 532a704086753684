#pragma once
// The star board: twenty cells joined by fixed lines whose pictures change places two at a
// time, only between a cell and a cell on its neighbour list (some lists are one-way). Twelve
// cells have a target picture; a target cell on its picture glows in its group's colour while
// the clue flag holds, and the board is solved when all twelve are right with the flag set.
// It is a Swap (puzzles/swap/Swap.h) with the board's tables below as its defaults, so a level
// only names its flags and its success step:
//
//   {"puzzlefarray", framework::made<puzzles::StarBoard>(puzzles::StarBoardParams{
//        .gates = {"ph7"},
//        .success = {.openFlag = "openstar", .freefun = 4,
//                    .scene = "s23"}})},
//
// Drawing: the board clip `puz` holding the cells `s1`..`s20` (clips of twenty frames).
// Designated initialisers must follow the field order below.
#include <string>
#include <vector>

#include "puzzles/swap/Swap.h"

namespace puzzles {

namespace starboard {
// Start frames of cells 1..20.
const std::vector<int>& startFrames();
// Neighbour lists of cells 1..20, in their stored order.
const std::vector<std::vector<int>>& neighbours();
// The twelve targets, in refresh order, with their group colours.
const std::vector<SwapTarget>& targets();
}  // namespace starboard

struct StarBoardParams {
    std::string board = "puz";
    std::string cellPrefix = "s";
    std::vector<int> startFrames = starboard::startFrames();
    std::vector<std::vector<int>> neighbours = starboard::neighbours();
    std::vector<SwapTarget> targets = starboard::targets();
    std::vector<std::string> gates{};  // the clue flag: glows and the solved test need it
    std::string mark{};                // the pick's mark in the board ("" : none)
    Success success{};
};

class StarBoard : public Swap {
public:
    explicit StarBoard(StarBoardParams p);
};

}  // namespace puzzles
