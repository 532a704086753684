/*
 * Gathers what the ten levels each define for themselves, so that callers can reach a level by
 * number and register all classes with one call. Both functions list the levels by hand, so a new
 * level has to be added to each.
 */
#include "levels/Classes.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "framework/Carriers.h"
#include "levels/PackageRoom.h"
#include "levels/Rows.h"
#include "levels/level1/Classes.h"
#include "levels/level10/Classes.h"
#include "levels/level2/Classes.h"
#include "levels/level3/Classes.h"
#include "levels/level4/Classes.h"
#include "levels/level5/Classes.h"
#include "levels/level6/Classes.h"
#include "levels/level7/Classes.h"
#include "levels/level8/Classes.h"
#include "levels/level9/Classes.h"
#include "shell/Classes.h"

namespace levels {

const framework::PropTable& props(int n) {
    using Table = const framework::PropTable& (*)();
    // The table holds functions, not prop tables, so a level's props are asked for only when that
    // level is wanted. Level 1 is entry 0.
    static const Table tables[] = {room1::props, room2::props, room3::props, room4::props, room5::props,
                                   room6::props, room7::props, room8::props, room9::props, room10::props};
    if (n < 1 || n > count() || n > int(std::size(tables))) throw std::out_of_range("no level " + std::to_string(n));
    return tables[n - 1]();
}

void registerClasses() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within one of the lists below returns at
    // once.
    done = true;
    shell::registerClasses();
    installPackageRooms();
    framework::registerProps(framework::sharedCarriers());
    using List = void (*)();
    for (List level : {room1::registerClasses, room2::registerClasses, room3::registerClasses,
                       room4::registerClasses, room5::registerClasses, room6::registerClasses,
                       room7::registerClasses, room8::registerClasses, room9::registerClasses,
                       room10::registerClasses})
        level();
}

}  // namespace levels
