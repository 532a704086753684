#include "puzzles/starboard/StarBoard.h"

#include <algorithm>

namespace puzzles {

namespace starboard {

const std::vector<int>& startFrames() {
    static const std::vector<int> v{4, 1, 7, 3, 5, 12, 2, 10, 6, 9, 8, 11, 18, 13, 16, 17, 14, 19, 20, 15};
    return v;
}

// An outer ring 1..8, an inner ring 9..16, spokes k - k+8, a centre ring 17-18-19-20 and the
// links 10-18, 12-19, 14-20, 16-17. The centre cells also list 9, 11, 13 and 15, which do not
// list them back: those exchanges work from the centre only.
const std::vector<std::vector<int>>& neighbours() {
    static const std::vector<std::vector<int>> v{
        {2, 8, 9},       {1, 3, 10},      {2, 4, 11},          {3, 5, 12},          {4, 6, 13},
        {5, 7, 14},      {6, 8, 15},      {1, 7, 16},          {1, 16, 10},         {2, 9, 11, 18},
        {3, 10, 12},     {4, 11, 13, 19}, {5, 14, 12},         {6, 15, 13, 20},     {7, 14, 16},
        {8, 9, 15, 17},  {16, 9, 15, 18, 20}, {9, 10, 11, 17, 19}, {11, 12, 13, 18, 20}, {13, 14, 15, 17, 19},
    };
    return v;
}

const std::vector<SwapTarget>& targets() {
    static const std::vector<SwapTarget> v{
        {8, 7, 0xD400AF},   {16, 6, 0xD400AF},  {17, 4, 0xD400AF},
        {19, 11, 0x1306E9}, {12, 12, 0x1306E9}, {4, 13, 0x1306E9},
        {2, 10, 0x04FB0A},  {10, 9, 0x04FB0A},  {18, 8, 0x04FB0A},
        {20, 14, 0xFA0B10}, {14, 18, 0xFA0B10}, {6, 19, 0xFA0B10},
    };
    return v;
}

}  // namespace starboard

namespace {
SwapParams swapOf(StarBoardParams p) {
    SwapParams s;
    s.holder = std::move(p.board);
    s.tilePrefix = std::move(p.cellPrefix);
    s.tiles = int(std::max(p.neighbours.size(), p.startFrames.size()));
    s.startFrames = std::move(p.startFrames);
    s.neighbours = std::move(p.neighbours);
    s.targets = std::move(p.targets);
    s.gates = std::move(p.gates);
    s.mark = std::move(p.mark);
    s.test = SwapTest::AfterExchange;
    s.success = std::move(p.success);
    return s;
}
}  // namespace

StarBoard::StarBoard(StarBoardParams p) : Swap(swapOf(std::move(p))) {}

}  // namespace puzzles
