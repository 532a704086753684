/*
 * Deals pieces onto the tiles and lets the player drag the hole around by changing frames: the
 * tile clips themselves stay put. Frame 1 deals and wires the tiles; a press then adds the stage
 * handlers, pointer moves shift the hole, and the release fills it, tests the board and removes
 * those handlers. They share empStr_, the number of the hole's tile, and st2_, the lifted piece; a
 * nonzero empStr_ marks a drag in progress.
 */
#include "puzzles/dragtile/DragTile.h"

#include "engine/Runtime.h"
#include "engine/display/Stage.h"
#include "shell/nature/randomNumber.h"

namespace puzzles {

using engine::Clip;
using engine::Container;
using engine::DisplayObject;
using engine::Event;
using engine::EventType;

DragTile::DragTile(DragTileParams p) : p_(std::move(p)) {
    exposeField("empStr", &empStr_);
    exposeField("st2", &st2_);
    exposeField("armed", &armed_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        stop();
        puzzle1fun();
    });
}

// Falls back to the puzzle itself when the board is not found or is no container, so callers need
// no null test.
Container* DragTile::boardClip() const {
    auto* b = dynamic_cast<Container*>(find(p_.board));
    return b ? b : const_cast<DragTile*>(this);
}

Clip* DragTile::tile(int k) const { return dynamic_cast<Clip*>(boardClip()->getChildByName(p_.tilePrefix, k)); }

int DragTile::frameOf(int k) const {
    const Clip* t = tile(k);
    return t ? t->currentFrame() : 0;
}

int DragTile::holeFrame() const { return p_.holeFrame > 0 ? p_.holeFrame : p_.tiles + 1; }

Clip* DragTile::copy() const {
    auto d = dummy_.lock();
    return d && d->parent() ? dynamic_cast<Clip*>(d.get()) : nullptr;
}

// A missing tile reads as frame 0, which matches no k, so an incomplete board does not count as
// solved.
bool DragTile::solved() const {
    for (int k = 1; k <= p_.tiles; ++k)
        if (frameOf(k) != k) return false;
    return true;
}

DisplayObject* DragTile::hitOf(DisplayObject* o) const {
    auto* c = dynamic_cast<Container*>(o);
    DisplayObject* h = c ? c->getChildByName(p_.hit) : nullptr;
    return h ? h : o;
}

void DragTile::puzzle1fun() {
    randarr_ = nature::randomNumber::generateRandom(1, p_.tiles);
    for (int k = 1; k <= p_.tiles; ++k)
        if (Clip* t = tile(k)) {
            t->buttonMode = true;
            t->on(EventType::Press, this, &DragTile::dragFun);
            t->gotoAndStop(randarr_[size_t(k - 1)]);
        }
    armed_ = true;
}

void DragTile::unwire() {
    for (int k = 1; k <= p_.tiles; ++k)
        if (Clip* t = tile(k)) {
            t->off(EventType::Press, this, &DragTile::dragFun);
            t->buttonMode = false;
        }
    armed_ = false;
}

void DragTile::dragFun(Event& e) {
    engine::Stage* st = stage();
    // One drag at a time: a second press before the release is ignored.
    if (!armed_ || empStr_ != 0 || !st || !e.currentTarget) return;
    const int k = framework::numberAt(e.currentTarget->name, 1);
    Clip* t = tile(k);
    if (!t || t->currentFrame() == holeFrame()) return;
    // Read before the tile turns to the hole frame, which would otherwise be taken for the piece.
    const int piece = t->currentFrame();
    empStr_ = k;
    t->gotoAndStop(holeFrame());
    st2_ = piece;
    auto& rt = engine::Runtime::get();
    if (std::shared_ptr<Clip> c = rt.library().create(p_.copySymbol)) {
        c->mouseEnabled = false;
        c->mouseChildren = false;
        boardClip()->addChild(c);
        c->gotoAndStop(piece);
        dummy_ = c;
        rt.startDrag(c.get());
    }
    // Added even when no copy could be made, so that the release still puts the piece back.
    st->onStage(EventType::Move, this, &DragTile::moveDragFun);
    st->onStage(EventType::Release, this, &DragTile::stopDragFun);
}

void DragTile::moveDragFun(Event&) {
    Clip* c = copy();
    if (empStr_ == 0 || !c) return;
    const DisplayObject* ch = hitOf(c);
    for (int j = 1; j <= p_.tiles; ++j) {
        Clip* t = tile(j);
        if (!t || t->currentFrame() == holeFrame() || !hitOf(t)->hitTestObject(*ch)) continue;
        // With the hole at tile 5 and piece 9 on tile 6, tile 5 now shows 9, tile 6 the hole, and
        // empStr_ is 6. The return limits a move to one such shift.
        if (Clip* h = tile(empStr_)) h->gotoAndStop(t->currentFrame());
        t->gotoAndStop(holeFrame());
        empStr_ = j;
        return;
    }
}

void DragTile::stopDragFun(Event&) {
    if (empStr_ == 0) return;
    // The piece must be back before solved() runs: with 16 tiles the default hole frame is 17,
    // which matches no tile.
    if (Clip* h = tile(empStr_)) h->gotoAndStop(st2_);
    empStr_ = 0;
    st2_ = 0;
    if (solved()) {
        unwire();
        win(p_.success);
    }
    if (engine::Stage* st = stage()) {
        st->offStage(EventType::Move, this, &DragTile::moveDragFun);
        st->offStage(EventType::Release, this, &DragTile::stopDragFun);
    }
    auto& rt = engine::Runtime::get();
    if (Clip* c = copy()) {
        if (rt.dragging() == c) rt.stopDrag();
        if (c->parent()) c->parent()->removeChild(c);
    }
}

}  // namespace puzzles
