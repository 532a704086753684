#pragma once
// The clock-hands puzzle: a big and a small hand turned by dragging. A held hand follows the
// pointer's angle about its origin; let go, it is tested against its target. Both hands let go
// over their targets (and the gate flags) solve it. Each member is a row of its level's class table:
//
//   {"lev3_puzzle5", framework::made<puzzles::ClockHands>(puzzles::ClockHandsParams{
//        .bigOffset = -105, .smallOffset = 145, .armDelayMs = 100,
//        .gates = {"a13", "h3", "h4"}, .takeOut = {.item = 4},
//        .useHotspot = "clk_hit", .useHotspotUnless = "h2",
//        .success = {.openFlag = "a16", .scene = "page6",
//                    .interAd = puzzles::Ad::InStep}})},
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct ClockHandsParams {
    double bigOffset = 0;     // rotation = pointer angle + offset (degrees)
    double smallOffset = 0;
    double armDelayMs = 0;    // <= 0 : armed on creation
    std::vector<std::string> gates{};  // needed by the solve test (lev3_puzzle5)
    TakeOut takeOut{};        // at the success step, before its delay (lev3_puzzle5: item 4)
    std::string useHotspot{};        // a child wired to the level's use handler on creation
    std::string useHotspotUnless{};  // ... unless this flag is set (clk_hit, h2)
    Success success{};        // success.needs: gates tested only when the step runs (solve4)
    // Drawn parts.
    std::string big = "bigStroke";
    std::string bigTested = "hit";
    std::string bigTarget = "hit1";
    std::string small = "smallStroke";
    std::string smallTested = "kit";
    std::string smallTarget = "hit2";
};

class ClockHands : public Puzzle {
public:
    enum Hand { Big = 0, Small = 1 };

    explicit ClockHands(ClockHandsParams p);

    const ClockHandsParams& handParams() const { return p_; }
    engine::Clip* hand(Hand h) const;
    bool mark(Hand h) const { return s_[h].mark; }    // count1 / count2
    bool armed(Hand h) const { return s_[h].armed; }
    bool held(Hand h) const { return s_[h].held; }
    bool finished() const { return finished_; }

    // The rotation for a pointer at (dx, dy) from the hand's origin (puzzle coordinates):
    // atan2 in whole degrees, halves upwards, plus the offset.
    static double rotationFor(double dx, double dy, double offset);

    void startfun();                          // arms both hands
    void arm(Hand h);
    void disarm(Hand h);
    void bigStrokeFunc(engine::Event& e);     // press on the big hand
    void smallStrokeFunc(engine::Event& e);
    void Movefunbig(engine::Event& e);        // pointer moves while held
    void Movefunsmall(engine::Event& e);
    void Upfunbig(engine::Event& e);          // release anywhere, after a move
    void Upfunsmall(engine::Event& e);
    bool onTarget(Hand h) const;              // tested child over its target (stage boxes)
    void incfun();                            // the solve test
    void finalfun();                          // the success step

private:
    struct HandState {
        bool mark = false, armed = false, held = false, moved = false;
    };
    void take(Hand h);
    void follow(Hand h, engine::Event& e);
    void letGo(Hand h);
    HandState s_[2];
    bool created_ = false;
    bool finished_ = false;
    ClockHandsParams p_;
};

}  // namespace puzzles
