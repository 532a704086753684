/*
 * Builds level 8 once, in the constructor: the door keypad, then the tables of item uses, scenes
 * and restored props that the shared Level code works from. Progress lives in flags. Uses, clue
 * taps, puzzles and the keypad set them, while puzzle gates, scene links and restores name them,
 * so a flag's spelling must agree here, in Props.cpp, in Puzzles.cpp and in row.cpp.
 */
#include "levels/level8/level8.h"

#include "levels/Rows.h"

namespace room8 {

using framework::UsePair;

namespace {

// The coin box's stages: the coin into hitobj<K> sends it to `start`; it rests on `rest`.
struct CoinStage {
    // Also numbers the flag: slot 6 is hitobj6 and sets use6.
    int hotspot;
    int start;
    int rest;
};
// Must agree with coinSlots() in Props.cpp, which steps through rest - 2 and rest - 1. The second
// coin starts on 5, passes 6 and rests on 7, where the prop offers hitobj6 (4 + 7 / 3). Keep the
// rests ascending, as the restore table takes over this order.
constexpr CoinStage kCoinStages[] = {{4, 2, 4}, {5, 5, 7}, {6, 8, 10}, {7, 11, 13}, {8, 14, 16}};

}  // namespace

// The keypad is gated by use9, the card reader's flag, and on success sets ph12, which the
// restores of the door machine and the end clip read.
level8::level8()
    : Level(levels::row(8)),
      pad_(this, {.digitPrefix = "g", .clear = "clr", .display = "swp_txt2", .maxDigits = 7,
                  .code = "55611", .gates = {"use9"}, .counting = puzzles::KeypadCount::Accepted,
                  .compare = puzzles::KeypadCompare::Kept, .replaceAtFirst = true,
                  .countField = "cnlt", .keptField = "sty1", .lastField = "sty",
                  .success = {.delayMs = 0, .openFlag = "ph12", .scene = "s23",
                              .interAd = puzzles::Ad::None}}) {
    // The uses, in this order.
    std::vector<UsePair> table = {
        {.item = 2, .hotspot = 1, .flag = "use1", .moves = {{"panel2_mc.paper", 2}}, .hideHotspot = true},
        {.item = 6, .hotspot = 2, .flag = "use2", .moves = {{"keydraw", 2}}, .hideHotspot = true, .showStop = true},
        {.item = 9, .hotspot = 3, .flag = "use3", .moves = {{"photoframe", 2}}, .hideHotspot = true,
         .showStop = true},
        {.item = 13, .hotspot = 9, .flag = "use9", .moves = {{"swipemachine", 2}}, .hideHotspot = true,
         .showStop = true},
    };
    // The five coins, one slot after the other; only hitobj4 stands in the scene and is hidden.
    std::vector<std::pair<std::string, int>> coinRests;
    for (const CoinStage& c : kCoinStages) {
        const std::string use = "use" + std::to_string(c.hotspot);
        // One item number serves all five slots, so a use must not consume it; the counter keeps
        // track of the coins instead.
        table.push_back({.item = 10, .hotspot = c.hotspot, .flag = use, .moves = {{"coinbox", c.start}},
                        .consume = false, .hideHotspot = c.hotspot == 4, .showStop = true, .counter = true});
        // The same pass collects use4 on 4 up to use8 on 16, so the restore frames cannot drift
        // from the stages.
        coinRests.emplace_back(use, c.rest);
    }
    uses().set(std::move(table));

    // A link's third value is the flag that the target's own puzzle sets: hita leads to s6, whose
    // lock sets opendesign. Hotspots inside props or panels, such as hitobj1 and hitobj5 to
    // hitobj8, are declared in Props.cpp instead.
    scenes({
        {.label = "bg1", .overview = true},
        {.label = "s1", .parent = "bg1", .pickups = {"object1"}},
        {.label = "s2", .parent = "bg1"},
        {.label = "s4", .parent = "bg1", .clue = "ph4"},
        {.label = "s5", .parent = "bg1", .links = {{"hita", "s6", "opendesign"}, {"hita1", "s7", "openpaper"}}},
        {.label = "s6", .parent = "s5"},
        {.label = "s7", .parent = "s5"},
        {.label = "s8", .parent = "bg1", .links = {{"hita2", "s9", "openhouse"}}},
        {.label = "s9", .parent = "s8"},
        {.label = "s10", .parent = "bg1", .links = {{"hita3", "s20", "openfile"}}, .hotspots = {"hitobj2"}},
        {.label = "s11", .parent = "bg1", .pickups = {"object8"}},
        {.label = "s15", .parent = "bg1", .hotspots = {"hitobj3"}},
        {.label = "s16", .parent = "bg1", .hotspots = {"hitobj4"}},
        {.label = "s17", .parent = "bg1", .pickups = {"object14"}},
        {.label = "s20", .parent = "s10"},
        {.label = "s21", .parent = "bg1", .hotspots = {"hitobj9"}},
        {.label = "s22", .parent = "s21"},
        {.label = "s23", .parent = "bg1", .links = {{"hita4", "s25", "ph12"}}},
        {.label = "s25", .parent = "s23", .script = [this] { pad_.enter(); }},
        // Frames that no link reaches.
        {.label = "s3", .parent = "bg1"},
        {.label = "s43", .parent = "bg1"},
        {.label = "s13", .parent = "bg1"},
        {.label = "s14", .parent = "bg1"},
        {.label = "s18", .parent = "bg1"},
        {.label = "s19", .parent = "bg1"},
        {.label = "s24", .parent = "bg1"},
    });

    // Opened props come back on their resting frame, not on the frame the use sends them to:
    // keydraw is sent to 2, steps on to 6 and is restored on 6, past its steps.
    restores({
        {.path = "object1", .hiddenWhen = "n1"},
        {.path = "object8", .hiddenWhen = "n8"},
        {.path = "object14", .hiddenWhen = "n14"},
        {.path = "draw1", .frames = {{"opendesign", 2}}},  // the desk
        {.path = "draw2", .frames = {{"openpaper", 2}}},
        {.path = "keyhouse", .frames = {{"openhouse", 2}}},
        {.path = "keydraw", .frames = {{"use2", 6}}},  // the cabinet
        {.path = "cardcup", .frames = {{"openfile", 2}}},
        {.path = "photoframe", .frames = {{"use3", 6}}},
        // The coin box: the last coin in wins; the hall's copy shows the first coin only.
        {.path = "coinbox", .frames = coinRests, .scenes = {"bg1", "s8", "s16"}},
        {.path = "coinbox", .frames = {coinRests.front()}, .scenes = {"s23"}},
        {.path = "swipemachine", .frames = {{"use9", 4}}},
        {.path = "pinkpillow", .frames = {{"ph2", 2}}},
        // The door machine first: the end clip's frame ends the level.
        {.path = "machines", .frames = {{"ph12", 2}}},
        {.path = "escapeway", .frames = {{"ph12", 2}}},
    });
}

}  // namespace room8
