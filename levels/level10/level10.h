#pragma once
// Level 10: the living room in two views ("bg1" and "s1") that zoom in place, thirteen items,
// four close-up panels (the paper, the remote, the bottle, the pouch), a dial lock in the case,
// the keypad box and the door.
//
// The shared room mechanics come from framework::Level (its row levels::row(10) holds the
// panels, the clue item and the two zoom views); the level's own names map onto it:
//   startGame -> startFunction, phitfun / phitfun3 -> zoomTap, pbackfun / pbackfun1 ->
//   zoomBackTap, backfuc -> zoomOut(0), ar1back / arback -> the view links, addfun ->
//   pickUpTap, hitfunction -> useTap, selectfn -> selectTap, freefun1 -> freefun(1),
//   tweeningFunc -> endFunction.
#include "framework/Level.h"

namespace room10 {

class level10 : public framework::Level {
public:
    level10();

    void startGame() { startFunction(); }
    void backfuc() { zoomOut(0); }
    void freefun1() { freefun(1); }
    void tweeningFunc() { endFunction(); }

    // The TV cabinet's first opener `hita1` is offered whenever the cabinet is not showing its
    // left side and items 3 and 4 are not both taken, so an item left behind there can always
    // be reached again. View 1's script and the cabinet's openers call it.
    void offerCabinet();

protected:
    // The cabinet closes the first time items 3 and 4 are both taken (gg) and the first time
    // item 5 is taken (gg1).
    void onPicked(int n) override;
};

}  // namespace room10
