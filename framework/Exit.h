#pragma once
// The exit chain of levels 3 to 5 (Params::exit):
//   1. on the door scene the door item goes on the door hotspot (doorUse, a use pair of the
//      level's table): the item leaves the strip, the door flag is set, the door clip goes to
//      frame 2 and the shell is asked for an interstitial;
//   2. the door clip (DoorClip) steps from frame 2 to 3 after stepMs, and from frame 3 sends
//      the level to the exit scene after another stepMs; both delays belong to the clip, so
//      they die with the door scene (back during the steps reaches the exit scene anyway);
//   3. the exit scene's script calls exitSceneRestore on every entry: once the door flag is
//      set it hides the exit link and the back button and sends the end clip (EndClip) to its
//      end frame, which runs the level's end sequence (Level::runEndSequence).
//
// A level registers its own drawings' class names for these, in its class table:
//   {"nmnmncopy_198", framework::made<framework::DoorClip>()},
//   {"nmnmncopy4_23", framework::made<framework::EndClip>()},
// and in its constructor:
//   pairs.push_back(framework::doorUse(*this));          // the last row of its use table
//   scene({.label = "zoom19", .parent = "bg1"}, [this] { ...; framework::exitSceneRestore(*this); });
#include "framework/Level.h"

namespace framework {

// The use pair of the door: door item on the door hotspot, on the door scene.
UsePair doorUse(Level& level);

// The exit scene's restore (call it from that scene's script, after its own wiring).
void exitSceneRestore(Level& level);

// The door clip: 1 still; 2 -> 3 after stepMs; 3 -> the level to the exit scene after stepMs.
class DoorClip : public Prop {
public:
    DoorClip();
};

// The end clip: 1 still; its end frame runs the level's end sequence.
class EndClip : public Prop {
public:
    static constexpr int kEndFrame = 4;
    EndClip();
};

}  // namespace framework
