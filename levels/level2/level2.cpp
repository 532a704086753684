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
    uses().set({
        {.item = 2, .scene = "scruw_bg", .flag = "h1", .effect = [this] {
             show("nut_mc.nutt_mc", false);
             toFrame("nut_mc.nuts", 2);  // the nut animation
         }},
        {.item = 3, .scene = "clk_zoom", .flag = "h2", .effect = [this] {
             if (DisplayObject* hit = part("cuckoo_clock.clk_hit")) {
                 hit->off(params().uses.event, &uses(), &framework::Uses::tap);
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

    scenes({
        // The overview: its cuckoo clock copy shown by the level's own rule.
        {.label = "bg1", .overview = true, .script = [this] { restoreClock("cuckoo_clock11"); }},
        {.label = "page1", .parent = "bg1", .clue = "a1"},
        // The screens lead to their puzzles only while unsolved.
        {.label = "page2", .parent = "bg1",
         .links = {{"screen_hit", "puzzle_zoom", "a4", "!a4"}, {"nut_hit", "scruw_bg"},
                   {"screen_hit1", "puzzle2", "a12", "!a12"}}},
        {.label = "puzzle_zoom", .parent = "page2"},
        {.label = "puzzle2", .parent = "page2"},
        {.label = "scruw_bg", .parent = "page2"},
        {.label = "page5", .parent = "bg1", .clue = "a10"},
        {.label = "page7", .parent = "bg1"},
        {.label = "page4", .parent = "bg1"},
        {.label = "page3", .parent = "bg1",
         .links = {{"board_mc", "board_mc_bg"}, {"book_mc", "book_bg"}, {"digrm_mc", "die_bg"},
                   {"paper_mc", "paper_zoom"}}},
        {.label = "paper_zoom", .parent = "page3"},
        {.label = "die_bg", .parent = "page3", .clue = "a6"},
        {.label = "book_bg", .parent = "page3", .clue = "a2"},
        {.label = "board_mc_bg", .parent = "page3", .clue = "a3"},
        // The clock: its door leads to the cuckoo once it is open.
        {.label = "page6", .parent = "bg1", .links = {{"clk_mc", "clk_zoom"}, {"cooku_mc", "cooku_zoom", "", "a16"}},
         .script = [this] { restoreClock("cuckoo_clock1"); }},
        // The open clock up close, as in the room: the cuckoo out, the hands at 4 o'clock.
        {.label = "clk_zoom", .parent = "page6", .script = [this] {
             if (!flag("a16")) return;
             if (DisplayObject* big = part("cuckoo_clock.bigStroke")) big->setRotation(kBigAtFour);
             if (DisplayObject* small = part("cuckoo_clock.smallStroke")) small->setRotation(kSmallAtFour);
         }},
        {.label = "cooku_zoom", .parent = "page6"},
        {.label = "page8", .parent = "bg1", .links = {{"key_zoom_mc", "key_zoom", "h5"}}},  // gotonxt1
        {.label = "key_zoom", .parent = "page8", .hotspots = {"key_hit"}},
    });

    restores({
        {.path = "slf.object1", .hiddenWhen = "n1"},
        {.path = "slf1.dw1", .frames = {{"a4", 2}}},
        {.path = "slf1.dw2", .frames = {{"a12", 2}}},
        {.path = "self.dw1", .frames = {{"a4", 2}}},
        {.path = "self.dw2", .frames = {{"a12", 2}}},
        {.path = "nutt", .frames = {{"h1", 2}}},
        {.path = "nutts_mc", .frames = {{"h1", 2}}},
        {.path = "nut_mc", .frames = {{"h1", 2}}},
        {.path = "line_mcc", .frames = {{"a8", 3}}},
        {.path = "line_puz", .frames = {{"a7", 2}, {"a8", 3}}},
        {.path = "RB_mc1", .frames = {{"a14", 2}, {"a15", 3}}},
        {.path = "RB_mc", .frames = {{"a14", 2}, {"a15", 3}}},
        // the clock's close view: the hand put in
        {.path = "cuckoo_door", .frames = {{"a16", 2}}, .scenes = {"clk_zoom"}},
        {.path = "cuckoo_clock.clk_hit", .hiddenWhen = "h2"},
        {.path = "cuckoo_clock.bigStroke", .opaqueWhen = "h2"},
        {.path = "door421", .frames = {{"h5", 3}}},  // the end clip
    });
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
