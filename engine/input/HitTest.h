#pragma once
#include "engine/display/DisplayObject.h"

namespace engine {

// The object a press at `stagePoint` targets below `root`: the topmost visible object whose art
// holds the point. Art of Shapes and Texts counts for their nearest interactive ancestor; an
// object with mouseEnabled false lets the point through to what lies beneath; a container with
// mouseChildren false takes the hits of its children. Returns nullptr when nothing is hit.
DisplayObject* hitTargetAt(DisplayObject& root, Point stagePoint);

}  // namespace engine
