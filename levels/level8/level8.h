#pragma once
// Level 8: the overview "bg1" with thirteen links, its zoom scenes (frames 2..26, "s1".."s25"),
// fourteen items, nine close-up panels, the coins (a counter item of five), four dial locks,
// the disc box, the dollhouse colouring, the coin box, the card reader and the door keypad.
//
// The shared room mechanics come from framework::Level (row levels::row(8)); the level's
// own names map onto it: startGame -> startFunction, hitfun -> linkTap, backfun -> backTap,
// addfun -> pickUpTap, addfun1 -> counterPickTap, hitfunction -> useTap, selectfn ->
// selectTap, freefun1..5 -> freefun(k), tweeningFunc8 -> endFunction. The keypad of "s25" is
// a puzzles::KeypadPad owned by the level (mfun1, clrfun1).
#include "framework/Level.h"
#include "puzzles/keypad/Keypad.h"

namespace room8 {

class level8 : public framework::Level {
public:
    level8();

    void startGame() { startFunction(); }
    void freefun1() { freefun(1); }
    void freefun2() { freefun(2); }
    void freefun3() { freefun(3); }
    void freefun4() { freefun(4); }
    void freefun5() { freefun(5); }
    void tweeningFunc8() { endFunction(); }
    void mfun1(engine::Event& e) { pad_.digitTap(e); }
    void clrfun1(engine::Event& e) { pad_.clearTap(e); }
    const puzzles::KeypadPad& pad() const { return pad_; }

private:
    // Restores shared by the overview and "s23", "s5", "s10", "s16".
    void restoreDesk();
    void restoreCabinet();
    void restoreCoinbox(bool everyStage);

    puzzles::KeypadPad pad_;
};

}  // namespace room8
