#pragma once
// The drag-tile puzzle: a picture cut into tiles, dealt in random order. Pressing a tile
// makes its place the hole and lifts its piece onto a floating copy that follows the pointer;
// every tile the copy passes over moves into the hole; the release (anywhere on the stage)
// drops the piece into the place the hole reached. Solved, tested on release, when tile k
// shows frame k for every k. Each member is a row of its level's class table:
//
//   {"puzzlefdrag", framework::made<puzzles::DragTile>(puzzles::DragTileParams{
//        .tiles = 16,
//        .success = {.openFlag = "opendrag", .freefun = 3,
//                    .scene = "s11", .flagAtWin = true}})},
//
//   {"puzzleidrag", framework::made<puzzles::DragTile>(puzzles::DragTileParams{
//        .tiles = 9,
//        .success = {.openFlag = "openswap", .scene = "s27",
//                    .flagAtWin = true}})},
//
// Drawing: the board clip `pusept1` holding the tiles `c1`..`cN`; tile frame p shows piece p,
// frame N + 1 the hole; each tile has a child `hit`, the area of the overlap tests. The
// library symbol "addpuzzle" (frame p: piece p, with a child `hit`) is built by name for the
// floating copy at every press. A tile or copy without `hit` is tested with its own bounds.
// Designated initialisers must follow the field order below.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct DragTileParams {
    std::string board = "pusept1";
    std::string tilePrefix = "c";
    int tiles = 16;                          // N
    int holeFrame = 0;                       // 0 : N + 1
    std::string hit = "hit";                 // the tested child of tiles and copy
    std::string copySymbol = "addpuzzle";
    Success success{};                       // .flagAtWin : the open flag set at the release
};

class DragTile : public Puzzle {
public:
    explicit DragTile(DragTileParams p);

    const DragTileParams& dragParams() const { return p_; }
    engine::Clip* tile(int k) const;
    int frameOf(int k) const;
    int holeFrame() const;
    int hole() const { return empStr_; }         // empStr: the tile showing the hole, 0 : none
    int dragged() const { return st2_; }         // st2: the piece being dragged, 0 : none
    engine::Clip* copy() const;                  // dummy: the floating copy while it is on
    bool armed() const { return armed_; }
    bool solved() const;
    const std::vector<int>& deal() const { return randarr_; }

    void dragFun(engine::Event& e);              // press on a tile
    void moveDragFun(engine::Event& e);          // pointer moves on the stage
    void stopDragFun(engine::Event& e);          // pointer up anywhere

private:
    void puzzle1fun();                           // the deal and the tiles' wiring
    void unwire();
    engine::DisplayObject* hitOf(engine::DisplayObject* o) const;
    engine::Container* boardClip() const;

    DragTileParams p_;
    bool created_ = false;
    bool armed_ = false;
    int empStr_ = 0;
    int st2_ = 0;
    std::vector<int> randarr_;
    std::weak_ptr<engine::DisplayObject> dummy_;
};

}  // namespace puzzles
