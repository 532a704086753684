// Every class level 2's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room2 {

void registerClasses() {}

}  // namespace room2
