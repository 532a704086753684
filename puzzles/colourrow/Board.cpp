/*
 * Carries a solved board from the winning move to its aftermath. win() disarms the cells and hands
 * over to successStep(), at once or on a delay; the advert is asked for from one of the two, as
 * success_.advert chooses.
 */
#include "puzzles/colourrow/Board.h"

#include "shell/Main.h"

namespace puzzles {

void Board::win() {
    ++wins_;
    framework::Level* l = level();
    if (success_.flagAtMove && l && !success_.openFlag.empty()) l->setFlag(success_.openFlag);
    disarm();
    if (success_.delayMs > 0)
        after(success_.delayMs, [this] { successStep(); });
    else
        successStep();
    // With no delay the step has already run here, so the advert then follows the scene or frame
    // change.
    if (success_.advert == BoardSuccess::Advert::AtMove) advert();
}

void Board::successStep() {
    framework::Level* l = level();
    if (!l) return;
    ++stepsRun_;
    if (!success_.openFlag.empty()) l->setFlag(success_.openFlag);
    if (success_.freefun > 0) l->freefun(success_.freefun);
    if (!success_.label.empty()) {
        l->goScene(success_.label);
    } else if (success_.frame > 0) {
        if (success_.prop.empty())
            gotoAndStop(success_.frame);
        else
            l->toFrame(success_.prop, success_.frame);
    }
    if (success_.advert == BoardSuccess::Advert::InStep) advert();
}

void Board::advert() {
    if (shell::Main* m = shell::Main::instance()) m->interAdFun();
}

}  // namespace puzzles
