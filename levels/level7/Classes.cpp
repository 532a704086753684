// Every class level 7's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room7 {

void registerClasses() {}

}  // namespace room7
