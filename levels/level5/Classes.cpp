// Every class level 5's drawing names, made known in one place.
#include "levels/level5/Classes.h"

#include "levels/Classes.h"
#include "levels/level5/level5.h"

namespace room5 {

void registerClasses() {
    framework::registerClasses({{"level5", framework::made<level5>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room5
