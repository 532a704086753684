#pragma once
// The needle puzzle: a needle turned by dragging points at the finger; it must be dropped on
// marks in a fixed order. Each right drop makes its lights glow for a moment; any other drop
// starts the sequence again. When the glow of the last step ends the success step runs.
//
//   {"puzzleiclock", framework::made<puzzles::Needle>(puzzles::NeedleParams{
//        .steps = {{"a8", {"s3", "s5", "s8"}},
//                  {"a5", {"s2", "s5", "s8"}},
//                  {"a4", {"s1", "s4", "s7"}}},
//        .gates = {"ph12"},
//        .success = {.delayMs = 0, .openFlag = "openarrow", .freefun = 4,
//                    .scene = "s10", .interAd = puzzles::Ad::BeforeTarget}})},
//
// Drawing: the needle `smallneedle` (a direct child, its pivot at the puzzle's origin) with the
// tip marker `h3` as its child; the marks and lights named in `steps` (a1..a8, s1..s8), direct
// children of the puzzle. Live at once: a press on the needle starts a drag; every pointer move
// anywhere turns it (rotation = round(atan2(y, x)) + offset, the pointer in the puzzle's space);
// the next release anywhere on the stage judges the drop and ends the drag. From the first move
// on, a release over the needle is judged too, even when the press began elsewhere.
// Fields for the scripted plays: cnt, dragging, solved.
// Designated initialisers must follow the field order below.
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct NeedleStep {
    std::string mark;                 // the mark the needle must be dropped on
    std::vector<std::string> lights;  // glow for glowMs
};

struct NeedleParams {
    std::vector<NeedleStep> steps{};
    std::vector<std::string> gates{};  // read at every drop
    std::string needle = "smallneedle";
    std::string tip = "h3";            // child of the needle, tested against the marks
    double offset = 90;                // rotation = pointer angle + offset
    double glowMs = 300;
    engine::Glow glow{engine::Color::rgb(0xFFFFFF), 7, 7};
    Success success{};                 // runs when the glow of the last step ends
};

class Needle : public Puzzle {
public:
    explicit Needle(NeedleParams p);

    const NeedleParams& needleParams() const { return p_; }
    engine::Clip* needle() const;
    int cnt() const { return cnt_; }
    bool dragging() const { return dragging_; }
    bool solved() const { return solved_; }
    bool armed() const { return armed_; }
    // The needle's rotation for a pointer at (x, y) in the puzzle's space.
    double rotationFor(double x, double y) const;
    bool onMark(const std::string& mark) const;  // tip over the mark (stage boxes)

    void fun();                               // arms the needle
    void smalldragFun(engine::Event& e);      // press on the needle
    void movesmallFun(engine::Event& e);      // pointer move during a drag
    void upsmallFun(engine::Event& e);        // release: judge, then end the drag
    void judge();                             // the drop as the needle lies now
    void callfn();                            // the success step

private:
    void endDrag();
    void disarm();
    void glowLights(const std::vector<std::string>& lights, bool on);

    NeedleParams p_;
    int cnt_ = 0;
    bool armed_ = false;
    bool dragging_ = false;
    bool solved_ = false;
    bool created_ = false;
};

}  // namespace puzzles
