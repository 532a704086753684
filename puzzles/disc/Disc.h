#pragma once
// The rotating-disc puzzle: each tap turns a disc a quarter turn clockwise (a tween); when the
// turn ends the disc is checked: right when its mark (a child of the disc, turning with it)
// overlaps the disc's fixed target while the gate flags hold. A right check lights the disc's
// lamp and runs the solved check 300 ms later; a wrong one puts the lamp out. The solved check
// wins when every disc was right at its last check and the gates hold.
//
//   {"puzzleh5", framework::made<puzzles::Disc>(puzzles::DiscParams{
//        .discs = 4, .gates = {"ph7"},
//        .success = {.delayMs = 0, .openFlag = "openround", .freefun = 4,
//                    .prop = "panel6_mc.roundbox", .propFrame = 3,
//                    .interAd = puzzles::Ad::BeforeTarget}})},
//
// Drawing (all direct children of the puzzle): discs z1..zN (each turns about its own
// origin), marks hit1..hitN (hit<i> a child of z<i>), fixed targets b1..bN, lamps s1..sN
// (frame 1 off, frame 2 on). Taps are wired `wireDelayMs` after creation. A tap on a disc that
// is still turning is ignored, so a disc always rests on a quarter position.
// Fields for the scripted plays: myvar1..myvarN, armed, solved.
// Designated initialisers must follow the field order below.
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/time/Tween.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct DiscParams {
    int discs = 4;
    std::string discPrefix = "z";
    std::string markPrefix = "hit";
    std::string targetPrefix = "b";
    std::string lampPrefix = "s";
    double stepDeg = 90;        // one turn, clockwise
    double turnMs = 500;
    engine::Ease ease = engine::Ease::QuadOut;
    double wireDelayMs = 100;   // <= 0 : wired on creation
    double checkDelayMs = 300;  // a right check runs the solved check this much later
    std::vector<std::string> gates{};
    Success success{};          // run from the solved check (delayMs 0: at once)
};

class Disc : public Puzzle {
public:
    explicit Disc(DiscParams p);

    const DiscParams& discParams() const { return p_; }
    engine::Clip* disc(int i) const;
    bool right(int i) const;      // myvar<i>
    bool turning(int i) const;
    bool armed() const { return armed_; }
    bool solved() const { return solved_; }

    void buttonfunc();                 // hand cursor and pointer down on every disc
    void click_fun1(engine::Event& e); // a tap on a disc
    void turn(int i);                  // one quarter turn, then check(i)
    void check(int i);                 // the disc's check at the end of its turn
    bool onTarget(int i) const;        // mark over target (stage boxes), gates aside
    void outfun1();                    // the solved check

private:
    void unwire();

    DiscParams p_;
    std::vector<bool> right_;
    std::vector<int> turns_;  // running tween per disc, 0 : none
    bool created_ = false;
    bool armed_ = false;
    bool solved_ = false;
};

}  // namespace puzzles
