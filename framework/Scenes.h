#pragma once
// A level's scenes and restores as rows of plain data: names, numbers and flag conditions, so a
// level given as data fills them the same way the built-in levels do.
//
//   scenes({
//       {.label = "bg1", .overview = true},
//       {.label = "s5", .parent = "bg1", .links = {{"hita", "s6", "opendesign"}}},
//       {.label = "s6", .parent = "s5", .hotspots = {"hitobj1"}, .pickups = {"object2"}},
//   });
//   restores({
//       {.path = "puxx", .frames = {{"use1", 2}, {"openswap", 3}}},   // the last set flag wins
//       {.path = "object1", .hiddenWhen = "n1"},
//   });
//
// A condition names one flag, several that must all hold ("use6+use7", "use4+!use7": `!` for
// a flag that is unset), or alternatives of those ("open4|th9"); "" never holds.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace framework {

// An in-scene link: a tap on `hotspot` goes to `to`.
struct SceneLink {
    std::string hotspot;
    std::string to;
    std::string doneWhen{};  // hidden once this holds (its task is done)
    std::string needs{};     // wired only once this holds ("" : always)
};

// One scene: what its entry does besides the level's own rule (the back button, the back stack).
struct SceneRow {
    std::string label;
    std::string parent{};  // pushed on the back stack on every entry ("" : none)
    std::string clue{};    // clue flag set on every entry ("" : none)
    int back = -1;         // level 1: 0 hide / 1 show the back button; -1 : the level's rule
    bool overview = false; // the start function, the back button and page arrows, links of set 0
    int linkSet = -1;      // a second overview: its set of overview links (ScenesSpec::links)
    int zoomView = -1;     // a view of the in-place zoom (Params::zoom.views): its entry
    std::vector<SceneLink> links{};
    std::vector<std::string> hotspots{};       // use hotspots
    std::vector<std::string> pickups{};
    std::vector<std::string> counterPieces{};  // pieces of the counter item (levels 6, 8)
    // Code of the scene's own, run last (after the level's restores).
    std::function<void()> script{};
};

// How a prop of the level is shown again on a scene entry, from the room flags. A row acts on
// every scene where its path is found (or only on `scenes`), in table order; within a row the
// frame first, then the visibility and the alpha.
struct Restore {
    std::string path;
    // (condition, frame) from the earliest state to the latest: the last that holds is shown.
    std::vector<std::pair<std::string, int>> frames{};
    std::string hiddenWhen{};  // hidden once this holds
    std::string opaqueWhen{};  // alpha 1 once this holds
    std::vector<std::string> scenes{};  // "" : every scene
};

}  // namespace framework
