// Every class level 4's drawing names, made known in one place.
#include "levels/level4/Classes.h"

#include "levels/Classes.h"
#include "levels/level4/level4.h"

namespace room4 {

void registerClasses() {
    framework::registerClasses({{"level4", framework::made<level4>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room4
