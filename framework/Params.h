#pragma once
// The per-level table of the room mechanics. Every level is the same machine (framework::Level)
// told by one of these, in slices: each part of the level is made from its own; the four strip variants and the other differences between levels are
// values here, never copies of code.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Geometry.h"

namespace framework {

// The four ways the inventory strip, selection, panels and uses behave.
enum class Variant {
    Level1,      // level 1
    Level2,      // level 2
    Levels3to5,  // levels 3, 4, 5
    Levels6to10  // levels 6 .. 10
};

// A family of room flags: `prefix` + n for n in from..to ("temp", 1, 16 -> temp1..temp16).
struct FlagFamily {
    std::string prefix{};
    int from = 1;
    int to = 0;
};

// Overview links: `prefix` + N, N read from the name at `offset`, leading to table[N].
struct LinkSet {
    std::string prefix{};              // "hq", "hit", "hitj"
    int count = 0;                   // links prefix1..prefix<count>
    int offset = 3;                  // index of the first digit in the instance name
    std::vector<std::string> table{};  // entry 0 is "" and never used
};

// One close-up panel and what closing it does.
struct IconRule {
    std::string flag{};   // applied when this flag is set (rules run in order, last true wins)
    int frame = 1;      // frame the icon is sent to
    std::string child{};  // "" : the item clip itself; else a child of the item ("obj1")
    std::string prop{};   // optional clip inside the panel, sent to propFrame with the icon
    int propFrame = 0;
};

struct PanelSpec {
    int item = 0;              // the panel item's number
    std::string panel{};         // "pan_mc", "panel1_mc", ...
    std::string close{};         // its close button, a child of the panel ("close_mc")
    std::string guard{};         // open guard: "p1".. (level 1), "pc" (2), "panelvar1" (3..10)
    bool hasIn = false;        // per-panel in position (level 10); otherwise PanelsSpec::in
    engine::Point in{};
    std::vector<IconRule> icons{};
    // Level 1: the icon rules and the consumption only apply once `useFlag` is set.
    std::string useFlag{};
    // Levels 1, 6..10: closing consumes the item once this content flag is set.
    std::string consumeFlag{};
    // Levels 6..10: once flag recording that consumption ("a3").
    std::string onceFlag{};
    // Levels 2..5: the item is kept out (stays hidden) once this flag is set.
    std::string keepOutFlag{};
    // Levels 3..5: clue flag set on every close.
    std::string clueFlag{};
};

// A clue item's removal, Level::freefun(k) (index k-1 in UsesSpec::clues).
struct ClueSpec {
    std::string openFlag{};   // "" : no open flag needed (level 10)
    std::string onceFlag{};
    std::vector<int> items{};  // consumed in order, each with its own compaction
};

// Levels 3..5: picking `item` up first consumes `consume`, once (`onceFlag`).
struct PickSideEffect {
    int item = 0;
    std::string onceFlag{};
    int consume = 0;
};

// The end of a level (the end clip's end frame).
struct EndSpec {
    std::vector<std::string> hide{};  // level-wide clips hidden (back button, strip, arrows)
    bool showStop = false;          // levels 6..8 show stop_mc for good
    bool incFunc = true;            // level 10 stores nothing
    double delayMs = 0;             // delay of the end function; <= 0 : at once
};

// Levels 3..5: the exit chain. The door item on the door hotspot of the door scene sets the
// door flag and starts the door clip; the door clip moves the level to the exit scene, whose
// script sends the end clip to its end frame (framework/Exit.h).
struct ExitSpec {
    std::string doorScene{};      // "" : the level has no such chain
    std::string exitScene{};
    int doorItem = 0;
    int doorHotspot = 0;          // K of hitstobj<K>
    std::string doorFlag{};
    std::string exitLink{};       // the exit scene's in-scene link to the door scene
    std::string clip{};           // the door clip and the end clip share this name ("fdoor")
    double stepMs = 0;            // each of the door clip's two steps
};

// Levels 6 and 8: the counter item, standing for several pieces picked up one by one
// (Strip::pickCounterPiece). Its count and gate are fields of the level; its uses are UsePair rows with
// `counter` set.
struct CounterSpec {
    int item = 0;                  // 0 : the level has no counter item
    std::string piecePrefix{};     // "button" (level 6), "coins" (level 8)
    int pieceOffset = 0;           // digits of the piece number in its instance name
    int pieces = 0;                // all held: the gate flag is set
    std::string pieceFlag{};       // flag family of the pieces taken ("k10"..)
    std::string countField{};      // "ggcout"
    std::string gateFlag{};        // "ggvar"
    std::string text{};            // the count's Text, a child of the counter item
};

// Level 10: one view of the in-place zoom. A view is a labelled frame holding the large
// background `ZoomSpec::background`; its zoom hotspots (placed on the level, their x and y
// points of the background's drawing) tween the background so that the point comes to the
// centre of the area at the hotspot's factor; the view's back button tweens it back to rest.
struct ZoomView {
    std::string label{};                 // "bg1" / "s1"
    std::string hotspotPrefix{};         // "hit"
    int hotspotOffset = 0;
    std::vector<double> factors{};       // entry N: the factor of hotspot N (entry 0 unused)
    std::string backButton{};            // "pback_btn" / "pbackk_btn"
    std::string link{};                  // the link to the other view ("next_btn" / "nxtbtn")
    std::string linkTarget{};            // its label
    bool linkHiddenWhileZoomed = false;  // view 2 hides its link from zoom-in to zoom-out's end
    std::string numberField{};           // the tapped hotspot's number ("pzhbg1" / "pchbg1")
};

// The area a zoom centres its point in (the view of level 10).
inline constexpr double kZoomAreaW = 1147;
inline constexpr double kZoomAreaH = 659;

struct ZoomSpec {
    std::vector<ZoomView> views{};  // empty : the level has no in-place zoom
    std::string background{};         // the large background of both views ("baseImage")
    double areaW = 0, areaH = 0;       // the area a zoom centres on
    double inMs = 0;     // zoom-in tween (x, y, width, height)
    double outMs = 0;    // zoom-out tween (x, y, scaleX, scaleY)
    double blockMs = 0;  // stop_mc shown, back button hidden, from the zoom-in's start
};

// The scenes and the back navigation (Level).
struct ScenesSpec {
    std::string overview{};            // the start scene
    std::vector<LinkSet> links{};        // overview link sets (hq / hit / hitj)
    engine::EventType linkEvent = engine::EventType::Click;    // overview and in-scene links
    engine::EventType sceneLinkEvent = engine::EventType::Click;
    std::string backButton{};
    engine::EventType backEvent = engine::EventType::Click;
    std::string backFixed{};             // level 1: back always goes here ("s1"); "" : back stack
    bool backOnScenes = false;         // levels 6..9: the back button is a scene clip, wired per scene
    bool backHiddenOnOverview = false; // levels 2..5: scene entry hides it on the overview, shows it elsewhere
    bool backAlphaOne = false;         // levels 3..5: back sets the button's alpha to 1 first
    std::string stopClip{};  // "stop_mc"; "" when the level has none
    std::string secondOverview{};        // levels 6, 9: "s1", the start of the second area
};

// The room flags declared up front, so tools can read unset flags as false (Level).
struct FlagsSpec {
    std::vector<FlagFamily> families{};
    std::vector<std::string> named{};    // single named flags (open flags of levels 6..10, ...)
};

// The start function (Level).
struct StartSpec {
    double delayMs = -1;               // < 0: called directly; else a one-shot delay
    std::vector<std::string> hide{};   // every call; "ophide" means the shell's cover
    std::string guard{};               // "game", "begin", ..
    std::vector<std::string> hideOnce{};  // inside the guard
    bool startsTimer = true;   // false: the shell starts the level timer (a level package, once loaded)
};

// The inventory strip (framework::Strip).
struct StripSpec {
    std::string clip{};  // "invantory", "inventory", "storagedevice"
    std::string slotPrefix{};
    int slots = 0;
    int searchRange = 0;           // free-slot search covers slots 1..searchRange
    std::string slotItemField{};
    std::string itemPrefix{};
    int items = 0;
    int itemOffset = 0;            // digits of the item number in "obj12" / "stobj12"
    std::string itemSlotField{};
    std::string pickupPrefix{};
    int pickupOffset = 0;
    engine::EventType pickupEvent = engine::EventType::Click;
    std::string pickedFamily{};
    int pickedLimit = 0;           // picked flag set only for N up to this
    bool compactBeforeSearch = false;  // level 2
    bool compactAfterPick = false;     // levels 6..10
    int compactionPasses = 0;          // 0 : level 1's single sweep
    engine::EventType itemEvent = engine::EventType::Click;
    std::string nextArrow{};
    std::string prevArrow{};
    std::string nextBlocker{};
    std::string prevBlocker{};
    engine::EventType arrowEvent = engine::EventType::Click;
    int pageBound = 0;             // 0 : never pages (level 2)
    engine::Point park{};  // where the slots of earlier pages stand
    double disabledAlpha = 1;  // alpha of a disabled page arrow
    bool arrowsDisabledAtSetup = false;  // false: left as drawn (levels 6..10)
    std::string firstPageFlag{};   // "h1"; "" when the level has none
    std::string pageIndexField{};  // "scount1", "s1"
    std::vector<PickSideEffect> pickSideEffects{};
};

// The selection and the close-up panels (framework::Panels).
struct PanelsSpec {
    engine::Point in{};
    engine::Point out{};
    bool slide = false;          // tween of 0.5 s (levels 3..10) or at once
    std::string blocker{};
    engine::EventType closeEvent = engine::EventType::Click;
    std::vector<PanelSpec> list{};
    std::vector<std::string> hideOnSelect{};  // level 7: panel_stop, hidden at every selection
};

// The use hotspots and the clue items (framework::Uses, Level::freefun).
struct UsesSpec {
    engine::EventType event = engine::EventType::Click;
    std::string hotspotPrefix{};  // levels 3..5 "hitstobj", levels 6..10 "hitobj"
    int hotspotOffset = 0;
    std::vector<ClueSpec> clues{};             // freefun1.. in order
};

// One row: the slices, each the value its part is made from.
struct Params {
    int level = 0;   // number used for tId<N>, timerFunc<N>, scoreFunc<N>
    Variant variant = Variant::Level1;
    ScenesSpec scenes{};
    FlagsSpec flags{};
    StartSpec start{};
    StripSpec strip{};
    PanelsSpec panels{};
    UsesSpec uses{};
    CounterSpec counter{};                     // levels 6, 8
    ZoomSpec zoom{};                           // level 10
    EndSpec end{};
    ExitSpec exit{};  // levels 3..5
};

}  // namespace framework
