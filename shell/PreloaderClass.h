#pragma once
#include <functional>

#include "engine/display/Clip.h"

namespace shell {

// The preloader on the shell's frame 1: counts to 100, one step a frame and never ahead of the
// loaded share, then waits one second and lets the shell play on to the title.
class PreloaderClass : public engine::Clip {
public:
    PreloaderClass();

    double loadedval = 0;    // the count, 0..100
    double txtPerct = 0;     // the loaded share in percent, rounded
    bool loadingVar = false; // set once the count is done

    // Share of the app's content loaded so far, 0..1. Everything is loaded before the first
    // frame, so by default it is 1; tests feed their own.
    std::function<double()> loadedShare = [] { return 1.0; };

    void loadSwf(engine::Event& e);  // once a frame
    void loadCompleteFun();          // after the final delay

    static constexpr double kFinalDelayMs = 1000;

private:
    void showCount();
};

}  // namespace shell
