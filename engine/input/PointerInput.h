#pragma once
#include <SDL.h>

#include <functional>

#include "engine/display/Geometry.h"

namespace engine {

class Runtime;

// The game's one pointer, fed from SDL's mouse and touch events (mouse events SDL makes up
// from touches are left out). One press points at a time, the latest: a press whose release
// never comes does not hold input, since losing focus, going to the background or a new press
// (another finger, the same finger again, the mouse) ends it, with a release where it was last
// seen and no click.
class PointerInput {
public:
    // toDesign maps a mouse event's window pixels to design coordinates.
    PointerInput(Runtime& rt, std::function<Point(int, int)> toDesign);

    // True when the event was one the pointer reads.
    bool handle(const SDL_Event& e);
    // A press is under way (by a finger or the mouse).
    bool pressed() const { return finger_ || mouse_; }
    bool fingerPressed() const { return finger_; }

private:
    void down(Point p);
    void move(Point p);
    void up(Point p);
    void endPress();
    Point fingerPoint(const SDL_TouchFingerEvent& f) const;

    Runtime& rt_;
    std::function<Point(int, int)> toDesign_;
    SDL_FingerID fingerId_ = 0;
    bool finger_ = false;  // a finger holds the pointer
    bool mouse_ = false;   // the left button is down
    Point last_;
};

}  // namespace engine
