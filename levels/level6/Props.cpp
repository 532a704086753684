// The prop clips of level 6, as a table under the class names their drawing gives them;
// levels/level6/Classes.cpp registers it.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/PropTable.h"
#include "levels/level6/Classes.h"
#include "levels/level6/level6.h"

namespace room6 {

using engine::Clip;
using engine::DisplayObject;
using engine::EventType;
using framework::FrameRule;
using framework::Level;
using framework::Prop;
using namespace framework::rules;

namespace {

// Sends the prop's children s1..sN to the frames given, in order.
void showPieces(Prop& prop, const std::vector<int>& frames) {
    for (size_t k = 0; k < frames.size(); ++k)
        if (auto* c = dynamic_cast<Clip*>(prop.find("s" + std::to_string(k + 1)))) c->gotoAndStop(frames[k]);
}

// A board picture: on frame 1 its pieces s1..sN show these frames.
FrameRule piecesAt(std::vector<int> frames) {
    return onFrame(1, [frames](Prop& prop) { showPieces(prop, frames); });
}

// The board mirror: on frame 1 its cards s1..s12 show the card game's last board, as the
// level's myvar1..12 hold it.
FrameRule mirrorsLastBoard() {
    return onFrame(1, [](Prop& prop) {
        auto* l = dynamic_cast<level6*>(prop.level());
        if (!l) return;
        std::vector<int> frames;
        for (int k = 1; k <= 12; ++k) frames.push_back(std::max(1, l->myvar(k)));
        showPieces(prop, frames);
    });
}

// The locker's handle `esca`, wired on entering `frame` (hand cursor): a press once the
// three-digit lock is open (openfinal) sets ph15 and goes back to "s14", whose escapeway then
// ends the level.
FrameRule handleLeaves(int frame) {
    return onFrame(frame, [](Prop& prop) {
        DisplayObject* c = prop.find("esca");
        if (!c) return;
        c->buttonMode = true;
        Prop* self = &prop;
        c->on(EventType::Press, "press:esca", [self](engine::Event&) {
            Level* l = self->level();
            if (!l || !l->flag("openfinal")) return;
            l->setFlag("ph15");
            l->goScene("s14");
        });
    });
}

}  // namespace

const framework::PropTable& props() {
    // The four sockets of "s22": the button goes in within 300 ms.
    const std::vector<FrameRule> socket = {step(2, 300), stopShown(3, false), stopShown(4, false)};
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- view copies
        // puxx's view ("bg1", "s5"): 4 shows what is left of items 4 and 5.
        {"fdsfdgdfgcopy3_420", {hideIf(4, "object4", "n4"), hideIf(4, "object5", "n5")}},
        // draw1's view ("bg1", "s2", "s8").
        {"dgfhfgcopy2_406", {hideIf(4, "object6", "n6")}},
        // draw2's view ("bg1", "s2", "s7").
        {"fdghcopy2_413", {hideIf(2, "button13", "k13")}},
        // The views of the second overview "s1".
        {"fdhdfcopy_581", {hideIf(2, "button12", "k12")}},
        {"dgfhfgcopy_564", {hideIf(6, "button10", "k10")}},
        {"fghgh_591", {hideIf(2, "object12", "n12")}},
        {"vfdgf_577", {hideIf(3, "object9", "n9")}},
        {"gfdgfdf_552", {hideIf(2, "object11", "n11")}},
        // pipepuz's view ("bg1").
        {"fdsfdgdfgcopy5_428", {hideIf(2, "object8", "n8")}},

        // ---------------------------------------------------------------- board mirror, board pictures
        // The card game's last board, on frame 3 of matchh.
        {"_765ui_547", {mirrorsLastBoard()}},
        // Two jumbled sixteen-piece boards, seen where they cannot be played.
        {"GFDJHcopy_422", {piecesAt({16, 7, 13, 4, 10, 2, 3, 14, 8, 11, 6, 1, 15, 5, 9, 12})}},
        {"gsfcopy_430", {piecesAt({11, 14, 6, 8, 4, 13, 7, 2, 12, 1, 16, 3, 9, 5, 15, 10})}},

        // ---------------------------------------------------------------- clue cards (panels 1, 4, 5, 6)
        {"kil_523", {clueTap(1, "clue1", "ph1", 2)}},
        {"kyuk_533", {clueTap(1, "waycl", "ph4", 2)}},
        {"kiu_536", {clueTap(1, "cluepus", "ph7", 2)}},
        {"kyk_540", {clueTap(1, "numclue", "ph8", 2)}},

        // ---------------------------------------------------------------- tap openables
        // books on "s19": the loose book (ph6) shows button 3.
        {"hytrrf_675", {clueTap(1, "book1", "ph6", 2), counterPiece(2, "button12")}},
        // bagg on "s15": the clasp (ph5); it opens by itself in 300 ms, the blocker up meanwhile.
        {"kiuhk__668", {clueTap(1, "bag1", "ph5", 2), stopShown(2, true), step(2, 300), pickup(3, "object9"),
                        stopShown(3, false)}},
        // The yellow box in panel 3 (item 6): it opens on a tap (phx) and offers item 7.
        {"uyikj_530", {clueTap(1, "yebox", "phx", 2), pickup(2, "object7")}},
        // boxx in panel 2 (item 1): the lid (ph13), the dial lock puzzlef1, then item 3.
        {"iol_526", {clueTap(1, "orange1", "ph13", 2), pickup(3, "object3")}},
        // matchh in panel 7 (item 13): the deck (ph14), the card game, then the board and item 14.
        {"iy_543", {clueTap(1, "mat", "ph14", 2), pickup(3, "object14")}},

        // ---------------------------------------------------------------- flag openables
        // puxx on "s6": 2 the swap box, 3 the maze, 4 open with items 4 and 5.
        {"i8ko_645", {pickup(4, "object4"), pickup(4, "object5")}},
        // draw2 on "s8", opened by the shape lock: button 4.
        {"jutyjcopy_652", {counterPiece(2, "button13")}},
        // cupboard2 on "s17", opened by the letter lock: item 12.
        {"kluiko_694", {pickup(2, "object12")}},
        // tubeclue on "s21", opened once its four sockets hold a button: item 11.
        {"kiu7lo_679", {pickup(2, "object11"), stopShown(2, false)}},
        // sec_bg on "s14": 6 is the open door, whose dr1 leads to the second overview.
        {"kikly_661", {stopShown(6, false), link(6, "dr1", "s1")}},
        // The paper tray on "s7", the second place of item 2.
        {"gfdghfcopy3_674", {pickup(1, "object2")}},

        // ---------------------------------------------------------------- animated props
        // draw1 on "s7": unscrewed in 300 ms; the small box (ph2) shows item 6.
        {"hrtfyhcopy_650",
         {step(2, 300), stopShown(3, false), clueTap(3, "box1", "ph2", 4), pickup(4, "object6")}},
        // cupboard1 on "s17": four steps of 300 ms to the open door with button 1.
        {"tt_670", {step(2, 300), step(3, 300), step(4, 300), step(5, 300), counterPiece(6, "button10"),
                    stopShown(6, false)}},
        // bulbconn on "s20": two steps to the lit lamp, whose zoom1 leads to "s31".
        {"_876_677", {step(2, 300), step(3, 300), stopShown(4, false), link(4, "zoom1", "s31")}},
        // sec_bg on "s30": three steps, then the level goes to "s14" (its sec_bg shows the open door).
        {"ui7i6_705", {step(2, 300), step(3, 300), step(4, 300), sceneAfter(5, 300, "s14", false)}},
        // The four sockets of "s22".
        {"hghcopy3_681", socket},
        {"kyihk_686", socket},
        {"kiy_687", socket},
        {"kyi_688", socket},
        // The locker on "s29": two steps to its inner door; the handle ends the level once the
        // three-digit lock is open.
        {"y54y67_698", {step(2, 300), step(3, 300), stopShown(4, false), handleLeaves(4)}},

        // ---------------------------------------------------------------- the end clip
        // escapeway on "s14": frame 2 ends the level.
        {"kilk_664", {endFrame(2)}},
    };
    return table;
}

}  // namespace room6
