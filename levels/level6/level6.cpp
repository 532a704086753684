/*
 * Builds level 6 from tables: which item works on which hotspot, how the scenes hang together, and
 * which frame each prop shows for the flags held. The constructor fills these tables once and
 * hands them to the base Level. Play then runs through flags: uses and solved puzzles set them,
 * and the links and restores name them. Two steps need code of their own: the delayed return after
 * a button goes into a socket, and the display of the locker's code once its lock is open.
 */
#include "levels/level6/level6.h"

#include "levels/Rows.h"
#include "puzzles/diallock/DialLock.h"

namespace room6 {

using framework::UsePair;

namespace {
// A button in each of the four sockets.
constexpr const char* kAllSockets = "use6+use7+use8+use9";
}  // namespace

level6::level6() : Level(levels::row(6)) {
    // Slot 0 of myvar_ stays unused so that index and name agree: "myvar12" is myvar_[12], the
    // last of 13 elements. The call gets the element's address, not its value; a fixed-size member
    // array keeps that address steady for the level's lifetime.
    for (int k = 1; k <= 12; ++k) exposeField("myvar" + std::to_string(k), &myvar_[size_t(k)]);

    // The use table, tried in this order.
    std::vector<UsePair> table = {
        {.item = 3, .hotspot = 1, .flag = "use1", .moves = {{"puxx", 2}}, .hideHotspot = true},
        {.item = 4, .hotspot = 2, .flag = "use2", .moves = {{"draw1", 2}}, .hideHotspot = true, .showStop = true},
        {.item = 8, .hotspot = 3, .flag = "use3", .moves = {{"sec_bg", 2}}, .hideHotspot = true, .showStop = true},
        {.item = 9, .hotspot = 4, .flag = "use4", .moves = {{"cupboard1", 2}}, .hideHotspot = true,
         .showStop = true},
        {.item = 5, .hotspot = 5, .flag = "use5", .moves = {{"bulbconn", 2}}, .hideHotspot = true,
         .showStop = true},
    };
    // The four buttons, one in each socket of "s22".
    for (int k = 1; k <= 4; ++k)
        table.push_back({.item = 10, .hotspot = 5 + k, .flag = "use" + std::to_string(5 + k),
                        .moves = {{"button" + std::to_string(k), 2}}, .effect = [this] { socketUsed(); },
                        .consume = false, .hideHotspot = true, .showStop = true, .counter = true});
    // Designated initializers must follow the order in which UsePair declares its fields, so a new
    // field goes in its declared place, not simply at the end.
    table.push_back({.item = 14, .hotspot = 10, .flag = "use10", .moves = {{"locker", 2}}, .hideHotspot = true,
                    .showStop = true});
    // The table now has ten pairs: five fixed ones, four sockets (k = 3 gives hotspot 8, flag
    // "use8" and clip "button3") and the locker. The move gives up the local vector, so a new pair
    // must be pushed before this line.
    uses().set(std::move(table));

    // The third value of a link names a flag earned beyond it, not one needed to enter:
    // "openlight", on the link to "s9", is set by the lock played on "s9" itself. linkSet = 1 on
    // "s1" selects the second link group of the level's row, "hitj", as the groups count from 0.
    scenes({
        // ------------------------------------------------------------ the first area
        {.label = "bg1", .overview = true},
        {.label = "s2", .parent = "bg1", .pickups = {"object2"}},
        {.label = "s3", .parent = "bg1", .pickups = {"object1"}},
        {.label = "s4", .parent = "bg1"},
        {.label = "s5", .parent = "bg1", .links = {{"hita", "s6"}}},
        {.label = "s6", .parent = "s5", .hotspots = {"hitobj1"}},
        {.label = "s43", .parent = "s6"},
        {.label = "s7", .parent = "bg1", .hotspots = {"hitobj2"}},
        {.label = "s8", .parent = "bg1", .links = {{"hita1", "s9", "openlight"}}},
        {.label = "s9", .parent = "s8"},
        {.label = "s10", .parent = "s9"},
        {.label = "s11", .parent = "bg1", .links = {{"hita2", "s13", "opendrag"}}},
        {.label = "s13", .parent = "bg1"},
        // ------------------------------------------------------------ the back wall, the way out
        {.label = "s14", .parent = "bg1", .links = {{"hita3", "s30", "use3"}, {"hita8", "s29", "ph15"}}},
        {.label = "s29", .parent = "s14", .hotspots = {"hitobj10"},
         .script = [this] { if (flag("openfinal")) showOpenCode(); }},
        {.label = "s30", .parent = "s14", .hotspots = {"hitobj3"}},
        // ------------------------------------------------------------ the second area
        {.label = "s1", .parent = "s14", .linkSet = 1},
        {.label = "s15", .parent = "s1"},
        {.label = "s16", .parent = "bg1"},
        {.label = "s17", .parent = "s1", .links = {{"hita7", "s26", "openmaple"}}, .hotspots = {"hitobj4"}},
        {.label = "s18", .parent = "bg1", .counterPieces = {"button11"}},
        {.label = "s19", .parent = "s1"},
        {.label = "s20", .parent = "s1", .hotspots = {"hitobj5"}},
        {.label = "s21", .parent = "s1", .links = {{"hita6", "s22", kAllSockets}}},
        {.label = "s22", .parent = "s21", .hotspots = {"hitobj6", "hitobj7", "hitobj8", "hitobj9"}},
        {.label = "s23", .parent = "s1", .links = {{"hitb", "s24", "openstar"}}},
        {.label = "s24", .parent = "s23"},
        {.label = "s25", .parent = "s1", .clue = "ph9"},
        {.label = "s26", .parent = "s17"},
        {.label = "s27", .parent = "bg1"},
        {.label = "s28", .parent = "bg1"},
        {.label = "s31", .parent = "s20"},
    });

    // A restored frame need not be the one a use moves to: using item 9 sends cupboard1 to frame
    // 2, while a restore under the same flag, "use4", puts it at 6. Change the two tables
    // together.
    restores({
        {.path = "object1", .hiddenWhen = "n1"},
        {.path = "object2", .hiddenWhen = "n2"},
        {.path = "puxx", .frames = {{"use1", 2}, {"openswap", 3}, {"opendraw", 4}}},
        {.path = "draw1", .frames = {{"use2", 3}, {"ph2", 4}, {"n6", 5}}},
        {.path = "draw2", .frames = {{"openlight", 2}}},
        {.path = "pipepuz", .frames = {{"opendrag", 2}}},
        {.path = "sec_bg", .frames = {{"use3", 6}}},  // the door
        {.path = "button11", .hiddenWhen = "k11"},
        // the locker and its way out, on "s29" and in the end clip's copy (before it moves on)
        {.path = "locker", .frames = {{"use10", 4}}},
        {.path = "exxit", .frames = {{"openfinal", 2}}},
        {.path = "escapeway.locker", .frames = {{"use10", 4}}},
        {.path = "escapeway.exxit", .frames = {{"openfinal", 2}}},
        {.path = "escapeway", .frames = {{"ph15", 2}}},  // the end clip
        {.path = "bagg", .frames = {{"ph5", 3}}},
        {.path = "cupboard1", .frames = {{"use4", 6}}},
        {.path = "cupboard2", .frames = {{"openmaple", 2}}},
        {.path = "books", .frames = {{"ph6", 2}}},
        {.path = "bulbconn", .frames = {{"use5", 4}}},
        // the four buttons in their sockets, and in the tube's clue (before it shows all four)
        {.path = "button1", .frames = {{"use6", 4}}},
        {.path = "button2", .frames = {{"use7", 4}}},
        {.path = "button3", .frames = {{"use8", 4}}},
        {.path = "button4", .frames = {{"use9", 4}}},
        {.path = "tubeclue.button1", .frames = {{"use6", 3}}},
        {.path = "tubeclue.button2", .frames = {{"use7", 3}}},
        {.path = "tubeclue.button3", .frames = {{"use8", 3}}},
        {.path = "tubeclue.button4", .frames = {{"use9", 3}}},
        {.path = "tubeclue", .frames = {{kAllSockets, 2}}},
        {.path = "starr", .frames = {{"openstar", 2}}},
        // the lamp on each scene lock or board that waits: lit once the bulb is in, the poster
        // seen, the code card read, the star card read
        {.path = "cluelamp", .frames = {{"use5", 2}}, .scenes = {"s9"}},
        {.path = "cluelamp", .frames = {{"ph9", 2}}, .scenes = {"s26"}},
        {.path = "cluelamp", .frames = {{"ph8", 2}}, .scenes = {"s29"}},
        {.path = "cluelamp", .frames = {{"ph7", 2}}, .scenes = {"s24"}},
        // the two framed boards whole once solved: in the room, and up close where each is played
        {.path = "swapboard", .frames = {{"openswap", 2}}},
        {.path = "pipeboard", .frames = {{"opendrag", 2}}},
        {.path = "board", .frames = {{"openswap", 2}}, .scenes = {"s5"}},
        {.path = "board", .frames = {{"opendrag", 2}}, .scenes = {"s11"}},
    });
}

// Called by the script of "s29" when "openfinal" is held. The digits are read from the lock's own
// parameters, so a new code in the puzzle table shows here without a second edit.
void level6::showOpenCode() {
    // The cast gives null both when nothing named "code" is found and when the object found is no
    // DialLock; either way the method does nothing.
    auto* lock = dynamic_cast<puzzles::DialLock*>(find("code"));
    if (!lock) return;
    const std::vector<puzzles::Answer>& code = lock->lockParams().answers;
    // Answers count from 0 and displays from 1: the code 3 5 9 puts "code.s1" at frame 3,
    // "code.s2" at 5 and "code.s3" at 9. An answer can list several frames and the first is shown,
    // so no list may be empty.
    for (size_t k = 0; k < code.size(); ++k)
        toFrame("code.s" + std::to_string(k + 1), code[k].frames.front());
    // Without this, a tap on a button could still turn a display away from the code just shown.
    lock->mouseChildren = false;
}

// Runs as the effect of each of the four button uses, whichever socket is filled.
void level6::socketUsed() {
    after(800, [this] {
        goScene("s21");
        // Tested when the delay ends, not when the button is used. The first three buttons only
        // lead back to "s21"; with all four flags held the advert follows the scene change.
        if (holds(kAllSockets)) interAd();
    });
}

}  // namespace room6
