#pragma once
// The pick-up carriers several levels share (each level links its own drawing to these class
// names): frame 1 is shut, frame 2 is open and offers the carrier's pick-up; the level sends
// the carrier to frame 2 from its open flag.
//   gety_2854   the pipe of level 6 and its twin in level 9: offers object8
//   _67u_2510   the star box of level 6, the openables of levels 8 and 9: offers object13
//   ged_2853    the openable of levels 8 and 9 that holds item 6: offers object6
#include "framework/PropTable.h"

namespace framework {

const PropTable& sharedCarriers();

}  // namespace framework
