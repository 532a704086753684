#pragma once
// For the files of Level and the parts it owns (Level.cpp, Strip.cpp, Panels.cpp, Uses.cpp,
// Zoom.cpp, Prop.cpp, Scenes.cpp): Level itself and the engine names they use unqualified.
#include "framework/Level.h"

namespace framework {

using engine::Clip;
using engine::Container;
using engine::DisplayObject;
using engine::Event;
using engine::Point;

}  // namespace framework
