#pragma once
// What every puzzle family shares: the level it belongs to, its gate flags, the success step
// (open flag, clue item removal, the level or a prop moved on, the interstitial advert) and a
// clue item taken out of the strip by the puzzle itself.
#include <functional>
#include <string>
#include <vector>

#include "framework/Level.h"

namespace puzzles {

// When a solved puzzle asks the shell for an interstitial advert.
enum class Ad {
    None,
    AtWin,   // at the winning move, before the success delay
    InStep,  // as the last action of the success step, after the level has moved on
    BeforeTarget,  // in the success step, after the open flag and freefun, before the target
};

// What a solved puzzle does. The step runs `delayMs` after the winning move (at once when
// delayMs <= 0), in this order: `needs` tested (the step does nothing unless all are set);
// `openFlag` set; the level's freefun<`freefun`>; the level to `scene`, or the level's clip
// `prop` (dotted path from the level) to `propFrame`, or the puzzle itself to `selfFrame`;
// `then`; the advert when `interAd` is InStep (BeforeTarget: just before the target).
// The delay belongs to the puzzle: once the puzzle has left the stage (its scene was left, its
// holder moved to another frame) the step is dropped and nothing of it happens.
struct Success {
    double delayMs = 300;
    std::string openFlag{};
    int freefun = 0;                     // 0 : none
    std::string scene{};                 // "" : no scene change
    std::string prop{};                  // "" : no prop
    int propFrame = 0;
    int selfFrame = 0;                   // 0 : the puzzle stays on its frame
    Ad interAd = Ad::AtWin;
    std::vector<std::string> needs{};    // gates tested only when the step runs (solve4, sol4)
    std::function<void(framework::Level&)> then{};  // the level's own last action
    bool flagAtWin = false;              // `openFlag` set at the winning move already
};

// A clue item the puzzle takes out itself: hidden and its slot freed (taken mark 0, slot item
// 0) without compaction; the gap closes at the level's next compaction. Only when `ifFlag`
// is set ("" : always). item 0 : nothing.
struct TakeOut {
    int item = 0;
    std::string ifFlag{};
};

// A selection mark: the child `mark` of `in` (drawn above the cells, taking no taps) is moved
// onto `cell` (a child of `in` too) and shown; with `cell` nullptr it is hidden. An empty name,
// or a drawing without the mark, does nothing, so a puzzle drawn without one shows no mark.
void showMark(engine::Container* in, const std::string& mark, const engine::DisplayObject* cell);

// prefix<from>..prefix<to>, in order: {"kk1", .., "kk7"} (shared by the families' params).
std::vector<std::string> numbered(const std::string& prefix, int from, int to);

// The success step on level `l` without a Puzzle object (a pad drawn on the level itself):
// `self` is the clip that `selfFrame` moves (may be nullptr); `ad` asks for the advert (empty:
// the level's interAd). No delay: it runs at once.
void runSuccess(framework::Level& l, const Success& s, engine::Clip* self,
                const std::function<void()>& ad = {});

class Puzzle : public framework::Prop {
public:
    // True when every flag is set on the level (no level: false; an empty list: true).
    bool gatesHold(const std::vector<std::string>& gates) const;
    // The winning move: the advert when AtWin, then the step after its delay (or at once).
    void win(const Success& s);
    // The success step itself (see Success).
    void runStep(const Success& s);
    void takeOut(const TakeOut& t);
    virtual void interAd();  // the shell's interAdFun, through the level
    int wins() const { return wins_; }          // winning moves so far
    int stepsRun() const { return stepsRun_; }  // success steps that ran

private:
    int wins_ = 0;
    int stepsRun_ = 0;
};

}  // namespace puzzles
