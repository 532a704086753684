/*
 * Builds the starting Params for levels 3 to 5 and 6 to 10, along with small helpers for link
 * tables, icon rules and panels. Each layout function fills a fresh Params by value, so a level
 * can change its copy without touching another's. Clip names, number offsets and events in one
 * layout belong together and have to match the names used in the drawings. The two layouts differ
 * in many of these, so a value can't be carried from one to the other unchecked.
 */
#include "levels/Layouts.h"

#include <utility>

namespace levels {

using engine::EventType;
using framework::IconRule;
using framework::PanelSpec;
using framework::Params;
using framework::Variant;

std::vector<std::string> table(std::initializer_list<const char*> labels) {
    // The empty first entry lets a link's number serve directly as its index: table({"a", "b"})
    // gives {"", "a", "b"}, and link 2 reads "b".
    std::vector<std::string> t{""};
    for (const char* l : labels) t.emplace_back(l);
    return t;
}

IconRule icon(const std::string& flag, int frame, const std::string& child) {
    IconRule r;
    r.flag = flag;
    r.frame = frame;
    r.child = child;
    return r;
}

// The child is left empty here; a rule that needs both a child and a prop has to set the child
// itself.
IconRule iconAnd(const std::string& flag, int frame, const std::string& prop, int propFrame) {
    IconRule r = icon(flag, frame);
    r.prop = prop;
    r.propFrame = propFrame;
    return r;
}

PanelSpec panel(int item, const std::string& name, const std::string& close, const std::string& guard) {
    PanelSpec s;
    s.item = item;
    s.panel = name;
    s.close = close;
    s.guard = guard;
    return s;
}

// The item and the panel number may differ: item 7 with k 2 opens panel2_mc and closes by close2,
// which has no _mc ending, unlike the panels of levels 3 to 5. With `yields` and `once` left
// empty, the rule carries no flag names.
PanelSpec panel610(int item, int k, std::vector<IconRule> icons, const std::string& yields, const std::string& once) {
    PanelSpec s = panel(item, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k), "panelvar1");
    s.icons = std::move(icons);
    s.consumeFlag = yields;
    s.onceFlag = once;
    return s;
}

// Panels 1..n of items 1..n: panelK_mc with its closeK_mc, one open guard.
static std::vector<PanelSpec> numberedPanels(int n) {
    // numberedPanels(2) gives item 1 panel1_mc with close1_mc, and item 2 panel2_mc with
    // close2_mc. They share the guard panelvar1; with n below 1 the list is empty.
    std::vector<PanelSpec> list;
    for (int k = 1; k <= n; ++k)
        list.push_back(panel(k, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k) + "_mc", "panelvar1"));
    return list;
}

// The named initializers must keep the order in which Params.h declares the members, or the code
// won't compile. Members left out take their defaults.
Params layout3to5(int level, int panels) {
    Params p;
    p.level = level;
    p.variant = Variant::Levels3to5;
    p.scenes = {
        .overview = "bg1",
        .linkEvent = EventType::Press,
        .sceneLinkEvent = EventType::Click,
        .backButton = "back_btn",
        .backEvent = EventType::Press,
        .backHiddenOnOverview = true,
        .backAlphaOne = true,
        .stopClip = "",
    };
    p.flags = {
        .families = {{"th", 1, 40}, {"use", 1, 40}, {"open", 1, 19}, {"cl", 1, 11}, {"fr", 1, 8}},
        .named = {"panelvar1"},
    };
    p.start = {
        .delayMs = 100,
        .hide = {"ophide", "panel_stop_mc"},
        .guard = "gamestart",
    };
    // Each number offset is the length of the prefix beside it: 5 for both "stobj" and "thing".
    // Changing a prefix means changing its offset too, or the number would be read from the wrong
    // place in the name.
    p.strip = {
        .clip = "storagedevice",
        .slotPrefix = "pos",
        .slots = 30,
        .searchRange = 30,
        .slotItemField = "objectId",
        .itemPrefix = "stobj",
        .itemOffset = 5,
        .itemSlotField = "refid",
        .pickupPrefix = "thing",
        .pickupOffset = 5,
        .pickupEvent = EventType::Click,
        .pickedFamily = "th",
        .pickedLimit = 33,
        .compactionPasses = 30,
        .itemEvent = EventType::Press,
        .nextArrow = "next_inv",
        .prevArrow = "prev_inv",
        .nextBlocker = "nhit",
        .prevBlocker = "phit",
        .arrowEvent = EventType::Press,
        .pageBound = 5,
        .park = {0.45, -428.6},
        .disabledAlpha = framework::kPaleArrowAlpha,
        .arrowsDisabledAtSetup = true,
        .firstPageFlag = "h1",
        .pageIndexField = "scount1",
    };
    // x is the same in both places, so the panels slide vertically, from y 1500 up to 330.
    p.panels = {
        .in = {580, 330},
        .out = {580, 1500},
        .slide = true,
        .blocker = "panel_stop_mc",
        .closeEvent = EventType::Click,
        .list = numberedPanels(panels),
    };
    // "hitstobj" has 8 letters, hence the offset.
    p.uses = {
        .event = EventType::Click,
        .hotspotPrefix = "hitstobj",
        .hotspotOffset = 8,
    };
    // These values go by position, not by name, so their order has to follow the declaration.
    p.end = {{"back_btn", "storagedevice", "next_inv", "prev_inv"}, false, true, 0};
    p.exit = {.clip = "fdoor", .stepMs = 300};
    return p;
}

