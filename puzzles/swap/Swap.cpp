/*
 * Keeps a board whose tiles hold their piece as their current frame, so exchanging two pieces
 * means crossing two frame numbers. The script of frame 1 lays the tiles out once and wires the
 * taps, at once or after a delay. Taps then reach tapTile or tapButton, which share st_ as the
 * selected tile. A pair tap tests the board on the spot and unwires it on success; a button tap
 * tests later through check, which leaves it wired. Tiles are found by name on each use, and a
 * missing one is skipped.
 */
#include "puzzles/swap/Swap.h"

#include <algorithm>

#include "shell/nature/randomNumber.h"

namespace puzzles {

using engine::Clip;
using engine::Container;
using engine::Event;
using engine::EventType;

// One slot more than there are tiles, so myvar_ is indexed by the tile's own number: 16 tiles give
// 17 entries, with slot 0 unused. The size is read from p_, since p has been moved from by then.
Swap::Swap(SwapParams p) : p_(std::move(p)), myvar_(size_t(std::max(p_.tiles, 0)) + 1, 0) {
    exposeField("count", &count_);
    exposeField("st", &st_);
    exposeField("str", &st_);
    exposeField("cf1", &cf1_);
    exposeField("armed", &armed_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        stop();
        for (size_t k = 0; k < p_.startFrames.size(); ++k)
            if (Clip* t = tile(int(k) + 1)) t->gotoAndStop(p_.startFrames[k]);
        showMark(board(), p_.mark, nullptr);
        if (p_.wireDelayMs >= 0)
            after(p_.wireDelayMs, [this] { wire(); });
        else
            wire();
    });
}

Container* Swap::board() const {
    if (p_.holder.empty()) return const_cast<Swap*>(this);
    return dynamic_cast<Container*>(find(p_.holder));
}

Clip* Swap::tile(int k) const {
    const Container* in = board();
    return in ? dynamic_cast<Clip*>(in->getChildByName(p_.tilePrefix, k)) : nullptr;
}

int Swap::frameOf(int k) const {
    const Clip* t = tile(k);
    return t ? t->currentFrame() : 0;
}

bool Swap::solved() const {
    if (!gatesHold(p_.gates)) return false;
    // Without targets, tile k must show frame k. A missing tile reads as 0, which matches no k, so
    // the board stays unsolved.
    if (p_.targets.empty()) {
        for (int k = 1; k <= p_.tiles; ++k)
            if (frameOf(k) != k) return false;
        return true;
    }
    return std::all_of(p_.targets.begin(), p_.targets.end(),
                       [this](const SwapTarget& t) { return frameOf(t.cell) == t.frame; });
}

void Swap::wire() {
    // A second call would deal the tiles again under the player and register the handlers twice.
    if (armed_) return;
    if (p_.randomDeal) {
        const std::vector<int> deal = nature::randomNumber::generateRandom(1, p_.tiles);
        for (int k = 1; k <= p_.tiles; ++k)
            if (Clip* t = tile(k)) t->gotoAndStop(deal[size_t(k - 1)]);
    }
    for (int k = 1; k <= p_.tiles; ++k)
        if (Clip* t = tile(k)) {
            t->buttonMode = true;
            t->on(EventType::Press, this, &Swap::tapTile);
        }
    for (const SwapButton& b : p_.buttons)
        if (auto* o = find(b.name)) {
            o->buttonMode = true;
            o->on(EventType::Press, this, &Swap::tapButton);
        }
    armed_ = true;
}

void Swap::unwire() {
    for (int k = 1; k <= p_.tiles; ++k)
        if (Clip* t = tile(k)) {
            t->off(EventType::Press, this, &Swap::tapTile);
            t->buttonMode = false;
        }
    for (const SwapButton& b : p_.buttons)
        if (auto* o = find(b.name)) {
            o->off(EventType::Press, this, &Swap::tapButton);
            o->buttonMode = false;
        }
    armed_ = false;
    showMark(board(), p_.mark, nullptr);
}

