#pragma once
// What a solved board does: the success step shared by the colour-row board and the shift
// puzzle (puzzles/shift uses it too).
//
// At the winning move (Board::win):
//   1. the open flag is set, when `flagAtMove`;
//   2. the family disarms its cells (Board::disarm);
//   3. the success step runs at once (delayMs <= 0) or `delayMs` later, on a delay owned by
//      the board: a board that has left the stage by then (its scene was left, its holder
//      moved to another frame) drops the step;
//   4. the shell is asked for an interstitial advert, when `advert` is AtMove.
// The success step itself (Board::successStep), in this order: the open flag (set when not
// yet set), the level's freefun<K>, then the move (the level to `label`, or the clip `prop` /
// the board itself to `frame`), and last the interstitial when `advert` is InStep. The move
// comes after the flags so that the scene or frame entered already sees them.
//
// A board reaches its level through its parents (the nearest framework::Level), else the
// shell's bgClip; the advert goes through shell::Main::instance()->interAdFun().
#include <string>

#include "framework/Level.h"

namespace puzzles {

struct BoardSuccess {
    std::string openFlag{};      // room flag of the level ("open11"); "" : none
    bool flagAtMove = false;     // set at the winning move rather than in the step
    int freefun = 0;             // the level's freefun<K> after the flag; 0 : none
    std::string label{};         // the level goes to this scene; "" : it stays
    std::string prop{};          // path from the level of the clip sent to `frame`; "" : the board
    int frame = 0;               // 0 : no clip moves
    double delayMs = 0;          // <= 0 : the step runs at the winning move
    enum class Advert { AtMove, InStep, None };
    Advert advert = Advert::AtMove;
};

class Board : public framework::Prop {
public:
    explicit Board(BoardSuccess s) : success_(std::move(s)) {}

    const BoardSuccess& success() const { return success_; }
    int wins() const { return wins_; }          // winning moves so far
    int stepsRun() const { return stepsRun_; }  // success steps that ran

protected:
    // Call at the winning move; see the order above.
    void win();
    void successStep();
    // The family's disarm (cells lose their listeners); nothing by default.
    virtual void disarm() {}
    // The shell's interAdFun; nothing when there is no shell.
    virtual void advert();

private:
    BoardSuccess success_;
    int wins_ = 0;
    int stepsRun_ = 0;
};

}  // namespace puzzles
