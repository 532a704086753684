#pragma once
// Two pick-up carriers that several levels share (each links its own drawing to these class
// names): frame 1 is shut, frame 2 is open and offers the carrier's pick-up. The level sends
// the carrier to frame 2 from its open flag.
//   gety_2854   the pipe of level 6 (and its twin in level 9): offers object8
//   _67u_2510   the star box of level 6 (and the openables of levels 8 and 9): offers object13
// A level whose carrier holds another pick-up derives from PickupCarrier with that name.
#include <string>

#include "framework/Level.h"

namespace room6 {

class PickupCarrier : public framework::Prop {
public:
    explicit PickupCarrier(const std::string& pickup, int openFrame = 2) { this->pickup(openFrame, pickup); }
};

class gety_2854 : public PickupCarrier {
public:
    gety_2854() : PickupCarrier("object8") {}
};

class _67u_2510 : public PickupCarrier {
public:
    _67u_2510() : PickupCarrier("object13") {}
};

}  // namespace room6
