#pragma once
// The drawing puzzle: one stroke of the finger must pass a row of checkpoints in order without
// touching the areas that spoil it. The line is drawn on the canvas clip's vector shape; every
// test is a bounding-box overlap of the marker with a named clip. Each member is a row of its
// level's class table:
//
//   {"puzzlefdraw", framework::made<puzzles::Drawing>(puzzles::DrawingParams{
//        .marker = "ball", .sequence = puzzles::numbered("r", 1, 19),
//        .walls = {"a1", "a2"}, .start = "man", .lineWidth = 4,
//        .lineColor = 0xFF0000, .dragMarker = true,
//        .success = {.delayMs = 200, .openFlag = "opendraw",
//                    .prop = "puxx", .propFrame = 4}})},
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Shape.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

// prefix<from>..prefix<to>, in order.
std::vector<std::string> numbered(const std::string& prefix, int from, int to);

struct DrawingParams {
    std::string canvas = "mc";             // the clip the line is drawn on
    std::string marker = "hitt";           // the clip tested against the areas
    std::vector<std::string> sequence{};   // checkpoints in order; a name may come again
    std::vector<std::string> traps{};      // touched: no checkpoint counts for the stroke
    std::vector<std::string> walls{};      // touched: the step count back to 0, stroke goes on
    std::vector<std::string> resets{};     // box touched: line erased; pointer on its art: reset
    std::string start{};                   // start hotspot; "" : a press anywhere on the stage
    double lineWidth = 8;
    uint32_t lineColor = 0x00FF66;
    double armDelayMs = 0;                 // <= 0 : armed on creation
    std::string armUnless{};               // tested at armDelayMs: not armed when set
    double armAfterTestMs = 0;             // further delay between that test and the arming
    bool firstAlone = false;               // only the first checkpoint is tested until passed
    bool solveOnMove = false;              // solved on the move passing the last checkpoint;
                                           // false: at the release with all of them passed
    bool dragMarker = false;               // marker shown and dragged from the press on, and
                                           // left where the release was; false: put at the
                                           // pointer on every move
    std::optional<engine::Point> park{};   // marker moved here (puzzle space) at each reset and
                                           // at success, and hidden at success
    std::string idle{};                    // a picture of the marker where it waits: shown while
                                           // no stroke is in progress, hidden in a stroke and
                                           // once solved; "" : none
    std::string stepField = "cnt";         // name of the step count field ("rstep1")
    Success success{};
};

class Drawing : public Puzzle {
public:
    explicit Drawing(DrawingParams p);

    const DrawingParams& drawParams() const { return p_; }
    int stepCount() const { return step_; }
    bool trapped() const { return trap_; }
    bool stroking() const { return stroking_; }
    bool armed() const { return armed_; }
    bool solved() const { return solved_; }
    engine::Shape* line() const;      // the vector shape on the canvas
    engine::DisplayObject* marker() const;

    void arm();                              // startfun
    void pressFun(engine::Event& e);         // drawfunc3 / click_fun: starts a stroke
    void moveFun(engine::Event& e);          // drawfun / setfun1 / move_fun
    void upFun(engine::Event& e);            // upfun / up_fun
    void resetAreaMove(engine::Event& e);    // the pointer over a reset area's art
    void reset();                            // line erased, marks cleared, stroke ended
    void erase();

private:
    bool over(const std::string& name) const;
    void endStroke();
    void parkMarker(bool hide);
    void showIdle(bool shown);
    void succeed();
    engine::Point canvasPoint(engine::Point stage) const;
    void ensureLine();

    DrawingParams p_;
    bool created_ = false;
    int step_ = 0;
    bool trap_ = false;
    bool stroking_ = false;
    bool armed_ = false;
    bool solved_ = false;
    std::weak_ptr<engine::Shape> line_;
};

}  // namespace puzzles
