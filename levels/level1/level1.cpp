#include "levels/level1/level1.h"

#include "levels/Rows.h"

namespace room1 {

using framework::UsePair;

level1::level1() : Level(levels::row(1)) {
    // The use table: each row on its own target (on click). A row with an item needs it
    // selected; `scene` is where the row acts; the target must still show frame 1 and the flag
    // be unset, unless the row says otherwise.
    const auto clockPart = [this](const char* name, const char* target, int item, const char* flagName) {
        // The clock's parts take their items only on "s10" and once the TV is on; each part
        // that goes in starts the completion check 100 ms later (a delay of the level, so it
        // runs even when the scene is left meanwhile).
        return UsePair{.name = name, .target = target, .item = item, .scene = "s10", .flag = flagName,
                       .when = [this] { return flag("a10"); }, .targetTo = 2,
                       .effect = [this] { after(100, [this] { func(); }); }};
    };
    uses().set({
        // The box and drawer 1 test nothing: on the open clip a tap sets the flag again and
        // leaves the frame as it is.
        {.name = "db_fun", .target = "db_mc", .flag = "a1", .flagUnset = false, .targetAtFrame1 = false,
         .targetTo = 2, .consume = false},
        {.name = "draw1_fun", .target = "draw1_mc", .flag = "a2", .flagUnset = false,
         .targetAtFrame1 = false, .targetTo = 2, .consume = false},
        {.name = "smog1_fun", .target = "smog1_mc", .item = 7, .scene = "s5", .flag = "a3", .targetTo = 3},
        {.name = "t_fun", .target = "t1_mc", .item = 3, .scene = "s6", .flag = "a4", .targetTo = 2},
        {.name = "pan_fun", .target = "niddle", .item = 5, .flag = "a5", .targetTo = 2},
        {.name = "pot_fun", .target = "pot_mc", .item = 15, .flag = "a6", .targetTo = 2},
        {.name = "draw2_fun", .target = "draw2_mc", .item = 8, .scene = "s7", .flag = "a7", .targetTo = 2},
        {.name = "cars_fun", .target = "cars_mc", .item = 4, .flag = "a8", .targetTo = 2},
        {.name = "remote_fun", .target = "remote_mc", .item = 16, .flag = "a9", .targetTo = 2},
        // The remote's button acts only on the TV's scene: the TV on.
        {.name = "rem_fun", .target = "rem_btn", .scene = "s4", .flag = "a10", .targetAtFrame1 = false,
         .moves = {{"tvs_mc", 2}}, .consume = false},
        {.name = "seat_fun", .target = "seat_mc", .item = 13, .scene = "s9", .flag = "a11", .targetTo = 2},
        clockPart("ned_fun", "ned_mc", 12, "a12"),
        clockPart("ball_fun", "pen_mc", 1, "a13"),
        clockPart("hock_fun", "hock_mc", 10, "a14"),
        // The assembled clock's pin opens it.
        {.name = "hocpen_fun", .target = "hocpen_mc", .flag = "a16", .targetAtFrame1 = false,
         .moves = {{"clocks_mc", 3}}, .consume = false},
        // The cord: 300 ms later the level goes to "s12", where the key lies.
        {.name = "line_fun", .target = "line_mc", .item = 14, .scene = "s10", .flag = "a18",
         .moves = {{"clocks_mc", 4}}, .effect = [this] { after(300, [this] { f7(); }); }},
        {.name = "fdoor_fun", .target = "fdoor_mc", .item = 11, .scene = "s11", .flag = "a19",
         .moves = {{"fdoor_mc", 2}}, .effect = [this] { setBackVisible(false); }},
    });

    scenes({
        // The overview: also the hotspots inside the three close-up panels.
        {.label = "s1", .back = 0, .overview = true,
         .hotspots = {"pan_mc.niddle", "pan1_mc.cars_mc", "pan2_mc.remote_mc"}},
        {.label = "s2", .back = 1, .hotspots = {"db_mc"}},
        {.label = "s3", .back = 1, .links = {{"zhit1", "s5"}, {"zhit2", "s4"}}},
        {.label = "s4", .back = 1},
        {.label = "s5", .back = 1, .hotspots = {"smog1_mc"}},
        {.label = "s6", .back = 1, .hotspots = {"t1_mc"}},
        {.label = "s7", .back = 1},  // the drawers wire themselves
        {.label = "s8", .back = 1, .hotspots = {"pot_mc"}},
        {.label = "s9", .back = 1, .pickups = {"thinks9", "thinks12"}},
        {.label = "s10", .back = 1},  // the clock wires its parts
        {.label = "s11", .back = 1, .hotspots = {"fdoor_mc"}},
        {.label = "s12", .back = 0, .pickups = {"thinks11"}},
    });

    restores({
        // the overview's view copies
        {.path = "hit4", .frames = {{"a1", 2}}},  // the box (also on "s11")
        {.path = "hit8", .frames = {{"a3", 2}}},  // the stove
        {.path = "hit9", .frames = {{"a4", 3}}},  // the table
        {.path = "hit2", .frames = {{"a6", 4}, {"temp8", 5}}},  // the pot
        {.path = "hit7", .frames = {{"a10", 2}}},  // the TV
        {.path = "sobj9_mc", .hiddenWhen = "temp9"},
        {.path = "sobj12_mc", .hiddenWhen = "temp12"},
        // the props of the close views
        {.path = "db_mc", .frames = {{"a1", 2}}},
        {.path = "smog_mc", .frames = {{"a3", 3}}},
        {.path = "tv_mc", .frames = {{"a10", 2}}},
        {.path = "tvs_mc", .frames = {{"a10", 2}}},
        {.path = "smog1_mc", .frames = {{"a3", 3}}},
        {.path = "t1_mc", .frames = {{"a4", 3}}},
        {.path = "pot_mc", .frames = {{"a6", 4}, {"temp8", 5}}},
        {.path = "clocks_mc", .frames = {{"a16", 3}}},
        {.path = "clock_mc", .frames = {{"a16", 3}, {"a18", 7}}},
    });
}

// The test is on temp11 and not on the number passed in, so the flag must already be set when this
// runs.
void level1::onPicked(int) {
    // Taking the key on "s12" brings the back button back.
    if (flag("temp11")) setBackVisible(true);
}

void level1::func() {
    // The parts may go in in any order: the first checks find a flag missing and do nothing. If
    // all three go in within 100 ms, the first check already succeeds and a15 stops the other two.
    if (flag("a12") && flag("a13") && flag("a14") && !flag("a15")) {
        setFlag("a15");
        toFrame("clocks_mc", 2);
    }
}

void level1::f7() { goScene("s12"); }

// The prop itself must not be null, as it is dereferenced before the cast.
level1* levelOf(const framework::Prop* prop) { return dynamic_cast<level1*>(prop->level()); }

}  // namespace room1
