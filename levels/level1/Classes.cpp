// Every class level 1's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room1 {

void registerClasses() {}

}  // namespace room1