// `items` sets both the number of strip items and the highest pickup that counts as picked, so the
// two can't drift apart.
Params layout6to10(int level, int items) {
    Params p;
    p.level = level;
    p.variant = Variant::Levels6to10;
    p.scenes = {
        .overview = "bg1",
        .linkEvent = EventType::Press,
        .sceneLinkEvent = EventType::Press,
        .backButton = "backbtn",
        .backEvent = EventType::Press,
        .backOnScenes = true,
        .stopClip = "stop_mc",
    };
    p.flags = {
        .families = {{"n", 1, 40}, {"use", 1, 88}, {"ph", 1, 50}, {"fr", 1, 7}, {"a", 1, 9}},
        .named = {"panelvar1", "phx", "ph3x", "phm"},
    };
    // The guard is spelt gameStart here but gamestart in the layout of levels 3 to 5; as strings
    // these are different names.
    p.start = {
        .delayMs = 0,
        .hide = {"stop_mc", "ophide"},
        .guard = "gameStart",
        .hideOnce = {"panel_stop"},
    };
    // The offsets again follow the prefixes, 3 for "obj" and 6 for "object". Note that the shorter
    // prefix is also the start of the longer one, so the two aren't interchangeable.
    p.strip = {
        .clip = "inventory",
        .slotPrefix = "pos",
        .slots = 30,
        .searchRange = 30,
        .slotItemField = "objId",
        .itemPrefix = "obj",
        .items = items,
        .itemOffset = 3,
        .itemSlotField = "refid",
        .pickupPrefix = "object",
        .pickupOffset = 6,
        .pickupEvent = EventType::Press,
        .pickedFamily = "n",
        .pickedLimit = items,
        .compactAfterPick = true,
        .compactionPasses = 30,
        .itemEvent = EventType::Press,
        .nextArrow = "next_inv",
        .prevArrow = "prev_inv",
        .nextBlocker = "next_hit",
        .prevBlocker = "prev_hit",
        .arrowEvent = EventType::Press,
        .pageBound = 4,
        .park = {0.45, -428.6},
        .disabledAlpha = framework::kDimArrowAlpha,
        .arrowsDisabledAtSetup = false,
        .firstPageFlag = "",
        .pageIndexField = "scount1",
    };
    // Here y stays the same and the panels slide sideways, from x -675.25 to 556.75. No panel list
    // is given; a level's own row supplies it, for example with panel610.
    p.panels = {
        .in = {556.75, 365.55},
        .out = {-675.25, 365.55},
        .slide = true,
        .blocker = "panel_stop",
        .closeEvent = EventType::Click,
    };
    p.uses = {
        .event = EventType::Press,
        .hotspotPrefix = "hitobj",
        .hotspotOffset = 6,
    };
    p.end = {{"backbtn"}, true, true, 0};
    return p;
}

}  // namespace levels
