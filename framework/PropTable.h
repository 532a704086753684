#pragma once
// Props and puzzles as tables. A level lists, under the class name its drawing gives a clip,
// either the frame rules that clip follows (a prop with no code of its own) or how to make it
// (a puzzle family with its parameters, a class with real code), and registers those tables in
// one place: its registerClasses() (levels/levelN/Classes.cpp), called from levels/Classes.cpp.
//
//   const framework::PropTable kProps = {
//       // cu2: rests; 2 -> 3 -> 4, 300 ms apart; 4 offers item 2
//       {"nxcvmncmvncvcopy2_57", {step(2, 300), step(3, 300), pickup(4, "thing2")}},
//   };
//   const framework::ClassTable kClasses = {
//       {"lev2_puzzle3", framework::made<puzzles::DialLock>(puzzles::DialLockParams{...})},
//       {"fgnmvbvcb_45", framework::made<WindowLatch>()},
//   };
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/library/Library.h"
#include "framework/Level.h"

namespace framework {

// One rule of a prop's frames: applied to the prop when it is made. A rule that names children
// of the prop says which, and on which frame, so a test can find them in the drawing.
struct FrameRule {
    FrameRule() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<const F&, Prop&>>>
    FrameRule(F f) : apply(std::move(f)) {}  // NOLINT: a level's own step is a plain function
    FrameRule(std::function<void(Prop&)> f, int frame, std::vector<std::string> children)
        : apply(std::move(f)), frame(frame), children(std::move(children)) {}
    void operator()(Prop& p) const {
        if (apply) apply(p);
    }

    std::function<void(Prop&)> apply{};
    int frame = 0;                        // the frame the children are named on (0 : none)
    std::vector<std::string> children{};  // dotted paths below the prop
};

// The rules, named as the Prop methods they stand for (framework/Level.h says what each does).
namespace rules {
using Flags = std::vector<std::pair<std::string, int>>;  // (flag, frame) in order
FrameRule step(int frame, double ms, int to = 0);
// step(f, ms) for every frame f of from..to: an animation run on one-shot delays.
FrameRule steps(int from, int to, double ms);
FrameRule restore(int frame, Flags rules);
FrameRule restoreChild(int frame, std::string child, Flags rules);
FrameRule pickup(int frame, std::string child);
FrameRule hideIf(int frame, std::string child, std::string flag);
FrameRule link(int frame, std::string child, std::string label);
FrameRule use(int frame, std::string child, UsePair pair);
FrameRule hotspot(int frame, std::string child);
FrameRule counterPiece(int frame, std::string child);
FrameRule clueTap(int frame, std::string child, std::string flag, int to = 2);
FrameRule endFrame(int frame);
// On entering `frame`, the level's stop_mc (the blocker an animation raises) shown or hidden.
FrameRule stopShown(int frame, bool shown);
// On entering `frame`, the level's back button shown or hidden.
FrameRule backShown(int frame, bool shown);
// `ms` after entering `frame` (<= 0: at once) the level goes to `scene`; with `stillOnFrame`,
// only if the prop still shows `frame` by then.
FrameRule sceneAfter(int frame, double ms, std::string scene, bool stillOnFrame = true);
// A part that opens on a tap: on entering `frame`, the prop's part `part` gets the hand cursor;
// a tap on it sets `flag` on the level ("" : none), hides the part when `hidePart`, sends
// `moved` (a dotted path below the prop; "" : the prop itself) to frame `to`, then runs `then`.
struct Opens {
    int frame = 1;
    std::string part;
    std::string flag{};
    std::string moved{};
    int to = 2;
    engine::EventType event = engine::EventType::Click;
    bool hidePart = false;
    std::function<void(Prop&)> then{};
};
FrameRule opens(Opens o);
// A step of the level's own: on entering `frame`, fn(prop).
FrameRule onFrame(int frame, std::function<void(Prop&)> fn);
}  // namespace rules

struct PropRow {
    std::string drawing;  // the class name the drawing gives the clip
    std::vector<FrameRule> rules;
};
using PropTable = std::vector<PropRow>;

struct ClassRow {
    std::string drawing;
    engine::ClassRegistry::Factory make;
};
using ClassTable = std::vector<ClassRow>;

// A factory making T from these arguments (each clip gets its own copy of them).
template <class T, class... Args>
engine::ClassRegistry::Factory made(Args... args) {
    return [args...] { return std::make_shared<T>(args...); };
}

// Makes every row's drawing class known to the library.
void registerProps(const PropTable& table);
void registerClasses(const ClassTable& table);

}  // namespace framework
