/*
 * Registers the item 6 openable under its class name.
 */
#include "levels/level8/ged_2853.h"

#include "engine/library/Library.h"

namespace room8 {

ENGINE_REGISTER_CLASS(ged_2853);

}  // namespace room8
