#pragma once
// The colouring puzzle: regions of a picture, each with a trigger (tapped) and group clips
// (showing the region's colour); a tap steps the region to its next colour, the last back to
// the first. A row of swatches sends an indicator to a fixed frame per swatch. Every tap ends
// by scheduling the solved check 300 ms later; it wins when every listed clip shows its target
// frame and the gate flags hold.
//
//   using puzzles::ColourStep;
//   {"puzzledh5", framework::made<puzzles::Colouring>(puzzles::ColouringParams{
//        .regions = {{"r1", {"rr1"}, ColourStep::Own},
//                    {"k1", puzzles::numbered("kk", 1, 7), ColourStep::FollowTrigger},
//                    {"m1", {"mm1"}, ColourStep::Own},
//                    {"w1", {"ww1"}, ColourStep::Own},
//                    {"l1", puzzles::numbered("ll", 1, 9), ColourStep::Own},
//                    {"d1", {"dd1"}, ColourStep::Own},
//                    {"sq1", {"sqq1", "sqq2"}, ColourStep::FollowTrigger}},
//        .swatchFrames = {4, 2, 3, 5, 6, 7},
//        .target = {{"ss1", 4}, {"sqq1", 2}, {"sqq2", 2}, {"rr1", 4}, {"kk1", 4}, ...,
//                   {"kk7", 4}, {"mm1", 4}, {"ww1", 3}, {"dd1", 2}, {"ll1", 2}, ..., {"ll9", 2}},
//        .gates = {"ph6"},
//        .success = {.delayMs = 0, .openFlag = "openhouse", .freefun = 5, .scene = "s8",
//                    .interAd = puzzles::Ad::BeforeTarget}})},
//
//   (`puzzles::targetFrames(prefix, from, to, frame)` builds the runs of the target table.)
//
// Drawing (direct children of the puzzle, or dotted paths): the triggers and group clips, each
// with `colours` frames; swatches s1..sN (N = swatchFrames.size(); s<k> is sent to frame k on
// creation) and the indicator `ss1`. Taps are live at once (pointer down, hand cursor).
// Stepping rules, with the region's test clip = its first group clip:
//   Own:           test not on the last colour: each group clip and the trigger to its own
//                  frame + 1; else all to frame 1 (regions r1, m1, w1, d1 and l1).
//   FollowTrigger: test not on the last colour: every group clip to the trigger's frame + 1,
//                  then the trigger to its own + 1; else all to frame 1 (k1, sq1).
// Fields for the scripted plays: armed, solved.
// Designated initialisers must follow the field order below.
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

enum class ColourStep { Own, FollowTrigger };

struct ColourRegion {
    std::string trigger;
    std::vector<std::string> group;  // group[0] is the test clip
    ColourStep rule = ColourStep::Own;
};

// {prefix<from>, frame}..{prefix<to>, frame}.
std::vector<std::pair<std::string, int>> targetFrames(const std::string& prefix, int from, int to, int frame);

struct ColouringParams {
    std::vector<ColourRegion> regions{};
    int colours = 4;
    std::string swatchPrefix = "s";
    std::vector<int> swatchFrames{};  // the indicator's frame for swatch 1..N
    std::string indicator = "ss1";
    std::vector<std::pair<std::string, int>> target{};  // clip path, frame
    double checkDelayMs = 300;
    std::vector<std::string> gates{};
    Success success{};  // run from the solved check (delayMs 0: at once)
};

class Colouring : public Puzzle {
public:
    explicit Colouring(ColouringParams p);

    const ColouringParams& colourParams() const { return p_; }
    engine::Clip* clip(const std::string& path) const;
    bool armed() const { return armed_; }
    bool solved() const { return solved_; }
    bool matches() const;  // every target frame shown (gates aside)

    void buttonfunc();                 // swatch frames, hand cursor and pointer down
    void swatchTap(engine::Event& e);  // click_fun1
    void regionTap(engine::Event& e);  // click_fun2..click_fun8 (the region by its trigger)
    void swatch(int k);
    void stepRegion(size_t r);
    void callfun();                    // the solved check

private:
    void unwire();

    ColouringParams p_;
    bool armed_ = false;
    bool solved_ = false;
    bool created_ = false;
};

}  // namespace puzzles
