// Every class level 8's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room8 {

void registerClasses() {}

}  // namespace room8
