/*
 * Builds the room of level 7: the constructor hands the base class a list of item uses and, for
 * the scenes, entry code that runs later. Flags carry the progress. A use or a solved lock sets a
 * flag, and the scene code reads it on entry to put props on the frame they had reached and to
 * hide links and hotspots that are done with. The restore methods hold the rules that several
 * scenes share. The photos and the toys also run a delayed check, which changes the scene once the
 * last piece is in.
 */
#include "levels/level7/level7.h"

#include <string>
#include <vector>

#include "levels/Rows.h"

namespace room7 {

using framework::UsePair;

namespace {

// The flags of the photo uses below; the check and the restores test them as one set, so the two
// lists must agree.
const std::vector<std::string> kPhotoFlags = {"use1", "use2", "use3", "use4", "use5"};
const std::vector<std::string> kToyFlags = {"use8", "use9"};

std::string num(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

level7::level7() : Level(levels::row(7)) {
    // The uses, tried in this order. Photo k goes into gap k: items 4, 2, 5, 1, 3.
    std::vector<UsePair> uses;
    // Slot 0 is a filler so that k can number gap, flag and photo alike: k = 3 takes item 5 to
    // hotspot 3 under use3 and moves photo3 to frame 2.
    const int photoItem[] = {0, 4, 2, 5, 1, 3};
    for (int k = 1; k <= 5; ++k)
        uses.push_back({.item = photoItem[k], .hotspot = k, .flag = num("use", k),
                        .effect = [this, k] {
                            toFrame(num("photoframe.photo", k), 2);
                            // Each of the five placements starts the check, because no photo is
                            // fixed as the last one; the early calls return without effect.
                            after(300, [this] { photoCheck(); });
                        },
                        .hideHotspot = true});
    uses.push_back({.item = 7, .hotspot = 6, .flag = "use6", .effect = [this] { toFrame("draw1", 2); },
                    .hideHotspot = true, .showStop = true});
    uses.push_back({.item = 14, .hotspot = 7, .flag = "use7", .effect = [this] { toFrame("pillow", 2); },
                    .hideHotspot = true, .showStop = true});
    uses.push_back({.item = 15, .hotspot = 8, .flag = "use8",
                    .effect = [this] {
                        toFrame("toy1", 2);
                        after(300, [this] { toyCheck(); });
                    },
                    .hideHotspot = true});
    uses.push_back({.item = 16, .hotspot = 9, .flag = "use9",
                    .effect = [this] {
                        toFrame("toy2", 2);
                        after(300, [this] { toyCheck(); });
                    },
                    .hideHotspot = true});
    // The item only brings blackbox to frame 3, where the disc lock sits; solving that lock sets
    // openwheel and moves the clip on to frame 4.
    uses.push_back({.item = 9, .hotspot = 10, .flag = "use10",
                    .effect = [this] { toFrame("panel3_mc.blackbox", 3); }});
    uses.push_back({.item = 13, .hotspot = 11, .flag = "use11", .effect = [this] { toFrame("escapeway", 2); },
                    .hideHotspot = true, .interAd = true});
    setUsePairs(std::move(uses));

    scene({"bg1"}, [this] {
        enterOverview();
        for (int k = 1; k <= 5; ++k)
            if (flag("n", k)) show(num("object", k), false);
        restorePhotoframe();
        restoreDraw1();
        restoreDraws1(2);
        restoreSoffa();
        restorePhonedraw(2);
        restoreMancupboard();
        restorePillow();
        restoreToycups();
        // Comes after the other restores, because with ph12 set it puts escapeway on frame 4,
        // which ends the level.
        restoreDoor(true);
    });
    for (int k = 1; k <= 5; ++k)
        scene({.label = num("s", k), .parent = "bg1"}, [this, k] { wirePickup(num("object", k)); });
    // photoCheck sends the player here after the last photo; this entry then finds all five flags
    // set, moves photoframe to frame 2 and hides the link to the gaps on "s43".
    scene({.label = "s6", .parent = "bg1"}, [this] {
        wireSceneLink("hita", "s43");
        restorePhotoframe();
        if (allFlags(kPhotoFlags)) show("hita", false);
    });
    scene({.label = "s43", .parent = "s6"}, [this] {
        for (int k = 1; k <= 5; ++k) {
            wireHotspot(num("hitobj", k));
            if (flag("use", k)) show(num("hitobj", k), false);
        }
        restorePhotos();
    });
    // Frames nothing leads to: they only record a parent.
    for (const char* l : {"s7", "s8", "s9", "s14", "s15", "s19", "s20"}) scene({.label = l, .parent = "bg1"});
    scene({.label = "s10", .parent = "bg1"}, [this] {
        wireHotspot("hitobj6");
        restoreDraw1();
        restoreDraws1(2);
        restorePhonedraw(2);
        restoreMancupboard();
    });
    // The pattern of the lock scenes: the link leads to the lock on "s13", whose success sets
    // opendesign and returns here, so the new entry hides the link and moves soffa to frame 2.
    scene({.label = "s11", .parent = "bg1"}, [this] {
        wireSceneLink("hita1", "s13");
        if (flag("opendesign")) show("hita1", false);
        restoreSoffa();
    });
    scene({.label = "s13", .parent = "s11"});
    scene({.label = "s16", .parent = "bg1", .clue = "ph7"});
    scene({.label = "s17", .parent = "bg1"}, [this] {
        wireSceneLink("hita3", "s18");
        restorePhonedraw(2);
        restoreMancupboard();
        restoreDraw1();
        if (flag("opencolor")) show("hita3", false);
        // This view, the one the colour lock returns to, uses frame 3; the other scenes that show
        // draws1 pass 2.
        restoreDraws1(3);
    });
    scene({.label = "s18", .parent = "s17"});
    scene({.label = "s21", .parent = "bg1"}, [this] {
        wireSceneLink("hita2", "s22");
        restoreMancupboard();
        if (flag("opendiary")) show("hita2", false);
        restorePhonedraw(3);
    });
    scene({.label = "s22", .parent = "s21"});
    scene({.label = "s23", .parent = "bg1", .clue = "ph8"});
    scene({.label = "s24", .parent = "bg1"}, [this] {
        wireSceneLink("hita4", "s25");
        restorePhonedraw(2);
        restoreDraw1();
        restoreDraws1(2);
        if (flag("opennumber")) show("hita4", false);
        restoreMancupboard();
    });
    scene({.label = "s25", .parent = "s24"});
    scene({.label = "s26", .parent = "bg1"}, [this] {
        wireHotspot("hitobj7");
        restorePillow();
    });
    scene({.label = "s27", .parent = "bg1"}, [this] {
        wireSceneLink("hita5", "s28");
        if (allFlags(kToyFlags)) show("hita5", false);
        restoreToycups();
    });
    scene({.label = "s28", .parent = "s27"}, [this] {
        for (int k = 1; k <= 2; ++k) {
            // The toys use hotspots 8 and 9, so k = 2 gives hitobj9, flag use9 and prop toy2.
            const std::string spot = num("hitobj", 7 + k);
            wireHotspot(spot);
            if (flag("use", 7 + k)) {
                show(spot, false);
                toFrame(num("toy", k), 2);
            }
        }
    });
    scene({.label = "s29", .parent = "bg1"}, [this] {
        wireSceneLink("hita7", "s30");
        if (flag("ph12")) show("hita7", false);
        restoreDoor(true);  // frame 4 ends the level
    });
    scene({.label = "s30", .parent = "s29"}, [this] {
        wireHotspot("hitobj11");
        // False keeps escapeway off frame 4 in this view even when ph12 is set.
        restoreDoor(false);
    });
    scene({.label = "s31", .parent = "s30"});
}

void level7::photoCheck() {
    if (!allFlags(kPhotoFlags)) return;
    goScene("s6");
    interAd();
}

void level7::toyCheck() {
    if (allFlags(kToyFlags)) goScene("s27");
}

void level7::restorePhotos() {
    for (int k = 1; k <= 5; ++k)
        if (flag("use", k)) toFrame(num("photoframe.photo", k), 2);
}

void level7::restorePhotoframe() {
    restorePhotos();
    if (allFlags(kPhotoFlags)) toFrame("photoframe", 2);
}

// The use starts draw1 on frame 2, but a return goes straight to frame 6, so the frames between
// are not played again.
void level7::restoreDraw1() {
    if (flag("use6")) toFrame("draw1", 6);
}

void level7::restoreDraws1(int openFrame) {
    if (flag("opencolor")) toFrame("draws1", openFrame);
}

void level7::restoreSoffa() {
    if (flag("opendesign")) toFrame("soffa", 2);
}

void level7::restorePhonedraw(int openFrame) {
    if (flag("opendiary")) toFrame("phonedraw", openFrame);
}

void level7::restoreMancupboard() {
    if (flag("opennumber")) toFrame("mancupboard", 2);
}

void level7::restorePillow() {
    if (flag("use7")) toFrame("pillow", 4);
}

void level7::restoreToycups() {
    if (flag("use8")) toFrame("toycups.toy1", 2);
    if (flag("use9")) toFrame("toycups.toy2", 2);
    if (allFlags(kToyFlags)) toFrame("toycups", 2);
}

// The rules run from early to late progress and a later one overrides the frame before it: with
// use11 and openphone both set, the clip ends on 3, not 2.
void level7::restoreDoor(bool endFrame) {
    if (flag("use11")) toFrame("escapeway", 2);
    if (flag("openphone")) toFrame("escapeway", 3);
    if (endFrame && flag("ph12")) toFrame("escapeway", 4);
}

}  // namespace room7
