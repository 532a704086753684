// Every class level 10's drawing names, made known in one place.
#include "levels/level10/Classes.h"

#include "levels/Classes.h"
#include "levels/level10/level10.h"

namespace room10 {

void registerClasses() {
    framework::registerClasses({{"level10", framework::made<level10>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room10
