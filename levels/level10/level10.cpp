/*
 * Holds the item uses of level 10 and the rules that shut its TV cabinet and offer it again. A
 * pick-up reaches onPicked, which may send the cabinet back to frame 1 and then has offerCabinet
 * work out the opener's visibility from the cabinet's frame and the flags n3 and n4.
 */
#include "levels/level10/level10.h"

#include "levels/Rows.h"

namespace room10 {

using framework::UsePair;

namespace {
const char* const kCabinet = "baseImage.tv.tv1";
}

level10::level10() : Level(levels::row(10)) {
    // The uses; in every row the item leaves the strip.
    uses().set({
        {.item = 10, .hotspot = 1, .flag = "use1", .moves = {{"panel2_mc.paint", 2}}},
        {.item = 4, .hotspot = 2, .flag = "use2", .moves = {{"panel4_mc.re", 3}}},
        {.item = 8, .hotspot = 3, .flag = "use3", .moves = {{"panel4_mc.re", 4}}},
        {.item = 1, .hotspot = 4, .flag = "use4", .moves = {{"panel3_mc.bott", 3}}},
        {.item = 3, .hotspot = 5, .flag = "use5", .moves = {{"baseImage.wire", 2}},
         .hideHotspot = true},
        {.item = 12, .hotspot = 6, .flag = "use6", .moves = {{"baseImage.tv", 2}},
         .hideHotspot = true},
        {.item = 5, .hotspot = 7, .flag = "use7", .moves = {{"baseImage.tv", 3}},
         .afterFree = [this] { zoom().out(0); }},
        {.item = 9, .hotspot = 8, .flag = "use8", .moves = {{"baseImage.tv", 4}}},
        {.item = 13, .hotspot = 9, .flag = "use9", .moves = {{"baseImage.dor", 2}},
         .hideHotspot = true, .interAd = true},
    });
    // The views' restores are their backgrounds' own frame scripts (Props.cpp).
    scenes({{.label = "bg1", .zoomView = 0}, {.label = "s1", .zoomView = 1}});
}

void level10::offerCabinet() {
    engine::DisplayObject* opener = part("baseImage.hita1");
    engine::Clip* cabinet = clipPart(kCabinet);
    if (!opener || !cabinet) return;
    // With item 3 taken and item 4 left, the opener is hidden on frame 2 and shown on frames 1 and
    // 3.
    opener->setVisible(cabinet->currentFrame() != 2 && !(flag("n3") && flag("n4")));
}

void level10::onPicked(int) {
    bool close = false;
    // Without gg, every pick-up after items 3 and 4 would shut the cabinet again.
    if (flag("n3") && flag("n4") && !flag("gg")) {
        setFlag("gg");
        close = true;
    }
    if (flag("n5") && !flag("gg1")) {
        setFlag("gg1");
        close = true;
    }
    if (!close) return;
    // The frame changes first because offerCabinet reads it.
    toFrame(kCabinet, 1);
    offerCabinet();
}

}  // namespace room10
