#pragma once
// The dial lock: cells that step to their next frame per tap (the last frame back to frame 1);
// the lock opens when every cell shows its answer frame while its gate flags hold, then runs
// its success step. Each lock is a row of its level's class table:
//
//   {"puz1", framework::made<puzzles::DialLock>(puzzles::DialLockParams{
//        .cellPrefix = "n", .frames = 10, .answers = {6, 8, 3, 10},
//        .gates = {"cl1", "cl2", "cl3", "cl4"},
//        .success = {.openFlag = "open3", .scene = "zoom1"}})},
//
// Designated initialisers must follow the field order below.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

// The frames a cell may show to count as right (usually one; lev2_puzzle2 has cells with two).
struct Answer {
    Answer(int f) : frames{f} {}  // NOLINT: a plain number is the usual answer
    Answer(std::initializer_list<int> fs) : frames(fs) {}
    bool accepts(int frame) const;
    std::vector<int> frames;
};

enum class Test {
    AllAtOnce,     // every cell right and every gate set (levels 2 to 5, the disc lock)
    RunningCount,  // levels 6 to 10: `count` walked over the cells, kept between taps
};

struct DialLockParams {
    std::string cellPrefix = "n";   // the cells: cellPrefix1..cellPrefixK (number after letter 1)
    std::string holder{};           // the cells stand in this child ("numcup"); "" : in the lock
    int frames = 0;                 // F; 0 : each cell's own frame count
    std::vector<Answer> answers{};  // one per cell, in cell order; K = answers.size()
    std::vector<std::string> gates{};
    Test test = Test::AllAtOnce;
    engine::EventType tapEvent = engine::EventType::Press;
    double wireDelayMs = 0;         // <= 0 : wired on creation; else that long after it
    std::string wireUnless{};       // not wired at all when this flag is set then (lev2_puzzle3)
    bool disarm = true;             // opening takes the cells' listeners off (not lev2_puzzle1/2)
    bool dropCursor = true;         // ... and their hand cursor (levels 6..9 keep it)
    bool ownCounts = false;         // lev2_puzzle3: counts countu1.. from 1, cell to its count
    std::string display{};          // puzzlef4: a tap on cell i steps display<i> ("s"), tested
    std::string inner{};            // puzzleg6: the stepped and tested clip is this child ("s")
    std::string button{};           // puzzleg6: cell taps select; a press on it steps the selection
    std::vector<int> startFrames{}; // the cells' own frames set on creation (puzzleg6)
    std::string mark{};             // the selection mark beside the cells (showMark); "" : none
    TakeOut takeOut{};              // lev2_puzzle1: at the winning tap, before the delay
    Success success{};
};

// The dial locks of the later rooms (levels 6 to 10): dials z1..zK, armed 300 ms after they
// are made, tested on the running count, the hand cursor kept once open. The first form sets
// those fields of a lock that says the rest itself.
DialLockParams runningCountLock(DialLockParams p);
DialLockParams runningCountLock(int frames, std::vector<Answer> answers, std::vector<std::string> gates,
                                Success success);

class DialLock : public Puzzle {
public:
    explicit DialLock(DialLockParams p);

    const DialLockParams& lockParams() const { return p_; }
    int cells() const { return int(p_.answers.size()); }
    engine::Clip* cell(int k) const;  // the tapped part of cell k
    engine::Clip* face(int k) const;  // the part that steps and is tested (display, inner clip)
    bool armed() const { return armed_; }
    bool opened() const { return opened_; }
    int count() const { return count_; }
    int selectedCell() const { return selected_; }  // the disc lock's selection (st1)
    int ownCount(int k) const;                      // lev2_puzzle3's countu<k>

    void wire();                     // startfun / buttonfunc: hand cursor and tap listener
    void tapCell(engine::Event& e);  // select_fun / clik_fun / puzfun / click_fun1
    void tapButton(engine::Event& e);
    void turn(int k);                // cell k to its next frame (F -> 1)
    bool check();                    // the lock's test after a tap; opens it when it holds
    void open();                     // disarm, advert, clue item, success step

private:
    bool right(int k) const;
    void unwire();
    engine::Container* cellHolder() const;
    int frameCount(int k) const;

    DialLockParams p_;
    bool created_ = false;
    bool armed_ = false;
    bool opened_ = false;
    int count_ = 0;
    int selected_ = 0;
    std::vector<int> counts_;
};

}  // namespace puzzles
