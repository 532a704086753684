// Every class level 6's drawing names, made known in one place. The pipe (gety_2854) and the
// star box (_67u_2510) are the framework's shared carriers, registered by levels/Classes.cpp.
#include "levels/level6/Classes.h"

#include "levels/Classes.h"
#include "levels/level6/level6.h"

namespace room6 {

void registerClasses() {
    framework::registerClasses({{"level6", framework::made<level6>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room6
