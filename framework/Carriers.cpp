/*
 * Builds the shared pick-up table on the first call; later calls return a reference to the same
 * table.
 */
#include "framework/Carriers.h"

namespace framework {

const PropTable& sharedCarriers() {
    static const PropTable table = {
        {"gety_2854", {rules::pickup(2, "object8")}},
        {"_67u_2510", {rules::pickup(2, "object13")}},
        {"ged_2853", {rules::pickup(2, "object6")}},
    };
    return table;
}

}  // namespace framework
