#include "levels/level8/level8.h"

#include "levels/Rows.h"

namespace room8 {

using framework::UsePair;

namespace {

// The coin box's stages: the coin into hitobj<K> sends it to `start`; it rests on `rest`.
struct CoinStage {
    int hotspot;
    int start;
    int rest;
};
constexpr CoinStage kCoinStages[] = {{4, 2, 4}, {5, 5, 7}, {6, 8, 10}, {7, 11, 13}, {8, 14, 16}};

}  // namespace

level8::level8()
    : Level(levels::row(8)),
      pad_(this, {.digitPrefix = "g", .clear = "clr", .display = "swp_txt2", .maxDigits = 7,
                  .code = "55611", .gates = {"use9"}, .counting = puzzles::KeypadCount::Accepted,
                  .compare = puzzles::KeypadCompare::Kept, .replaceAtFirst = true,
                  .countField = "cnlt", .keptField = "sty1", .lastField = "sty",
                  .success = {.delayMs = 0, .openFlag = "ph12", .scene = "s23",
                              .interAd = puzzles::Ad::None}}) {
    // The uses, in this order.
    std::vector<UsePair> uses = {
        {.item = 2, .hotspot = 1, .flag = "use1",
         .effect = [this] { toFrame("panel2_mc.paper", 2); }, .hideHotspot = true},
        {.item = 6, .hotspot = 2, .flag = "use2", .effect = [this] { toFrame("keydraw", 2); },
         .hideHotspot = true, .showStop = true},
        {.item = 9, .hotspot = 3, .flag = "use3", .effect = [this] { toFrame("photoframe", 2); },
         .hideHotspot = true, .showStop = true},
        {.item = 13, .hotspot = 9, .flag = "use9",
         .effect = [this] { toFrame("swipemachine", 2); }, .hideHotspot = true, .showStop = true},
    };
    // The five coins, one slot after the other; only hitobj4 stands in the scene and is hidden.
    for (const CoinStage& c : kCoinStages)
        uses.push_back({.item = 10, .hotspot = c.hotspot, .flag = "use" + std::to_string(c.hotspot),
                        .effect = [this, f = c.start] { toFrame("coinbox", f); }, .consume = false,
                        .hideHotspot = c.hotspot == 4, .showStop = true, .counter = true});
    setUsePairs(std::move(uses));

    scene({"bg1"}, [this] {
        enterOverview();
        for (const char* n : {"1", "8", "14"})
            if (flag(std::string("n") + n)) show(std::string("object") + n, false);
        restoreDesk();
        if (flag("openhouse")) toFrame("keyhouse", 2);
        restoreCabinet();
        if (flag("use3")) toFrame("photoframe", 6);
        restoreCoinbox(true);
        if (flag("use9")) toFrame("swipemachine", 4);
        if (flag("ph2")) toFrame("pinkpillow", 2);
        if (flag("ph12")) {
            toFrame("escapeway", 2);
            toFrame("machines", 2);
        }
    });
    scene({.label = "s1", .parent = "bg1"}, [this] { wirePickup("object1"); });
    scene({.label = "s2", .parent = "bg1"}, [this] {
        if (flag("ph2")) toFrame("pinkpillow", 2);
    });
    scene({.label = "s4", .parent = "bg1", .clue = "ph4"});
    scene({.label = "s5", .parent = "bg1"}, [this] {
        wireSceneLink("hita", "s6");
        wireSceneLink("hita1", "s7");
        if (flag("opendesign")) show("hita", false);
        if (flag("openpaper")) show("hita1", false);
        if (flag("n1")) show("object1", false);
        restoreDesk();
    });
    scene({.label = "s6", .parent = "s5"});
    scene({.label = "s7", .parent = "s5"});
    scene({.label = "s8", .parent = "bg1"}, [this] {
        wireSceneLink("hita2", "s9");
        // The coin box and the cabinet stand beside the dollhouse in this view too.
        restoreCabinet();
        restoreCoinbox(true);
        if (flag("openhouse")) {
            show("hita2", false);
            toFrame("keyhouse", 2);
        }
    });
    scene({.label = "s9", .parent = "s8"});
    scene({.label = "s10", .parent = "bg1"}, [this] {
        wireHotspot("hitobj2");
        wireSceneLink("hita3", "s20");
        if (flag("openfile")) show("hita3", false);
        restoreCabinet();
    });
    scene({.label = "s11", .parent = "bg1"}, [this] { wirePickup("object8"); });
    scene({.label = "s15", .parent = "bg1"}, [this] {
        wireHotspot("hitobj3");
        if (flag("use3")) toFrame("photoframe", 6);
    });
    scene({.label = "s16", .parent = "bg1"}, [this] {
        wireHotspot("hitobj4");
        restoreCoinbox(true);
    });
    scene({.label = "s17", .parent = "bg1"}, [this] { wirePickup("object14"); });
    scene({.label = "s20", .parent = "s10"});
    scene({.label = "s21", .parent = "bg1"}, [this] {
        wireHotspot("hitobj9");
        if (flag("use9")) toFrame("swipemachine", 4);
    });
    scene({.label = "s22", .parent = "s21"});
    scene({.label = "s23", .parent = "bg1"}, [this] {
        wireSceneLink("hita4", "s25");
        if (flag("ph2")) toFrame("pinkpillow", 2);
        restoreCabinet();
        restoreCoinbox(false);
        if (flag("openhouse")) toFrame("keyhouse", 2);
        if (flag("n14")) show("object14", false);
        // The card reader hangs above the keypad in this view too.
        if (flag("use9")) toFrame("swipemachine", 4);
        if (flag("ph12")) {
            show("hita4", false);
            // The door machine first: the end clip's frame ends the level.
            toFrame("machines", 2);
            toFrame("escapeway", 2);
        }
    });
    scene({.label = "s25", .parent = "s23"}, [this] { pad_.enter(); });
    // Frames that no link reaches.
    for (const char* idle : {"s3", "s43", "s13", "s14", "s18", "s19", "s24"}) scene({.label = idle, .parent = "bg1"});
}

void level8::restoreDesk() {
    if (flag("opendesign")) toFrame("draw1", 2);
    if (flag("openpaper")) toFrame("draw2", 2);
}

void level8::restoreCabinet() {
    if (flag("use2")) toFrame("keydraw", 6);
    if (flag("openfile")) toFrame("cardcup", 2);
}

// Every stage (the overview and "s16": the last coin in wins) or the first only ("s23").
void level8::restoreCoinbox(bool everyStage) {
    for (const CoinStage& c : kCoinStages) {
        if (flag("use", c.hotspot)) toFrame("coinbox", c.rest);
        if (!everyStage) return;
    }
}

}  // namespace room8
