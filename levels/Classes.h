#pragma once
// The one list of the game's classes: every class a drawing names is made known to the library
// here, level by level (each level's own list is its levels/levelN/Classes.cpp).
#include "framework/PropTable.h"

namespace levels {

// Registers the shell's classes and every level's, once; later calls do nothing. The app, the
// play runner and the tests call it before the first drawing is built.
void registerClasses();

// The prop table of level n (1..levels::count()); std::out_of_range for any other.
const framework::PropTable& props(int n);

}  // namespace levels

namespace room1 { void registerClasses(); }
namespace room2 { void registerClasses(); }
namespace room3 { void registerClasses(); }
namespace room4 { void registerClasses(); }
namespace room5 { void registerClasses(); }
namespace room6 { void registerClasses(); }
namespace room7 { void registerClasses(); }
namespace room8 { void registerClasses(); }
namespace room9 { void registerClasses(); }
namespace room10 { void registerClasses(); }
