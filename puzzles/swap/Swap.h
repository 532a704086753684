#pragma once
// The swap puzzle: tiles whose frames (their pieces) change places two at a time until the
// board is in order. Two ways to exchange:
//  - pairs: the first tap picks a tile, the second exchanges the two (only with a tile on the
//    first one's neighbour list when `neighbours` is given; the star board);
//  - buttons: a tile tap selects it, a button exchanges the selection with its fixed partner
//    and checks the board `checkDelayMs` later.
// Each member is a row of its level's class table:
//
//   {"puzzlefswap", framework::made<puzzles::Swap>(puzzles::SwapParams{
//        .tiles = 16, .randomDeal = true, .wireDelayMs = 0,
//        .success = {.openFlag = "openswap", .prop = "puxx",
//                    .propFrame = 3}})},
//
//   {"puzzlegbutt", framework::made<puzzles::Swap>(puzzles::SwapParams{
//        .tilePrefix = "z", .tiles = 6, .startFrames = {5, 1, 6, 2, 3, 4},
//        .wireDelayMs = 100,
//        .buttons = {{"b1", {2, 3, 2, 5, 6, 5}}, {"b2", {4, 5, 6, 1, 2, 3}}},
//        .success = {.delayMs = 0, .openFlag = "openpan",
//                    .prop = "panel1_mc.blbox", .propFrame = 3,
//                    .interAd = puzzles::Ad::InStep}})},
//
// The star board (puzzles/starboard/StarBoard.h) is a Swap with neighbour lists, targets and
// glows. Drawing: tiles `<tilePrefix>1..N` (clips; a tile's piece is its current frame, its
// number is read from its name after the first letter) directly in the puzzle or in the child
// `holder`; the buttons (`b1`, `b2`) are children of the puzzle.
// Designated initialisers must follow the field order below.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

// A cell that must show `frame`; with a glow colour it glows in it while it does (and the
// gates hold).
struct SwapTarget {
    int cell = 0;
    int frame = 0;
    std::optional<uint32_t> glow{};
};

// A button of the select-then-exchange way: `partner[k - 1]` is the tile that the selected
// tile k exchanges with.
struct SwapButton {
    std::string name{};
    std::vector<int> partner{};
};

enum class SwapTest {
    EveryTap,       // after every tap, the picking tap included (puzzlefswap)
    AfterExchange,  // only after a second tap that exchanged (the star board)
};

struct SwapParams {
    std::string holder{};                      // the tiles stand in this child ("puz")
    std::string tilePrefix = "s";
    int tiles = 16;                            // N
    bool randomDeal = false;                   // at wiring: tile k to generateRandom(1, N)[k-1]
    std::vector<int> startFrames{};            // at creation: tile k to startFrames[k-1]
    double wireDelayMs = -1;                   // < 0 : wired at creation; >= 0 : after it
    std::vector<std::vector<int>> neighbours{};  // [k-1]: the tiles tile k may exchange with
                                               // (a one-way list is kept); empty : any two
    std::vector<SwapTarget> targets{};         // solved when these show their frames;
                                               // empty : tile k shows frame k for every k
    std::vector<std::string> gates{};          // read at every glow refresh and every test
    double glowBlur = 7;
    double glowStrength = 7;
    SwapTest test = SwapTest::EveryTap;
    std::vector<SwapButton> buttons{};         // non-empty : the select-then-button way
    double checkDelayMs = 300;                 // buttons: the check after each button tap
    std::string mark{};                        // the selection mark beside the tiles: on the
                                               // picked (selected) tile; "" : none (showMark)
    Success success{};
};

class Swap : public Puzzle {
public:
    explicit Swap(SwapParams p);

    const SwapParams& swapParams() const { return p_; }
    engine::Clip* tile(int k) const;  // tile k, or nullptr
    int frameOf(int k) const;         // tile k's current frame (0 when missing)
    bool armed() const { return armed_; }
    bool picked() const { return count_; }  // a pair's first tile is waiting
    int pickedTile() const { return st_; }  // st (pairs) / str (buttons)
    bool solved() const;                    // the board test (targets, gates)

    void wire();                        // buttonfunc: the deal, hand cursors and taps
    void tapTile(engine::Event& e);     // click_fun / click_fun2
    void tapButton(engine::Event& e);   // click_fun1 / click_fun3
    void refreshGlows();                // targets with a colour glow while right (and gates)
    void check();                       // callfun: the buttons' delayed test

private:
    engine::Container* board() const;  // where the tiles (and the mark) stand
    bool mayExchange(int from, int to) const;
    void exchange(int a, int b);
    void succeed();
    void unwire();

    SwapParams p_;
    bool created_ = false;
    bool armed_ = false;
    bool count_ = false;
    int st_ = 0;
    int cf1_ = 0;
    std::vector<int> myvar_;  // buttons: the frames read at the start of a button tap
};

}  // namespace puzzles
