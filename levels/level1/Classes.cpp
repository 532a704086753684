// Every class level 1's drawing names, made known in one place.
#include "levels/level1/Classes.h"

#include "levels/Classes.h"
#include "levels/level1/level1.h"

namespace room1 {

void registerClasses() {
    framework::registerClasses({{"level1", framework::made<level1>()}});
    framework::registerProps(props());
}

}  // namespace room1
