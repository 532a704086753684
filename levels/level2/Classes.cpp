// Every class level 2's drawing names, made known in one place.
#include "levels/level2/Classes.h"

#include "levels/Classes.h"
#include "levels/level2/level2.h"

namespace room2 {

void registerClasses() {
    framework::registerClasses({{"level2", framework::made<level2>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room2
