// The prop clips and close-up panels of level 9, as a table under the class names their drawings
// give them; levels/level9/Classes.cpp registers it.
#include <string>

#include "framework/PropTable.h"
#include "levels/level9/Classes.h"

namespace room9 {

using framework::FrameRule;
using framework::Prop;
using namespace framework::rules;

namespace {

// A copy of a prop shown in another scene: on `frame` the picture of item n goes once taken.
FrameRule viewCopy(int frame, int item) {
    return hideIf(frame, "object" + std::to_string(item), "n" + std::to_string(item));
}

// A cupboard wall: every frame 1..frames opens the cupboards whose locks are solved.
FrameRule opensCupboards(int frames) {
    return [frames](Prop& p) {
        for (int f = 1; f <= frames; ++f) {
            p.restoreChild(f, "cupboard1", {{"openglass", 2}});
            p.restoreChild(f, "cupboard2", {{"openlipstic", 2}});
            p.restoreChild(f, "cupboard3", {{"opensymbol", 2}});
        }
    };
}

// The tile picture: on frame 1 its nine tiles s1..s9 show their frames.
FrameRule dealsTiles() {
    return onFrame(1, [](Prop& p) {
        static const int frames[] = {3, 5, 8, 2, 9, 7, 4, 6, 1};
        for (int k = 1; k <= 9; ++k)
            if (auto* t = dynamic_cast<engine::Clip*>(p.getChildByName("s", k))) t->gotoAndStop(frames[k - 1]);
    });
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- openables with a pick-up
        {"hjtyju_2823", {pickup(2, "object1")}},
        {"yr_2824", {pickup(2, "object2")}},
        {"gfretg_2884", {pickup(2, "object11")}},

        // ---------------------------------------------------------------- view copies (no input)
        {"dsffgdh_2556", {viewCopy(2, 1)}},
        {"fdgfg_2577", {viewCopy(2, 2)}},
        {"gffg_2807", {viewCopy(2, 11)}},
        {"dfhgfsdfsdf_2588", {viewCopy(3, 3)}},
        {"fgj_2622", {viewCopy(6, 5)}},
        {"fgdf_2762", {viewCopy(6, 12)}},
        {"g_2608", {viewCopy(3, 15)}},
        {"ghdsff_2788", {viewCopy(25, 16), viewCopy(25, 17)}},

        // ---------------------------------------------------------------- props opened by an item
        // draw3 in "s9": the key turns, and 300 ms later the level shows the desk.
        {"o9il_2841", {sceneAfter(2, 300, "s3")}},
        // draw3 in "s3": frame 3 is open with item 3.
        {"hyrtucopy_2831", {pickup(3, "object3"), stopShown(3, false)}},
        // chainbox in item 1's panel: the chain is cut in four steps; frame 6 holds item 4.
        {"gfk_2557", {steps(2, 5, 300), pickup(6, "object4"), stopShown(6, false)}},
        // sec_bg in "s14" (and the views in "bg1" and "s10"): unscrewed in 100 ms steps, then the
        // level shows the panel in "s13".
        {"hgcopy3_2848", {steps(2, 12, 100), sceneAfter(13, 100, "s13")}},
        // sec_bg in "s13": the open panel leads to the second overview.
        {"jtyujcopy_2845", {link(14, "clickse", "s1"), stopShown(14, false)}},
        // glass in "s21" (and the view in "s1"): rubbed clear; frame 5 looks behind it.
        {"dfwerf_2869", {steps(2, 4, 300), stopShown(5, false), link(5, "zoomno", "s22")}},
        // drawopen in "s33": prised open; frame 6 holds item 12.
        {"grt6y_2888", {steps(2, 5, 300), pickup(6, "object12"), stopShown(6, false)}},
        // cutboxx in "s35": the tape is cut in 100 ms steps; frame 24 leads to the lock inside,
        // frame 25 (once the lock is open) holds items 16 and 17.
        {"ty54_2890",
         {steps(2, 23, 100), stopShown(24, false), link(24, "hitb", "s36"), pickup(25, "object16"), pickup(25, "object17")}},
        // ropeset in item 16's panel: the rope cut, item 18 free.
        {"kyucopy_2729", {pickup(2, "object18")}},
        // escapeway in "s39": the exit door opens, and 300 ms after the last step the level shows
        // the exit corridor.
        {"ghfsd_copy5_2908", {steps(2, 5, 300), sceneAfter(6, 300, "s38")}},
        // escapeway in "s38" (and the view in "bg1"): the end clip. Frame 7 waits for item 18 on
        // its ring; frames 10 to 12 step; frame 13 ends the level.
        {"g547y_2893", {stopShown(7, false), hotspot(7, "hitobj10"), steps(10, 12, 300), endFrame(13)}},

        // ---------------------------------------------------------------- props opened by a puzzle
        // The wall clock arrowpuz: open (frame 6) once the needle puzzle is solved, with item 5.
        {"juyk_2843", {pickup(6, "object5")}},
        // The board swappuz: solved (frame 3), with item 15.
        {"fewt_2879", {pickup(3, "object15")}},

        // ---------------------------------------------------------------- clue cards
        // On frame 1 a press on the card sets its clue flag and shows frame 2.
        {"uiklocopy_2702", {clueTap(1, "arclue", "ph12")}},
        {"yukcopy_2707", {clueTap(1, "makeup", "ph5"), pickup(2, "object7")}},
        // the lamp box: its lock's lamp lit once the lamps were switched on
        {"juycopy_2711", {clueTap(1, "box1", "ph7"), restoreChild(2, "cluelamp", {{"ph8", 2}}), pickup(3, "object9")}},
        {"_6y5u_2719", {clueTap(1, "cluee", "ph9")}},
        {"jujcopy2_2723", {clueTap(1, "cldesi", "ph10")}},
        {"liul_2726", {clueTap(1, "noclue", "ph11")}},
        // The lamps in "s25" (and the view in "s1"): the switch lights them; frame 2 looks closer.
        {"r45_2875", {clueTap(1, "light1", "ph8"), link(2, "lights", "s26")}},

        // ---------------------------------------------------------------- close-up panel classes
        {"try_2704", {hotspot(1, "hitobj2")}},
        {"y6h_2728", {hotspot(1, "hitobj8")}},

        // ---------------------------------------------------------------- cupboard walls
        {"fsdfsdcopy_2733", {opensCupboards(5)}},
        {"juygk_2852", {opensCupboards(4)}},

        // ---------------------------------------------------------------- the tile picture
        {"Symbol1copy12_2610", {dealsTiles()}},
    };
    return table;
}

}  // namespace room9
