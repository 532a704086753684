/*
 * Implements the engine's browser and app interfaces on top of SDL. Events enter through
 * handleAppEvent, which turns them into the onBack, onActivate and onDeactivate callbacks and
 * returns true for those it recognised.
 */
#include <SDL.h>

#include "engine/services/Real.h"

namespace engine {

void SdlBrowser::open(const std::string& url) {
    if (url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void SdlApp::keepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlApp::setFullScreen(bool on) {
    if (!window_) return;
    // A flag value of 0 is SDL's way of asking for windowed mode.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        SDL_Log("cannot change full screen: %s", SDL_GetError());
}

bool SdlApp::handleAppEvent(const SDL_Event& e) {
    auto setActive = [this](bool on) {
        if (active_ == on) return;  // focus and background often both report one change
        active_ = on;
        auto& fn = on ? onActivate : onDeactivate;
        if (fn) fn();
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return false;
            if (!e.key.repeat && onBack) onBack();  // a held key is one press
            // Repeats, and presses with no onBack set, still count as handled.
            return true;
        case SDL_WINDOWEVENT:
            // The comma operator runs setActive first, then returns true even if the state was
            // already the same.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return setActive(false), true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return setActive(true), true;
            return false;
        case SDL_APP_WILLENTERBACKGROUND: return setActive(false), true;
        case SDL_APP_DIDENTERFOREGROUND: return setActive(true), true;
        default: return false;
    }
}

}  // namespace engine
