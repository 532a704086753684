#include "levels/level4/level4.h"

#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room4 {

using engine::Event;
using engine::EventType;
using framework::UsePair;

level4::level4() : Level(levels::row(4)) {
    // The cuckoo clock's parts, filled in; the scenes that show the solved clock ("bg1",
    // "zoom10", "zoom18") show it instead once open12, "zoom11" has no such rule.
    const std::vector<std::string> solvedClock = {"bg1", "zoom10", "zoom18"};
    std::vector<framework::Restore> clock = {
        {.path = "cuckoo_clock", .frames = {{"open12", 2}}, .scenes = solvedClock}};
    for (const auto& [guard, where] : {std::pair<std::string, std::vector<std::string>>{"+!open12", solvedClock},
                                       {"", {"zoom11"}}}) {
        clock.push_back({.path = "cuckoo_clock.s1", .frames = {{"use3" + guard, 2}}, .scenes = where});
        clock.push_back({.path = "cuckoo_clock.s2", .frames = {{"use4" + guard, 2}, {"use7" + guard, 5}},
                         .scenes = where});
        clock.push_back({.path = "cuckoo_clock.sti", .opaqueWhen = "use5" + guard, .scenes = where});
        // the spring's outline, once nothing but the spring is missing
        clock.push_back({.path = "cuckoo_clock.sprg", .frames = {{"use3+use4+use5+!use7" + guard, 2}}, .scenes = where});
    }
    std::vector<framework::Restore> props = {
        // items 2 and 4 show on the overview until taken elsewhere
        {.path = "thing2", .hiddenWhen = "th2"},
        {.path = "thing4", .hiddenWhen = "th4"},
        {.path = "boxx.box", .frames = {{"open5", 2}}},
        {.path = "boxx.boxr", .frames = {{"use2", 4}}},
        {.path = "bocup.box", .frames = {{"open5", 2}}},
        {.path = "cup.box1", .frames = {{"open6", 2}}},
        {.path = "cup.clo", .frames = {{"open11", 2}, {"th3", 3}}},
        {.path = "colorcup.co", .frames = {{"open9", 2}, {"th6", 3}}},
        {.path = "colorcup.num", .frames = {{"open10", 2}, {"th11", 3}}},
        {.path = "s2", .frames = {{"use4", 2}}},  // the clock's part on "zoom13"
        // the clock's face stays dark, stopped, until the clock is whole and wound
        {.path = "cuckoo_clock.unlit", .hiddenWhen = "use7"},
        {.path = "solve4.unlit", .hiddenWhen = "use7"},
        // each lock's lamp: dark until what it waits for was seen or done, lit from then on
        {.path = "cluelamp", .frames = {{"open13", 2}}, .scenes = {"zoom3"}},
        {.path = "cluelamp", .frames = {{"cl1", 2}}, .scenes = {"zoom4"}},
        {.path = "cluelamp2", .frames = {{"cl2", 2}}, .scenes = {"zoom4"}},
        {.path = "cluelamp", .frames = {{"cl4", 2}}, .scenes = {"zoom13"}},
        {.path = "cluelamp", .frames = {{"cl3", 2}}, .scenes = {"zoom15"}},
        {.path = "cluelamp2", .frames = {{"cl7", 2}}, .scenes = {"zoom15"}},
        // the fan runs once switched on, its ribbons showing the colours
        {.path = "fan.fr", .frames = {{"open13", 15}}},
        {.path = "fan.sw", .frames = {{"open13", 2}}},
    };
    props.insert(props.end(), clock.begin(), clock.end());
    restores(std::move(props));

    scenes({
        {.label = "bg1", .overview = true},
        {.label = "zoom1", .parent = "bg1", .clue = "cl1"},
        {.label = "zoom2", .parent = "bg1", .links = {{"zss1", "zoom3", "open9"}, {"zss2", "zoom4", "open10"}}},
        {.label = "zoom3", .parent = "zoom2"},  // solve2
        {.label = "zoom4", .parent = "zoom2"},  // solve1
        {.label = "zoom5", .parent = "bg1", .pickups = {"thing4"}},
        {.label = "zoom6", .parent = "bg1", .script = [this] {
             if (engine::DisplayObject* okp = part("okp")) {
                 okp->on(EventType::Click, this, &level4::switchFanOn);
                 okp->buttonMode = true;
             }
         }},
        {.label = "zoom7", .parent = "bg1", .links = {{"zss3", "zoom8", "use2"}, {"zss4", "zoom9"}}},
        {.label = "zoom8", .parent = "zoom7", .hotspots = {"hitstobj2"}},
        {.label = "zoom9", .parent = "zoom7", .clue = "cl7"},
        {.label = "zoom10", .parent = "bg1", .links = {{"zss7", "zoom13", "open12"}, {"zss8", "zoom11", "open12|use7"}},
         .hotspots = {"hitstobj5"}},
        {.label = "zoom11", .parent = "zoom10", .hotspots = {"hitstobj3", "hitstobj4"}},
        {.label = "zoom12", .parent = "bg1"},  // nothing leads here
        {.label = "zoom13", .parent = "zoom10"},
        {.label = "zoom14", .parent = "bg1", .links = {{"zss5", "zoom15", "open11"}}},
        {.label = "zoom15", .parent = "zoom14"},  // solve3
        {.label = "zoom16", .parent = "bg1", .clue = "cl2", .pickups = {"thing2"}},
        {.label = "zoom17", .parent = "zoom18", .hotspots = {"hitstobj6"}},
        // The exit scene: once the door is open the level ends here (zss6 and back_btn hidden,
        // fdoor to 4).
        {.label = "zoom18", .parent = "bg1", .links = {{"zss6", "zoom17"}},
         .script = [this] { framework::exitSceneRestore(*this); }},
    });

    uses().set({
        {.item = 10, .hotspot = 1, .flag = "use1", .moves = {{"panel4_mc.sh", 2}}},
        {.item = 5, .hotspot = 2, .flag = "use2", .moves = {{"bocup.boxr", 2}}},
        {.item = 7, .hotspot = 3, .flag = "use3", .moves = {{"cuckoo_clock.s1", 2}},
         .effect = [this] { applyRestores("cuckoo_clock.sprg"); }},
        {.item = 6, .hotspot = 4, .flag = "use4", .moves = {{"cuckoo_clock.s2", 2}},
         .effect = [this] { applyRestores("cuckoo_clock.sprg"); }},
        {.item = 8, .hotspot = 4, .flag = "use7",
         .when = [this] {
             engine::Clip* s2 = clipPart("cuckoo_clock.s2");
             return s2 && s2->currentFrame() == 2 && flag("use3") && flag("use5");
         },
         .moves = {{"cuckoo_clock.s2", 3}}},
        {.item = 11, .hotspot = 5, .flag = "use5",
         .effect = [this] {
             if (engine::DisplayObject* sti = part("cuckoo_clock.sti")) sti->setAlpha(1);
             applyRestores("cuckoo_clock.sprg");
         }},
        framework::doorUse(*this),  // item 9 on hitstobj6 ("zoom17"): use6, fdoor to 2, advert
    });
}

void level4::switchFanOn(Event&) {
    setFlag("open13");
    applyRestores("fan.fr");
    applyRestores("fan.sw");
}

}  // namespace room4
