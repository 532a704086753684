#pragma once
// Left only for level 8, which still derives its openables from this until it is written as
// tables (its draw1 and draw2, and its ged_2853). Level 6 no longer uses it: the shared
// carriers are framework/Carriers. Delete this file with level 8's last include of it.
#include <string>

#include "framework/Level.h"

namespace room6 {

class PickupCarrier : public framework::Prop {
public:
    explicit PickupCarrier(const std::string& pickup, int openFrame = 2) { this->pickup(openFrame, pickup); }
};

}  // namespace room6
