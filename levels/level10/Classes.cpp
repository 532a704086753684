// Every class level 10's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room10 {

void registerClasses() {}

}  // namespace room10
