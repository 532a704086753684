#pragma once
// Level 1's table (Props.cpp).
#include "framework/PropTable.h"

namespace room1 {

const framework::PropTable& props();  // the prop clips and view copies

}  // namespace room1
