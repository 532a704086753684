// Every class level 7's drawing names, made known in one place.
#include "levels/level7/Classes.h"

#include "levels/Classes.h"
#include "levels/level7/level7.h"

namespace room7 {

void registerClasses() {
    framework::registerClasses({{"level7", framework::made<level7>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room7
