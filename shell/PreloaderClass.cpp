/*
 * Raises a loading count by at most one a frame until it and the loaded share both reach 100, then
 * sends the parent clip to frame 2 after a delay.
 */
#include "shell/PreloaderClass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/Shape.h"
#include "engine/library/Library.h"

namespace shell {

PreloaderClass::PreloaderClass() {
    on(engine::EventType::EnterFrame, this, &PreloaderClass::loadSwf);
    exposeField("loadedval", &loadedval);
    exposeField("txtPerct", &txtPerct);
    exposeField("loadingVar", &loadingVar);
}

void PreloaderClass::loadSwf(engine::Event&) {
    double share = loadedShare ? loadedShare() : 1.0;
    double pct = share * 100.0;
    double f = std::floor(pct);
    // Halves round up: 49.5 gives 50 and 49.4 gives 49.
    txtPerct = (pct - f >= 0.5) ? f + 1 : f;
    // Even with everything loaded at the start, the count takes 100 frames.
    if (txtPerct > loadedval) loadedval += 1;
    showCount();
    if (loadedval >= 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        // Removed so that the delay is started once.
        off(engine::EventType::EnterFrame, this, &PreloaderClass::loadSwf);
        after(kFinalDelayMs, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun() {
    if (auto* shell = dynamic_cast<engine::Clip*>(parent())) shell->gotoAndPlay(2);
}

// The drawing shows the count: a bar filled to loadedval and its number.
void PreloaderClass::showCount() {
    if (auto* bar = find("bar_mc")) bar->setScaleX(std::max(0.001, loadedval / 100.0));
    if (auto* t = dynamic_cast<engine::Text*>(find("count_txt")))
        t->setText("Loading " + std::to_string(int(loadedval)) + "%");
}

}  // namespace shell
