/*
 * Reduces SDL mouse, touch, focus and background events to a single pointer and forwards it to the
 * runtime as down, move, up or cancel. Two flags record whether a finger or the left button holds
 * the press, and at most one is set at a time. A new press first cancels the one before it, so the
 * runtime is not given two downs without an up or cancel between them.
 */
#include "engine/input/PointerInput.h"

#include "engine/Runtime.h"

namespace engine {

PointerInput::PointerInput(Runtime& rt, std::function<Point(int, int)> toDesign)
    : rt_(rt), toDesign_(std::move(toDesign)) {}

Point PointerInput::fingerPoint(const SDL_TouchFingerEvent& f) const {
    // SDL gives finger positions as fractions of the window, so 0.5, 0.5 becomes 640, 400 in
    // design coordinates.
    return {double(f.x) * kDesignWidth, double(f.y) * kDesignHeight};
}

void PointerInput::down(Point p) {
    last_ = p;
    rt_.pointerDown(p.x, p.y);
}

void PointerInput::move(Point p) {
    last_ = p;
    rt_.pointerMove(p.x, p.y);
}

void PointerInput::up(Point p) {
    last_ = p;
    // Cleared before the runtime is called, so that pressed() already reads false inside whatever
    // the release sets off.
    finger_ = mouse_ = false;
    rt_.pointerUp(p.x, p.y);
}

void PointerInput::endPress() {
    if (!pressed()) return;
    finger_ = mouse_ = false;
    rt_.pointerCancel();
}

bool PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // Must come before the flag is set, since it clears both flags.
            endPress();
            mouse_ = true;
            down(toDesign_(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // If a finger took over the press meanwhile, mouse_ is false and this late release is
            // swallowed.
            if (mouse_) up(toDesign_(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            // While a finger holds the pointer, the mouse must not drag it away; with no press at
            // all, mouse moves still pass as hovering.
            if (!finger_) move(toDesign_(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
            endPress();
            finger_ = true;
            fingerId_ = e.tfinger.fingerId;
            down(fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERMOTION:
            // Other fingers are ignored: only the one that pressed last may move or release the
            // pointer.
            if (finger_ && e.tfinger.fingerId == fingerId_) move(fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERUP:
            if (finger_ && e.tfinger.fingerId == fingerId_) up(fingerPoint(e.tfinger));
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            endPress();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            endPress();
            return true;
        default: return false;
    }
}

}  // namespace engine
