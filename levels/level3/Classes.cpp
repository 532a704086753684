// Every class level 3's drawing names, made known in one place.
#include "levels/level3/Classes.h"

#include "levels/Classes.h"
#include "levels/level3/level3.h"

namespace room3 {

void registerClasses() {
    framework::registerClasses({{"level3", framework::made<level3>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room3
