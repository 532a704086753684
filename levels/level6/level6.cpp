#include "levels/level6/level6.h"

#include "levels/Rows.h"
#include "puzzles/diallock/DialLock.h"

namespace room6 {

using framework::UsePair;

level6::level6() : Level(levels::row(6)) {
    for (int k = 1; k <= 12; ++k) exposeField("myvar" + std::to_string(k), &myvar_[size_t(k)]);

    // The use table, tried in this order.
    std::vector<UsePair> uses = {
        {.item = 3, .hotspot = 1, .flag = "use1", .effect = [this] { toFrame("puxx", 2); },
         .hideHotspot = true},
        {.item = 4, .hotspot = 2, .flag = "use2", .effect = [this] { toFrame("draw1", 2); },
         .hideHotspot = true, .showStop = true},
        {.item = 8, .hotspot = 3, .flag = "use3", .effect = [this] { toFrame("sec_bg", 2); },
         .hideHotspot = true, .showStop = true},
        {.item = 9, .hotspot = 4, .flag = "use4", .effect = [this] { toFrame("cupboard1", 2); },
         .hideHotspot = true, .showStop = true},
        {.item = 5, .hotspot = 5, .flag = "use5", .effect = [this] { toFrame("bulbconn", 2); },
         .hideHotspot = true, .showStop = true},
    };
    // The four buttons, one in each socket of "s22".
    for (int k = 1; k <= 4; ++k) {
        const std::string socket = "button" + std::to_string(k);
        uses.push_back({.item = 10, .hotspot = 5 + k, .flag = "use" + std::to_string(5 + k),
                        .effect = [this, socket] {
                            toFrame(socket, 2);
                            socketUsed();
                        },
                        .consume = false, .hideHotspot = true, .showStop = true, .counter = true});
    }
    uses.push_back({.item = 14, .hotspot = 10, .flag = "use10",
                    .effect = [this] { toFrame("locker", 2); }, .hideHotspot = true,
                    .showStop = true});
    setUsePairs(std::move(uses));

    // ---------------------------------------------------------------- the first area
    scene({"bg1"}, [this] {
        enterOverview();
        if (flag("n1")) show("object1", false);
        if (flag("n2")) show("object2", false);
        restorePuxx();
        restoreDraw1();
        restoreDraw2();
        if (flag("opendrag")) toFrame("pipepuz", 2);
        restoreDoor();
        if (flag("k11")) show("button11", false);
        restoreTo("swapboard", {{"openswap", 2}});
        restoreTo("pipeboard", {{"opendrag", 2}});
        restoreExit("escapeway.locker", "escapeway.exxit");
        if (flag("ph15")) toFrame("escapeway", 2);
    });
    scene({.label = "s2", .parent = "bg1"}, [this] {
        wirePickup("object2");
        restoreDraw2();
        restoreDraw1();
    });
    scene({.label = "s3", .parent = "bg1"}, [this] { wirePickup("object1"); });
    scene({.label = "s4", .parent = "bg1"});
    scene({.label = "s5", .parent = "bg1"}, [this] {
        wireSceneLink("hita", "s6");
        restorePuxx();
        restoreTo("board", {{"openswap", 2}});
    });
    scene({.label = "s6", .parent = "s5"}, [this] {
        wireHotspot("hitobj1");
        restorePuxx();
    });
    scene({.label = "s43", .parent = "s6"});
    scene({.label = "s7", .parent = "bg1"}, [this] {
        wireHotspot("hitobj2");
        restoreDraw1();
        restoreDraw2();
    });
    scene({.label = "s8", .parent = "bg1"}, [this] {
        wireSceneLink("hita1", "s9");
        if (flag("openlight")) show("hita1", false);
        restoreDraw2();
        restoreDraw1();
    });
    scene({.label = "s9", .parent = "s8"});
    scene({.label = "s10", .parent = "s9"});
    scene({.label = "s11", .parent = "bg1"}, [this] {
        wireSceneLink("hita2", "s13");
        if (flag("opendrag")) {
            show("hita2", false);
            toFrame("pipepuz", 2);
            toFrame("board", 2);
        }
    });
    scene({.label = "s13", .parent = "bg1"});

    // ---------------------------------------------------------------- the back wall, the way out
    scene({.label = "s14", .parent = "bg1"}, [this] {
        wireSceneLink("hita3", "s30");
        wireSceneLink("hita8", "s29");
        if (flag("use3")) show("hita3", false);
        restoreDoor();
        restoreExit("escapeway.locker", "escapeway.exxit");
        if (flag("ph15")) {
            show("hita8", false);
            toFrame("escapeway", 2);  // the end clip
        }
    });
    scene({.label = "s29", .parent = "s14"}, [this] {
        wireHotspot("hitobj10");
        restoreExit("locker", "exxit");
        if (flag("openfinal")) showOpenCode();
    });
    scene({.label = "s30", .parent = "s14"}, [this] {
        wireHotspot("hitobj3");
        restoreDoor();
    });

    // ---------------------------------------------------------------- the second area
    scene({.label = "s1", .parent = "s14"}, [this] {
        wireLinks(1);
        restoreTo("bagg", {{"ph5", 3}});
        restoreTo("cupboard1", {{"use4", 6}});
        restoreTo("cupboard2", {{"openmaple", 2}});
        restoreTo("books", {{"ph6", 2}});
        restoreTo("bulbconn", {{"use5", 4}});
        restoreTube();
        restoreTo("starr", {{"openstar", 2}});
    });
    scene({.label = "s15", .parent = "s1"}, [this] { restoreTo("bagg", {{"ph5", 3}}); });
    scene({.label = "s16", .parent = "bg1"});
    scene({.label = "s17", .parent = "s1"}, [this] {
        wireHotspot("hitobj4");
        restoreTo("cupboard1", {{"use4", 6}});
        wireSceneLink("hita7", "s26");
        if (flag("openmaple")) show("hita7", false);
        restoreTo("cupboard2", {{"openmaple", 2}});
    });
    scene({.label = "s18", .parent = "bg1"}, [this] { wireCounterPiece("button11"); });
    scene({.label = "s19", .parent = "s1"}, [this] { restoreTo("books", {{"ph6", 2}}); });
    scene({.label = "s20", .parent = "s1"}, [this] {
        wireHotspot("hitobj5");
        restoreTo("bulbconn", {{"use5", 4}});
    });
    scene({.label = "s21", .parent = "s1"}, [this] {
        wireSceneLink("hita6", "s22");
        restoreTube();
        if (allFlags({"use6", "use7", "use8", "use9"})) show("hita6", false);
    });
    scene({.label = "s22", .parent = "s21"}, [this] {
        for (int k = 1; k <= 4; ++k) {
            const std::string hotspot = "hitobj" + std::to_string(5 + k);
            wireHotspot(hotspot);
            if (flag("use", 5 + k)) {
                show(hotspot, false);
                toFrame("button" + std::to_string(k), 4);
            }
        }
    });
    scene({.label = "s23", .parent = "s1"}, [this] {
        wireSceneLink("hitb", "s24");
        if (flag("openstar")) show("hitb", false);
        restoreTo("starr", {{"openstar", 2}});
    });
    scene({.label = "s24", .parent = "s23"});
    scene({.label = "s25", .parent = "s1", .clue = "ph9"});
    scene({.label = "s26", .parent = "s17"});
    scene({.label = "s27", .parent = "bg1"});
    scene({.label = "s28", .parent = "bg1"});
    scene({.label = "s31", .parent = "s20"});
}

void level6::restoreTo(const std::string& path, const std::vector<std::pair<std::string, int>>& rules) {
    int frame = 0;
    for (const auto& [f, target] : rules)
        if (flag(f)) frame = target;
    if (frame > 0) toFrame(path, frame);
}

void level6::restorePuxx() { restoreTo("puxx", {{"use1", 2}, {"openswap", 3}, {"opendraw", 4}}); }

void level6::restoreDraw1() { restoreTo("draw1", {{"use2", 3}, {"ph2", 4}, {"n6", 5}}); }

void level6::restoreDraw2() { restoreTo("draw2", {{"openlight", 2}}); }

void level6::restoreDoor() { restoreTo("sec_bg", {{"use3", 6}}); }

void level6::restoreExit(const std::string& locker, const std::string& exxit) {
    restoreTo(locker, {{"use10", 4}});
    restoreTo(exxit, {{"openfinal", 2}});
}

void level6::showOpenCode() {
    auto* lock = dynamic_cast<puzzles::DialLock*>(find("code"));
    if (!lock) return;
    const std::vector<puzzles::Answer>& code = lock->lockParams().answers;
    for (size_t k = 0; k < code.size(); ++k)
        toFrame("code.s" + std::to_string(k + 1), code[k].frames.front());
    lock->mouseChildren = false;
}

void level6::restoreTube() {
    for (int k = 1; k <= 4; ++k)
        if (flag("use", 5 + k)) toFrame("tubeclue.button" + std::to_string(k), 3);
    if (allFlags({"use6", "use7", "use8", "use9"})) toFrame("tubeclue", 2);
}

void level6::socketUsed() {
    after(800, [this] {
        goScene("s21");
        if (allFlags({"use6", "use7", "use8", "use9"})) interAd();
    });
}

}  // namespace room6
