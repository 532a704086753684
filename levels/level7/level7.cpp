/*
 * Builds level 7 from tables of uses, scenes and restores, generating the numbered rows in loops
 * and writing the rest out. Flags join the tables to the puzzles and props: a use or a solved lock
 * sets one, and links and restores name it. The photos and toys go in one at a time and in any
 * order, so a short check runs after each placement and acts only when the set is complete.
 */
#include "levels/level7/level7.h"

#include <string>
#include <vector>

#include "levels/Rows.h"

namespace room7 {

using framework::UsePair;

namespace {

// All five photos in the frame; both toys in their cups.
constexpr const char* kAllPhotos = "use1+use2+use3+use4+use5";
// The plus means that both flags must be held. The link on "s27", the restore of toycups and
// toyCheck share this one condition.
constexpr const char* kBothToys = "use8+use9";

// std::to_string makes this a string join; a bare int added to a char pointer would move the
// pointer instead.
std::string num(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

level7::level7() : Level(levels::row(7)) {
    // The uses, tried in this order. Photo k goes into gap k: items 4, 2, 5, 1, 3.
    std::vector<UsePair> table;
    // Slot 0 is a filler so that the index is the gap number: gap 3 takes item 5, sets "use3" and
    // moves "photoframe.photo3".
    const int photoItem[] = {0, 4, 2, 5, 1, 3};
    for (int k = 1; k <= 5; ++k)
        table.push_back({.item = photoItem[k], .hotspot = k, .flag = num("use", k),
                        .moves = {{num("photoframe.photo", k), 2}},
                        .effect = [this] { after(300, [this] { photoCheck(); }); }, .hideHotspot = true});
    // On "s10" the prop steps itself from frame 2 to 6, four steps of 300 ms, and only frame 6
    // offers items 8 and 9. The restore below goes straight to 6.
    table.push_back({.item = 7, .hotspot = 6, .flag = "use6", .moves = {{"draw1", 2}}, .hideHotspot = true,
                    .showStop = true});
    table.push_back({.item = 14, .hotspot = 7, .flag = "use7", .moves = {{"pillow", 2}}, .hideHotspot = true,
                    .showStop = true});
    // k = 1 gives item 15, hotspot 8, "use8" and toy1; k = 2 gives item 16, hotspot 9, "use9" and
    // toy2.
    for (int k = 1; k <= 2; ++k)
        table.push_back({.item = 14 + k, .hotspot = 7 + k, .flag = num("use", 7 + k), .moves = {{num("toy", k), 2}},
                        .effect = [this] { after(300, [this] { toyCheck(); }); }, .hideHotspot = true});
    // This hotspot is in no scene row: it sits on frame 2 of the black box in panel 3. Frame 3
    // holds the disc lock.
    table.push_back({.item = 9, .hotspot = 10, .flag = "use10", .moves = {{"panel3_mc.blackbox", 3}}});
    // Starts the way out: frame 2 leads to the phone lock on "s31", "openphone" brings frame 3
    // with the call, and "ph12" brings frame 4 on "s29", which ends the level.
    table.push_back({.item = 13, .hotspot = 11, .flag = "use11", .moves = {{"escapeway", 2}}, .hideHotspot = true,
                    .interAd = true});
    uses().set(std::move(table));

    std::vector<framework::SceneRow> rows = {
        {.label = "bg1", .overview = true},
        {.label = "s6", .parent = "bg1", .links = {{"hita", "s43", kAllPhotos}}},
        {.label = "s43", .parent = "s6", .hotspots = {"hitobj1", "hitobj2", "hitobj3", "hitobj4", "hitobj5"}},
        {.label = "s10", .parent = "bg1", .hotspots = {"hitobj6"}},
        {.label = "s11", .parent = "bg1", .links = {{"hita1", "s13", "opendesign"}}},
        {.label = "s13", .parent = "s11"},
        {.label = "s16", .parent = "bg1", .clue = "ph7"},
        {.label = "s17", .parent = "bg1", .links = {{"hita3", "s18", "opencolor"}}},
        {.label = "s18", .parent = "s17"},
        {.label = "s21", .parent = "bg1", .links = {{"hita2", "s22", "opendiary"}}},
        {.label = "s22", .parent = "s21"},
        {.label = "s23", .parent = "bg1", .clue = "ph8"},
        {.label = "s24", .parent = "bg1", .links = {{"hita4", "s25", "opennumber"}}},
        {.label = "s25", .parent = "s24"},
        {.label = "s26", .parent = "bg1", .hotspots = {"hitobj7"}},
        {.label = "s27", .parent = "bg1", .links = {{"hita5", "s28", kBothToys}}},
        {.label = "s28", .parent = "s27", .hotspots = {"hitobj8", "hitobj9"}},
        {.label = "s29", .parent = "bg1", .links = {{"hita7", "s30", "ph12"}}},
        {.label = "s30", .parent = "s29", .hotspots = {"hitobj11"}},
        {.label = "s31", .parent = "s30"},
    };
    for (int k = 1; k <= 5; ++k) rows.push_back({.label = num("s", k), .parent = "bg1", .pickups = {num("object", k)}});
    // Frames nothing leads to: they only record a parent.
    for (const char* l : {"s7", "s8", "s9", "s14", "s15", "s19", "s20"}) rows.push_back({.label = l, .parent = "bg1"});
    // Twenty rows written out, five photo scenes and seven unlinked frames make the 32 of the
    // layout.
    scenes(std::move(rows));

    std::vector<framework::Restore> props;
    for (int k = 1; k <= 5; ++k) props.push_back({.path = num("object", k), .hiddenWhen = num("n", k)});
    for (int k = 1; k <= 5; ++k) props.push_back({.path = num("photoframe.photo", k), .frames = {{num("use", k), 2}}});
    // Rows that share a path are kept apart by their scenes: draws1 stands at frame 3 on "s17" but
    // at 2 elsewhere. Each cluelamp flag repeats the gate of the lock on its scene, so the two
    // must change together.
    std::vector<framework::Restore> more = {
        {.path = "photoframe", .frames = {{kAllPhotos, 2}}, .scenes = {"bg1", "s6"}},
        {.path = "draw1", .frames = {{"use6", 6}}},
        {.path = "draws1", .frames = {{"opencolor", 2}}, .scenes = {"bg1", "s10", "s24"}},
        {.path = "draws1", .frames = {{"opencolor", 3}}, .scenes = {"s17"}},
        {.path = "soffa", .frames = {{"opendesign", 2}}},
        {.path = "phonedraw", .frames = {{"opendiary", 2}}, .scenes = {"bg1", "s10", "s17", "s24"}},
        {.path = "phonedraw", .frames = {{"opendiary", 3}}, .scenes = {"s21"}},
        {.path = "mancupboard", .frames = {{"opennumber", 2}}},
        {.path = "pillow", .frames = {{"use7", 4}}},
        {.path = "toy1", .frames = {{"use8", 2}}},
        {.path = "toy2", .frames = {{"use9", 2}}},
        {.path = "toycups.toy1", .frames = {{"use8", 2}}},
        {.path = "toycups.toy2", .frames = {{"use9", 2}}},
        {.path = "toycups", .frames = {{kBothToys, 2}}},
        // the door: frame 4 ends the level (on "bg1" and "s29"; "s30" stops at 3)
        {.path = "escapeway", .frames = {{"use11", 2}, {"openphone", 3}, {"ph12", 4}}, .scenes = {"bg1", "s29"}},
        {.path = "escapeway", .frames = {{"use11", 2}, {"openphone", 3}}, .scenes = {"s30"}},
        // each scene lock's lamp: lit once the clue it waits for has been read
        {.path = "cluelamp", .frames = {{"ph2", 2}}, .scenes = {"s13"}},
        {.path = "cluelamp", .frames = {{"ph7", 2}}, .scenes = {"s18"}},
        {.path = "cluelamp", .frames = {{"ph5", 2}}, .scenes = {"s22"}},
        {.path = "cluelamp", .frames = {{"ph8", 2}}, .scenes = {"s25"}},
        {.path = "cluelamp", .frames = {{"phm", 2}}, .scenes = {"s31"}},
    };
    // Appending keeps the rows for the single photos ahead of the row that moves the whole
    // photoframe.
    props.insert(props.end(), more.begin(), more.end());
    restores(std::move(props));
}

// The first four placements end at the test and leave the player on the close-up; the fifth
// returns to "s6" before the advert.
void level7::photoCheck() {
    if (!holds(kAllPhotos)) return;
    goScene("s6");
    interAd();
}

void level7::toyCheck() {
    if (holds(kBothToys)) goScene("s27");
}

}  // namespace room7
