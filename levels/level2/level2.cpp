#include "levels/level2/level2.h"

#include "engine/display/Shape.h"
#include "levels/Rows.h"

namespace room2 {

using engine::Clip;
using engine::DisplayObject;
using engine::EventType;

level2::level2() : Level(levels::row(2)) {
    exposeField("tcount", &tcount);
    exposeField("min", &min);
    exposeField("sec", &sec);

    // The use table: the selected item and the scene; the hotspot pressed does not matter, so
    // both hotspots of "page6" take items 5 and 6.
    setUsePairs({
        {.item = 2, .scene = "scruw_bg", .flag = "h1", .effect = [this] {
             show("nut_mc.nutt_mc", false);
             toFrame("nut_mc.nuts", 2);  // the nut animation
         }},
        {.item = 3, .scene = "clk_zoom", .flag = "h2", .effect = [this] {
             if (DisplayObject* hit = part("cuckoo_clock.clk_hit")) {
                 Level* self = this;
                 hit->off(params().useEvent, self, &Level::useTap);
                 hit->setVisible(false);
             }
             if (DisplayObject* big = part("cuckoo_clock.bigStroke")) big->setAlpha(1);
         }},
        {.item = 5, .scene = "page6", .flag = "h3",
         .effect = [this] { toFrame("cuckoo_clock1.lower_hit", 2); }},
        {.item = 6, .scene = "page6", .flag = "h4",
         .effect = [this] { toFrame("cuckoo_clock1.pendulam", 2); }},
        {.item = 7, .scene = "key_zoom", .flag = "h5", .effect = [this] {
             show("key_hit", false);
             toFrame("door42", 2);  // the door animation, then "page8" and the end clip
         }, .interAd = true},
    });

    // "bg1", the overview: controls, links, the start function, restores.
    scene({.label = "bg1"}, [this] {
        wireControls();
        wireLinks();
        startFunction();
        if (flag("n1")) show("slf.object1", false);
        if (flag("a4")) toFrame("slf1.dw1", 2);
        if (flag("a12")) toFrame("slf1.dw2", 2);
        if (flag("h1")) toFrame("nutt", 2);
        if (flag("a8")) toFrame("line_mcc", 3);
        if (flag("a14") && !flag("a15")) toFrame("RB_mc1", 2);
        if (flag("a15")) toFrame("RB_mc1", 3);
        restoreClock("cuckoo_clock11");
    });
    scene({.label = "page1", .parent = "bg1", .clue = "a1"});
    scene({.label = "page2", .parent = "bg1"}, [this] {
        if (!flag("a4")) wireSceneLink("screen_hit", "puzzle_zoom");
        else {
            show("screen_hit", false);
            toFrame("self.dw1", 2);
        }
        wireSceneLink("nut_hit", "scruw_bg");
        if (!flag("a12")) wireSceneLink("screen_hit1", "puzzle2");
        else {
            show("screen_hit1", false);
            toFrame("self.dw2", 2);
        }
        if (flag("h1")) toFrame("nutts_mc", 2);
    });
    scene({.label = "puzzle_zoom", .parent = "page2"});
    scene({.label = "puzzle2", .parent = "page2"});
    scene({.label = "scruw_bg", .parent = "page2"}, [this] {
        if (flag("h1")) toFrame("nut_mc", 2);
    });
    scene({.label = "page5", .parent = "bg1", .clue = "a10"});
    scene({.label = "page7", .parent = "bg1"}, [this] {
        if (flag("a14") && !flag("a15")) toFrame("RB_mc", 2);
        if (flag("a15")) toFrame("RB_mc", 3);
    });
    scene({.label = "page4", .parent = "bg1"}, [this] {
        if (flag("a7") && !flag("a8")) toFrame("line_puz", 2);
        if (flag("a8")) toFrame("line_puz", 3);
    });
    scene({.label = "page3", .parent = "bg1"}, [this] {
        wireSceneLink("board_mc", "board_mc_bg");
        wireSceneLink("book_mc", "book_bg");
        wireSceneLink("digrm_mc", "die_bg");
        wireSceneLink("paper_mc", "paper_zoom");
    });
    scene({.label = "paper_zoom", .parent = "page3"});
    scene({.label = "die_bg", .parent = "page3", .clue = "a6"});
    scene({.label = "book_bg", .parent = "page3", .clue = "a2"});
    scene({.label = "board_mc_bg", .parent = "page3", .clue = "a3"});
    scene({.label = "page6", .parent = "bg1"}, [this] {
        wireSceneLink("clk_mc", "clk_zoom");
        restoreClock("cuckoo_clock1");
        if (flag("a16")) wireSceneLink("cooku_mc", "cooku_zoom");
    });
    scene({.label = "clk_zoom", .parent = "page6"}, [this] {
        if (flag("a16")) {
            // The open clock up close, as in the room: the cuckoo out, the hands at 4 o'clock.
            toFrame("cuckoo_door", 2);
            if (DisplayObject* big = part("cuckoo_clock.bigStroke")) big->setRotation(kBigAtFour);
            if (DisplayObject* small = part("cuckoo_clock.smallStroke")) small->setRotation(kSmallAtFour);
        }
        if (!flag("h2")) return;
        show("cuckoo_clock.clk_hit", false);
        if (DisplayObject* big = part("cuckoo_clock.bigStroke")) big->setAlpha(1);
    });
    scene({.label = "cooku_zoom", .parent = "page6"});
    scene({.label = "page8", .parent = "bg1"}, [this] {
        wireSceneLink("key_zoom_mc", "key_zoom");  // gotonxt1
        if (flag("h5")) {
            show("key_zoom_mc", false);
            toFrame("door421", 3);  // the end clip
        }
    });
    scene({.label = "key_zoom", .parent = "page8"}, [this] { wireHotspot("key_hit"); });
}

void level2::restoreClock(const std::string& clock) {
    if (flag("h3")) toFrame(clock + ".lower_hit", 2);
    if (flag("h4") && !flag("a16")) toFrame(clock + ".pendulam", 2);
    if (flag("a16")) {
        toFrame(clock, 2);
        if (Clip* p = clipPart(clock + ".pendulam")) p->gotoAndPlay(3);  // it swings
        toFrame(clock + ".cooku", 2);
    }
    // The big hand stands on the shut clock only; the open clock draws its own hands.
    if (flag("h2"))
        if (DisplayObject* big = part(clock + ".big")) big->setAlpha(1);
}

void level2::timerfun() {
    ++tcount;
    min = std::to_string(tcount / 60);
    sec = std::to_string(tcount % 60);
    if (min.size() < 2) min = "0" + min;
    if (sec.size() < 2) sec = "0" + sec;
    if (auto* t = dynamic_cast<engine::Text*>(part("time_txt"))) t->setText(min + ":" + sec);
}

void level2::onFirstStart() {
    // The time display, apart from the shell's level timer: it runs while this level object
    // lives, through the options panel and the end of the level.
    every(1000, [this] { timerfun(); });
}

void level2::setMarks(int item) {
    for (size_t k = 0; k < arr2.size(); ++k) setFlag("hi", int(k) + 1, arr2[k] == item);
}

// addobj's own part: the panel items set their gate before the panel check, also while the
// other panel is open; the selection marks follow the selected item.
void level2::onSelected(int n) {
    if (n == arr1[0]) setFlag("a11");
    if (n == arr1[1]) setFlag("a13");
    setMarks(n);
}

void level2::onDeselected() { setMarks(0); }

}  // namespace room2
