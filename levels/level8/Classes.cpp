// Every class level 8's drawing names, made known in one place. The openables `cardcup`
// (_67u_2510, item 13) and `keyhouse` (ged_2853, item 6) are carriers several levels share
// (framework/Carriers, registered by levels/Classes.cpp).
#include "levels/level8/Classes.h"

#include "levels/Classes.h"
#include "levels/level8/level8.h"

namespace room8 {

void registerClasses() {
    framework::registerClasses({{"level8", framework::made<level8>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room8
