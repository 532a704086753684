/*
 * Deals each face to two cards, then judges taps in pairs. The first tap of a pair is remembered
 * in countt_ and st_, and the second compares the dealt faces in prob_. A miss rewires the board
 * and schedules its turning down, and resets_ holds back the solved test until that has happened.
 */
#include "puzzles/match/Match.h"

#include <algorithm>

#include "shell/nature/randomNumber.h"

namespace puzzles {

using engine::Clip;
using engine::Event;
using engine::EventType;

Match::Match(MatchParams p) : p_(std::move(p)) {
    // Slot 0 is unused so card numbers index directly: 12 cards need 13 entries. The exposed
    // fields point into the vector, so it must not be resized later.
    prob_.assign(size_t(std::max(cards(), 0)) + 1, 0);
    exposeField("countt", &countt_);
    exposeField("st", &st_);
    exposeField("solved", &solved_);
    for (int k = 1; k <= cards(); ++k) exposeField("prob" + std::to_string(k), &prob_[size_t(k)]);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        stop();
        showMark(this, p_.mark, nullptr);
        after(p_.dealDelayMs, [this] { buttonfunc(); });
    });
}

Clip* Match::card(int k) const { return dynamic_cast<Clip*>(getChildByName(p_.cardPrefix, k)); }

int Match::frameOf(int k) const {
    const Clip* c = card(k);
    return c ? c->currentFrame() : 0;
}

int Match::face(int k) const { return k >= 1 && k <= cards() ? prob_[size_t(k)] : 0; }

void Match::buttonfunc() {
    if (dealt_) return;
    const int pairs = p_.lastFace - p_.firstFace + 1;
    const std::vector<int> genarr = nature::randomNumber::generateRandom(p_.firstFace, p_.lastFace);
    const std::vector<int> genarr1 = nature::randomNumber::generateRandom(1, cards());
    // With 6 pairs, j = 0 gives the first face to the cards listed at positions 0 and 6, so both
    // halves of genarr1 together cover the board.
    for (int j = 0; j < pairs; ++j) {
        prob_[size_t(genarr1[size_t(j)])] = genarr[size_t(j)];
        prob_[size_t(genarr1[size_t(j + pairs)])] = genarr[size_t(j)];
    }
    dealt_ = true;
    wireAll();
    for (int k = 1; k <= cards(); ++k)
        if (Clip* c = card(k)) c->gotoAndStop(p_.backFrame);
}

void Match::wireAll() {
    for (int k = 1; k <= cards(); ++k)
        if (Clip* c = card(k)) {
            c->buttonMode = true;
            c->on(EventType::Press, this, &Match::clickFun);
        }
}

void Match::clickFun(Event& e) {
    if (!dealt_ || solved_ || !e.currentTarget) return;
    const int k = framework::numberAt(e.currentTarget->name, 1);
    Clip* c = card(k);
    if (!c) return;
    // A card showing its face takes no more taps, so it cannot be matched with itself.
    c->off(EventType::Press, this, &Match::clickFun);
    c->buttonMode = false;
    c->gotoAndStop(prob_[size_t(k)]);
    if (!countt_) {
        countt_ = true;
        st_ = k;
        showMark(this, p_.mark, c);
    } else {
        countt_ = false;
        showMark(this, p_.mark, nullptr);
        if (prob_[size_t(st_)] == prob_[size_t(k)]) {
            // Both show their face, also a first card turned down by a miss since its tap.
            if (Clip* first = card(st_)) first->gotoAndStop(prob_[size_t(st_)]);
        } else {
            // A miss: every card takes taps again now, and the whole board turns face down a
            // moment later (matched pairs too).
            ++resets_;
            // A counter, not a flag, because misses can overlap: two misses 60 ms apart with a 100
            // ms delay leave one reset pending after the first fires.
            after(p_.missDelayMs, [this] {
                --resets_;
                for (int j = 1; j <= cards(); ++j)
                    if (Clip* b = card(j)) b->gotoAndStop(p_.backFrame);
            });
            wireAll();
        }
    }
    writeMirror();
    // A board that is face up only because a miss has not turned it down yet is not solved.
    if (resets_ > 0) return;
    // A card that cannot be found reports frame 0, which also counts as face down and prevents a
    // win.
    for (int j = 1; j <= cards(); ++j)
        if (frameOf(j) <= p_.backFrame) return;
    solved_ = true;
    win(p_.success);
}

void Match::writeMirror() {
    if (p_.mirror.empty()) return;
    framework::Level* l = level();
    if (!l) return;
    for (int j = 1; j <= cards(); ++j) l->setFieldValue(p_.mirror + std::to_string(j), std::to_string(frameOf(j)));
}

}  // namespace puzzles
