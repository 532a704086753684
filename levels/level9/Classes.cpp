// Every class level 9's drawing names, made known in one place. The openables ged_2853,
// gety_2854 and _67u_2510 are carriers several levels share (framework/Carriers, registered by
// levels/Classes.cpp).
#include "levels/level9/Classes.h"

#include "levels/Classes.h"
#include "levels/level9/level9.h"

namespace room9 {

void registerClasses() {
    framework::registerClasses({{"level9", framework::made<level9>()}});
    framework::registerProps(props());
    framework::registerClasses(puzzles());
}

}  // namespace room9
