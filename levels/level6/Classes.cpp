// Every class level 6's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room6 {

void registerClasses() {}

}  // namespace room6
