#include "levels/Classes.h"

#include <initializer_list>

#include "framework/Carriers.h"
#include "levels/PackageRoom.h"
#include "shell/Classes.h"

namespace levels {

void registerClasses() {
    static bool done = false;
    if (done) return;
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
