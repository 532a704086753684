#pragma once
// The openable that holds item 6 (levels 8 and 9): shut on frame 1; frame 2 offers the pick-up
// `object6`, wired to the running level's pick-up handler and hidden once the level's `n6` is
// set. The class is registered as "ged_2853"; a level's drawing links its openable symbol to it.
#include "levels/level6/Carriers.h"

namespace room8 {

class ged_2853 : public room6::PickupCarrier {
public:
    ged_2853() : PickupCarrier("object6") {}
};

}  // namespace room8
