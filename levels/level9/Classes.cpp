// Every class level 9's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room9 {

void registerClasses() {}

}  // namespace room9
