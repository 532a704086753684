// Every class level 4's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room4 {

void registerClasses() {}

}  // namespace room4
