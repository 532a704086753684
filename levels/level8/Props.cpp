// The prop clips and close-up panel contents of level 8, as a table under the class names their
// drawings give them; levels/level8/Classes.cpp registers it.
#include <string>

#include "framework/PropTable.h"
#include "levels/level8/Classes.h"

namespace room8 {

using framework::FrameRule;
using framework::Prop;
using namespace framework::rules;

namespace {

// The coin box: five coins, one slot after the other. Each coin starts two 300 ms steps that
// rest on 4, 7, 10, 13, 16; each resting frame hides stop_mc, and all but the last offer the
// next slot hitobj5..hitobj8.
FrameRule coinSlots() {
    return [](Prop& prop) {
        for (int rest : {4, 7, 10, 13, 16}) {
            steps(rest - 2, rest - 1, 300)(prop);
            stopShown(rest, false)(prop);
            if (rest < 16) prop.hotspot(rest, "hitobj" + std::to_string(4 + rest / 3));
        }
    };
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- view copies (no taps)
        // The pink pillow.
        {"dfgsdfg_2251", {hideIf(2, "object3", "n3")}},
        // The key drawer.
        {"fdgdfcopy_2226", {hideIf(6, "object7", "n7")}},
        // The photo frame: the five coins, each gone once taken.
        {"hgfhgjf_2302", {[](Prop& p) {
             for (int k = 10; k <= 14; ++k) p.hideIf(6, "coins" + std::to_string(k), "k" + std::to_string(k));
         }}},
        // The coin box.
        {"sdfsgdf_2310", {hideIf(16, "object11", "n11")}},
        // The openables of items 4, 5 and 6.
        {"fdgdfcopy_2255", {hideIf(2, "object4", "n4")}},
        {"gfhfgfsfgs_2272", {hideIf(2, "object5", "n5")}},
        {"fdgsdf_2345", {hideIf(2, "object6", "n6")}},

        // ---------------------------------------------------------------- openables
        // draw1 and draw2: shut; 2 offers item 4 / item 5.
        {"kjyu7ik_2500", {pickup(2, "object4")}},
        {"jutgj_2502", {pickup(2, "object5")}},
        // The pink pillow on "s2": ph2, then item 3.
        {"kmyuk_2493", {clueTap(1, "pillow1", "ph2"), pickup(2, "object3")}},

        // ---------------------------------------------------------------- panel contents
        // The wallet (panel 1): ph1, then item 2.
        {"iol_2455", {clueTap(1, "wallet", "ph1"), pickup(2, "object2")}},
        // Panel 2 itself: the paper's use hotspot.
        {"kuicopy_2457", {hotspot(1, "hitobj1")}},
        // The paper in panel 2.
        {"lo_p_2458", {clueTap(1, "paper1", "")}},
        // The diary (panel 3).
        {"luil_2462", {clueTap(1, "diary1", "ph5")}},
        // The colour note (panel 4).
        {"iuo_2465", {clueTap(1, "clue1", "ph6")}},
        // The disc note (panel 5).
        {"oip_2468", {clueTap(1, "clues", "ph7")}},
        // roundbox (panel 6): ph8, the discs, then item 9.
        {"lkuol_2471", {clueTap(1, "boxx", "ph8"), pickup(3, "object9")}},
        // The flower note (panel 7).
        {"kiulk_2475", {clueTap(1, "tulip1", "ph9")}},
        // blackbox (panel 8): ph10, the letter lock, then item 12.
        {"jujcopy_2478", {clueTap(1, "fibox", "ph10"), pickup(3, "object12")}},
        // pinkfile (panel 9): ph11, then its page unfolds.
        {"kiykcopy_2481", {clueTap(1, "files", "ph11"), clueTap(2, "files1", "", 3)}},

        // ---------------------------------------------------------------- animated props
        // keydraw: opened by the key (2 -> 5, 300 ms apart), offers item 7.
        {"kyik_2509", {steps(2, 5, 300), pickup(6, "object7"), stopShown(6, false)}},
        // photoframe: unscrewed (2 -> 5), offers the five coins.
        {"jtgj_2516", {steps(2, 5, 300),
                       [](Prop& p) {
                           for (int k = 10; k <= 14; ++k) p.counterPiece(6, "coins" + std::to_string(k));
                       },
                       stopShown(6, false)}},
        // coinbox: five coins, one slot after the other; item 11.
        {"juytikj_2519", {coinSlots(), pickup(16, "object11")}},
        // swipemachine: reads the card (2 -> 3); its screen leads to "s22".
        {"ki8iok_2521", {steps(2, 3, 300), stopShown(4, false), link(4, "zoom1", "s22")}},

        // ---------------------------------------------------------------- the end clip
        // escapeway on "s23".
        {"ik_2526", {endFrame(2)}},
    };
    return table;
}

}  // namespace room8
