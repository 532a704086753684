#pragma once
// Level 10's tables (Props.cpp).
#include "framework/PropTable.h"

namespace room10 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the case's dial lock and the keypad box

}  // namespace room10
