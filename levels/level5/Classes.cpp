// Every class level 5's drawing names, made known in one place.
#include "levels/Classes.h"

namespace room5 {

void registerClasses() {}

}  // namespace room5
