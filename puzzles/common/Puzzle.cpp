/*
 * Carries a solved puzzle from its winning move to its success step. Puzzle::win handles what
 * happens at the move and runs runStep at once or later; runStep counts the step and hands the
 * level changes to runSuccess, which also works without a Puzzle.
 */
#include "puzzles/common/Puzzle.h"

namespace puzzles {

using framework::Level;

bool Puzzle::gatesHold(const std::vector<std::string>& gates) const {
    Level* l = level();
    return l && l->allFlags(gates);
}

void Puzzle::interAd() {
    if (Level* l = level()) l->interAd();
}

void Puzzle::win(const Success& s) {
    ++wins_;
    if (s.flagAtWin && !s.openFlag.empty())
        if (Level* l = level()) l->setFlag(s.openFlag);
    if (s.interAd == Ad::AtWin) interAd();
    // The delayed call holds its own copy of s, because the caller's reference may be gone when it
    // fires.
    if (s.delayMs > 0)
        after(s.delayMs, [this, s] { runStep(s); });
    else
        runStep(s);
}

void Puzzle::runStep(const Success& s) {
    Level* l = level();
    // Tested here as well as in runSuccess, so that stepsRun_ counts only steps whose needs held.
    if (!l || !l->allFlags(s.needs)) return;
    ++stepsRun_;
    runSuccess(*l, s, this, [this] { interAd(); });
}

void runSuccess(Level& l, const Success& s, engine::Clip* self, const std::function<void()>& ad) {
    if (!l.allFlags(s.needs)) return;
    if (!s.openFlag.empty()) l.setFlag(s.openFlag);
    // freefun tests the open flag, so the flag comes first; the target comes last, so that the
    // scene script that runs on arrival already sees the new flags.
    if (s.freefun > 0) l.freefun(s.freefun);
    auto advert = [&] { ad ? ad() : l.interAd(); };
    if (s.interAd == Ad::BeforeTarget) advert();
    // At most one target moves: a scene wins over a prop, and a prop over selfFrame.
    if (!s.scene.empty())
        l.goScene(s.scene);
    else if (!s.prop.empty())
        l.toFrame(s.prop, s.propFrame);
    else if (s.selfFrame > 0 && self)
        self->gotoAndStop(s.selfFrame);
    if (s.then) s.then(l);
    if (s.interAd == Ad::InStep) advert();
}

void showMark(engine::Container* in, const std::string& mark, const engine::DisplayObject* cell) {
    if (!in || mark.empty()) return;
    engine::DisplayObject* m = in->getChildByName(mark);
    if (!m) return;
    if (cell) m->setPos(cell->x(), cell->y());
    m->setVisible(cell != nullptr);
}

void Puzzle::takeOut(const TakeOut& t) {
    Level* l = level();
    if (!l || t.item <= 0) return;
    if (!t.ifFlag.empty() && !l->flag(t.ifFlag)) return;
    if (engine::DisplayObject* o = l->strip().itemClip(t.item)) o->setVisible(false);
    // The slot is freed even when no clip was found to hide.
    l->strip().freeSlotOf(t.item);
}

}  // namespace puzzles
