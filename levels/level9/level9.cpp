#include "levels/level9/level9.h"
#include "levels/Rows.h"

namespace room9 {

using framework::UsePair;

level9::level9() : Level(levels::row(9)) {
    // The use table: item, hotspot, flag, stop_mc, the prop that moves.
    auto row = [](int item, int k, const char* flag, bool stop, std::string prop, int frame, bool hide = true) {
        return UsePair{.item = item, .hotspot = k, .flag = flag, .moves = {{prop, frame}}, .hideHotspot = hide,
                       .showStop = stop};
    };
    uses().set({
        row(2, 1, "use1", true, "draw3", 2),
        row(3, 2, "use2", true, "panel2_mc.chainbox", 2),
        row(5, 3, "use3", true, "sec_bg", 2),
        row(7, 4, "use4", true, "glass", 2),
        row(9, 5, "use5", false, "swappuz", 2),
        row(11, 6, "use6", true, "drawopen", 2),
        row(14, 7, "use7", true, "cutboxx", 2),
        row(15, 8, "use8", false, "panel9_mc.ropeset", 2),
        row(17, 9, "use9", true, "escapeway", 2),
        row(18, 10, "use10", true, "escapeway", 10, false),  // the end clip keeps its ring
    });

    scenes({
        {.label = "bg1", .overview = true},
        {.label = "s1", .parent = "s13", .linkSet = 1},
        {.label = "s2", .parent = "bg1", .clue = "ph1"},
        {.label = "s3", .parent = "bg1",
         .links = {{"hita", "s4", "openshape"}, {"hita1", "s5", "opennumber"}, {"hita2", "s9", "use1"}}},
        {.label = "s4", .parent = "s3"},
        {.label = "s5", .parent = "s3"},
        {.label = "s6", .parent = "s5"},  // nothing leads to this frame and the next
        {.label = "s43", .parent = "s6"},
        {.label = "s7", .parent = "bg1", .clue = "ph2"},
        {.label = "s8", .parent = "bg1"},  // nothing leads here
        {.label = "s9", .parent = "s3", .hotspots = {"hitobj1"}},
        // the clock's view also shows the screwed panel beside it, and the glass's the wardrobe
        {.label = "s10", .parent = "bg1", .links = {{"hita3", "s11", "openarrow"}, {"hita10", "s14", "use3"}}},
        {.label = "s11", .parent = "s10"},
        {.label = "s13", .parent = "bg1", .links = {{"hita4", "s14", "use3"}}},
        {.label = "s14", .parent = "s13", .hotspots = {"hitobj3"}},
        {.label = "s15", .parent = "bg1"},  // nothing leads here
        {.label = "s16", .parent = "bg1", .clue = "ph4"},
        {.label = "s17", .parent = "s1",
         .links = {{"hita5", "s18", "openglass"}, {"hita6", "s19", "openlipstic"}, {"hita9", "s34", "opensymbol"}}},
        {.label = "s18", .parent = "s17"},
        {.label = "s19", .parent = "s17"},
        {.label = "s20", .parent = "s10"},  // nothing leads here
        {.label = "s21", .parent = "s1", .links = {{"hita11", "s30"}}, .hotspots = {"hitobj4"}},
        {.label = "s22", .parent = "s21"},
        {.label = "s23", .parent = "bg1"},  // nothing leads to this frame and the next
        {.label = "s24", .parent = "bg1"},
        {.label = "s25", .parent = "s1"},
        {.label = "s26", .parent = "s25"},
        {.label = "s27", .parent = "bg1", .links = {{"hita7", "s28", "openswap"}}},
        {.label = "s28", .parent = "s27", .hotspots = {"hitobj5"}},
        {.label = "s29", .parent = "s1", .pickups = {"object10"}},
        {.label = "s30", .parent = "s1", .links = {{"hita8", "s31", "opennum"}}},
        {.label = "s31", .parent = "s30"},
        {.label = "s32", .parent = "s23"},  // nothing leads here
        {.label = "s33", .parent = "s1", .hotspots = {"hitobj6"}},
        {.label = "s34", .parent = "s17"},
        {.label = "s35", .parent = "s1", .hotspots = {"hitobj7"}},
        {.label = "s36", .parent = "s35"},
        {.label = "s37", .parent = "bg1", .pickups = {"object14"}},
        {.label = "s38", .parent = "bg1", .links = {{"hitb1", "s39", "use9"}}},
        {.label = "s39", .parent = "s38", .hotspots = {"hitobj9"}},
    });

    restores({
        {.path = "object14", .hiddenWhen = "n14"},  // on the overview a picture of the shelf's knife
        {.path = "object10", .hiddenWhen = "n10"},
        {.path = "sec_bg", .frames = {{"use3", 14}}},  // the panel
        // the desk: its view shows the third drawer open further than its own scene
        {.path = "draw1", .frames = {{"openshape", 2}}},
        {.path = "draw2", .frames = {{"opennumber", 2}}},
        {.path = "draw3", .frames = {{"use1", 3}}, .scenes = {"bg1", "s3", "s13"}},
        {.path = "draw3", .frames = {{"use1", 2}}, .scenes = {"s9"}},
        {.path = "arrowpuz", .frames = {{"openarrow", 6}}},  // the clock
        {.path = "swappuz", .frames = {{"use5", 2}, {"openswap", 3}}},  // the board
        {.path = "lamps", .frames = {{"ph8", 2}}},
        {.path = "glass", .frames = {{"use4", 5}}},
        {.path = "cutboxx", .frames = {{"use7", 24}, {"opennums", 25}}},  // the box
        {.path = "drawopen", .frames = {{"use6", 6}}},
        {.path = "alamary.alamary1", .frames = {{"opennum", 2}}},  // the wardrobe
        // the end clip: its ring stage only where the ring is used
        {.path = "escapeway", .frames = {{"use9", 7}, {"use10", 12}}, .scenes = {"bg1", "s38"}},
        {.path = "escapeway", .frames = {{"use9", 7}}, .scenes = {"s39"}},
        // the lamp above each lock that waits for its clue: lit once the clue was read
        {.path = "cluelamp", .frames = {{"ph1", 2}}, .scenes = {"s4"}},
        {.path = "cluelamp", .frames = {{"ph2", 2}}, .scenes = {"s5"}},
        {.path = "cluelamp", .frames = {{"ph12", 2}}, .scenes = {"s11"}},
        {.path = "cluelamp", .frames = {{"ph4", 2}}, .scenes = {"s18"}},
        {.path = "cluelamp", .frames = {{"use4", 2}}, .scenes = {"s19"}},
        {.path = "cluelamp", .frames = {{"ph9", 2}}, .scenes = {"s31"}},
        {.path = "cluelamp", .frames = {{"ph10", 2}}, .scenes = {"s34"}},
        {.path = "cluelamp", .frames = {{"ph11", 2}}, .scenes = {"s36"}},
    });
}

}  // namespace room9