// The check is directional, from the first tile tapped to the second. In the star board's lists 17
// names 9 but 9 does not name 17, so picking 17 then 9 exchanges and picking 9 then 17 does not.
bool Swap::mayExchange(int from, int to) const {
    if (p_.neighbours.empty()) return true;
    if (from < 1 || from > int(p_.neighbours.size())) return false;
    const std::vector<int>& list = p_.neighbours[size_t(from - 1)];
    return std::find(list.begin(), list.end(), to) != list.end();
}

void Swap::exchange(int a, int b) {
    Clip* ta = tile(a);
    Clip* tb = tile(b);
    if (!ta || !tb) return;
    const int fa = ta->currentFrame();
    ta->gotoAndStop(tb->currentFrame());
    tb->gotoAndStop(fa);
}

void Swap::tapTile(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    const int k = framework::numberAt(e.currentTarget->name, 1);
    if (k < 1 || k > p_.tiles) return;
    if (!p_.buttons.empty()) {
        st_ = k;  // a tile tap only selects; the mark shows which
        showMark(board(), p_.mark, tile(k));
        return;
    }
    const int f = frameOf(k);
    if (!count_) {
        count_ = true;
        st_ = k;
        cf1_ = f;
        showMark(board(), p_.mark, tile(k));
        if (p_.test == SwapTest::EveryTap && solved()) succeed();
        return;
    }
    // The second tap uses up the pick even when the exchange is refused, so the next tap picks a
    // first tile again.
    count_ = false;
    showMark(board(), p_.mark, nullptr);
    bool exchanged = false;
    if (mayExchange(st_, k)) {
        // cf1_ has held the first tile's frame since the first tap. With tile 3 on frame 7 and
        // tile 5 on frame 2, f is 2 and cf1_ is 7, so tile 3 goes to 2 and tile 5 to 7.
        if (Clip* first = tile(st_)) first->gotoAndStop(f);
        if (Clip* second = tile(k)) second->gotoAndStop(cf1_);
        exchanged = true;
    }
    // With EveryTap a refused pair is tested too, so a board already in order is won on the next
    // tap after its gate flag is set.
    if ((p_.test == SwapTest::EveryTap || exchanged) && solved()) succeed();
    refreshGlows();
}

void Swap::tapButton(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    const std::string& name = e.currentTarget->name;
    auto b = std::find_if(p_.buttons.begin(), p_.buttons.end(), [&](const SwapButton& s) { return s.name == name; });
    if (b == p_.buttons.end()) return;
    if (st_ > 0) {
        for (int k = 1; k <= p_.tiles; ++k) myvar_[size_t(k)] = frameOf(k);
        // A selection beyond the list gives partner 0 and no exchange, but the check is still
        // scheduled. With partners {2, 3, 2, 5, 6, 5} and tile 3 selected, 3 exchanges with 2; st_
        // stays 3, so a second press puts both back.
        const int partner = st_ <= int(b->partner.size()) ? b->partner[size_t(st_ - 1)] : 0;
        if (partner >= 1 && partner <= p_.tiles) {
            if (Clip* t = tile(st_)) t->gotoAndStop(myvar_[size_t(partner)]);
            if (Clip* t = tile(partner)) t->gotoAndStop(myvar_[size_t(st_)]);
        }
    }
    after(p_.checkDelayMs, [this] { check(); });
}

void Swap::check() {
    if (solved()) win(p_.success);
}

void Swap::refreshGlows() {
    const bool gates = gatesHold(p_.gates);
    for (const SwapTarget& t : p_.targets) {
        if (!t.glow) continue;
        Clip* c = tile(t.cell);
        if (!c) continue;
        if (gates && c->currentFrame() == t.frame)
            c->setGlow(engine::Glow{engine::Color::rgb(*t.glow), p_.glowBlur, p_.glowStrength});
        else
            c->setGlow(std::nullopt);
    }
}

void Swap::succeed() {
    // Unwiring comes first, so taps are already refused when the success step runs.
    unwire();
    win(p_.success);
}

}  // namespace puzzles
