// The prop clips, panel contents and puzzles of level 10, as tables under the class names their
// drawings give them; levels/level10/Classes.cpp registers them.
#include "framework/PropTable.h"
#include "levels/level10/Classes.h"
#include "levels/level10/level10.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/keypad/Keypad.h"

namespace room10 {

using engine::EventType;
using framework::FrameRule;
using framework::Prop;
using namespace framework::rules;

namespace {

// Sends the clip at `path` below `prop` to `frame`, if it is there.
void partTo(Prop& prop, const char* path, int frame) {
    if (auto* c = dynamic_cast<engine::Clip*>(prop.find(path))) c->gotoAndStop(frame);
}

// Hides the child `name` of `prop`, if it is there.
void hidePart(Prop& prop, const char* name) {
    if (auto* c = prop.find(name)) c->setVisible(false);
}

// The level's TV cabinet opener is offered again (level10::offerCabinet).
void offerCabinet(Prop& prop) {
    if (auto* l = dynamic_cast<level10*>(prop.level())) l->offerCabinet();
}

// On entering `frame`, the level's inventory item `obj<item>` shows its icon frame `to`.
FrameRule iconTo(int frame, int item, int to) {
    return onFrame(frame, [item, to](Prop& p) {
        if (framework::Level* l = p.level())
            if (auto* icon = dynamic_cast<engine::Clip*>(l->strip().itemClip(item))) icon->gotoAndStop(to);
    });
}

// View 1's restore: the power cable, the antenna and the card in the TV; the cabinet's opener.
void restoreViewOne(Prop& p) {
    if (p.flag("use6")) {
        hidePart(p, "hitobj6");
        partTo(p, "tv", 2);
    }
    if (p.flag("use7")) partTo(p, "tv", 3);
    if (p.flag("use8")) partTo(p, "tv", 5);
    offerCabinet(p);
}

// View 2's restore: the cut wire, the open door, the open case and keypad box.
void restoreViewTwo(Prop& p) {
    if (p.flag("use5")) {
        hidePart(p, "hitobj5");
        partTo(p, "wire", 3);
    }
    if (p.flag("use9")) {
        hidePart(p, "hitobj9");
        partTo(p, "dor", 3);
    }
    if (p.flag("su")) partTo(p, "cse", 2);
    if (p.flag("sb")) partTo(p, "bro", 2);
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- view 1
        // View 1's background: pick-ups 1 and 2, the cabinet's openers, the power socket, the TV.
        {"Symbol16copy4_2920",
         {pickup(1, "object1"), pickup(1, "object2"), opens({.part = "hita1", .flag = "hh", .moved = "tv.tv1", .event = EventType::Press, .hidePart = true, .then = offerCabinet}),
          opens({.part = "hita2", .moved = "tv.tv1", .to = 3, .event = EventType::Press, .hidePart = true, .then = offerCabinet}), hotspot(1, "hitobj6"),
          onFrame(1, restoreViewOne)}},
        // The TV: 2 the antenna socket; 3 the card slot; 4 -> 5 after 300 ms.
        {"fdhgjhfkjgk_2965", {hotspot(2, "hitobj7"), hotspot(3, "hitobj8"), step(4, 300)}},
        // The TV cabinet: 1 closed; 2 the left side with items 3 and 4; 3 the right side with item 5.
        {"_223323copy2_2967", {pickup(2, "object3"), pickup(2, "object4"), pickup(3, "object5")}},

        // ---------------------------------------------------------------- view 2
        // View 2's background: the lamp's switch, the bottle, the wire, the door, the case, the box.
        {"fghdgdtjh_3061",
         {opens({.part = "hita3", .moved = "lamp", .event = EventType::Press, .hidePart = true}), pickup(1, "object11"), hotspot(1, "hitobj5"),
          hotspot(1, "hitobj9"), onFrame(1, restoreViewTwo)}},
        // The lamp: 2 lit, the paper (item 6).
        {"qmmqjwjwwwwcopy3_3094", {pickup(2, "object6")}},
        // The case: 1 shut, with its dial lock; 2 open, the pouch (item 7).
        {"boxcopy2_3102", {pickup(2, "object7")}},
        // The wire: 2 -> 3 after 300 ms; 3 the power cable (item 12).
        {"wirecopy2_3091", {step(2, 300), pickup(3, "object12")}},
        // The door, the level's end clip: 2 -> 3 after 300 ms; 3 the end.
        {"Symbol2ff_3082", {step(2, 300), endFrame(3)}},

        // ---------------------------------------------------------------- panel contents
        // The paper (item 6's panel): 1 the ink's hotspot; 2 -> 3 -> 4, 500 ms apart; 4 paints
        // the icon.
        {"papercopy2_3034", {hotspot(1, "hitobj1"), step(2, 500), step(3, 500), iconTo(4, 6, 2)}},
        // The remote (item 2's panel): 1 its cover; 2, 3 the battery slots; 4 -> 5 after 300 ms;
        // 5 the memory card (item 9), and the icon back on frame 1 while the panel is open.
        {"remotecopy5_3046",
         {opens({.part = "clk", .event = EventType::Press}), hotspot(2, "hitobj2"), hotspot(3, "hitobj3"), step(4, 300),
          iconTo(5, 2, 1), pickup(5, "object9")}},
        // The bottle (item 11's panel): 1 the cork (g1); 2 the stuck cork's hotspot; 3 the dropper.
        {"dfgh_3054", {opens({.part = "bt", .flag = "g1", .event = EventType::Press}), hotspot(2, "hitobj4"), pickup(3, "object10")}},
        // The pouch (item 7's panel): 1 the knot (fd); 2 the battery (item 8).
        {"huyuiuityiyuiy7uiyuicopy2_3040", {opens({.part = "hita5", .flag = "fd", .event = EventType::Press}), pickup(2, "object8")}},
    };
    return table;
}

const framework::ClassTable& puzzles() {
    static const framework::ClassTable table = {
        // The case's dial lock: 4 1 4 1 once the paper is painted; the case opens on view 2. Its
        // dials are s1..s4 and it drops the hand cursor once open, unlike the later rooms'
        // preset.
        {"numPzl1_lvl1",
         framework::made<puzzles::DialLock>(puzzles::DialLockParams{
             .cellPrefix = "s", .frames = 10, .answers = {4, 1, 4, 1}, .gates = {"use1"},
             .test = puzzles::Test::RunningCount, .wireDelayMs = 300,
             .success = {.openFlag = "su", .freefun = 1, .prop = "baseImage.cse", .propFrame = 2}})},
        // The keypad box: "882" once the card has been read by the TV; 2 the door key (item 13).
        {"rerrcopy8_3062",
         [] {
             auto box = std::make_shared<puzzles::Keypad>(puzzles::KeypadParams{
                 .digitPrefix = "n", .clear = "clr", .display = "letter_txt", .maxDigits = 10, .code = "882",
                 .gates = {"use8"}, .counting = puzzles::KeypadCount::EveryTap,
                 .compare = puzzles::KeypadCompare::Display, .replaceAtFirst = false, .countField = "ccnt",
                 .success = {.delayMs = 0, .openFlag = "sb", .selfFrame = 2, .interAd = puzzles::Ad::None}});
             box->pickup(2, "object13");
             return box;
         }},
    };
    return table;
}

}  // namespace room10
