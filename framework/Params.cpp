#include "framework/Params.h"

namespace framework {

using engine::EventType;

namespace {

std::vector<std::string> table(std::initializer_list<const char*> labels) {
    std::vector<std::string> t{""};
    for (const char* l : labels) t.emplace_back(l);
    return t;
}

IconRule icon(const std::string& flag, int frame, const std::string& child = "") {
    IconRule r;
    r.flag = flag;
    r.frame = frame;
    r.child = child;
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

Params level1() {
    Params p;
    p.level = 1;
    p.variant = Variant::Level1;
    p.overview = "s1";
    p.links = {{"hq", 8, 2, table({"s7", "s9", "s6", "s3", "s11", "s2", "s8", "s10"})}};
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Click;
    p.backButton = "bck_btn";
    p.backFixed = "s1";
    p.stopClip = "stop_mc";
    p.families = {{"temp", 1, 16}, {"a", 1, 19}};
    p.named = {"p1", "p2", "p3"};
    p.startDelayMs = -1;
    p.hideOnStart = {"ophide"};
    p.startGuard = "game";
    p.hideOnceAtStart = {"stop_mc"};
    // strip: the defaults of Params are level 1's
    PanelSpec a = panel(2, "pan_mc", "close_mc", "p1");
    a.icons = {icon("a5", 2)};
    a.useFlag = "a5";
    a.consumeFlag = "temp15";
    PanelSpec b = panel(6, "pan1_mc", "close1_mc", "p2");
    b.icons = {icon("a8", 3)};
    b.useFlag = "a8";
    b.consumeFlag = "temp16";
    PanelSpec c = panel(9, "pan2_mc", "close3_mc", "p3");
    c.icons = {icon("a9", 5)};
    c.useFlag = "a9";
    c.consumeFlag = "a10";
    p.panels = {a, b, c};
    p.useEvent = EventType::Click;
    p.end = {{"bck_btn", "invantory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

Params level2() {
    Params p;
    p.level = 2;
    p.variant = Variant::Level2;
    p.overview = "bg1";
    p.links = {{"hit", 8, 3, table({"page1", "page2", "page3", "page4", "page5", "page6", "page7", "page8"})}};
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Press;
    p.backButton = "back_btn";
    p.backHiddenOnOverview = true;
    p.stopClip = "";
    p.families = {{"n", 1, 34}, {"h", 1, 5}, {"a", 1, 20}, {"hi", 1, 5}};
    p.named = {"pc"};
    p.startDelayMs = -1;
    p.hideOnStart = {"panel_stop_mc", "ophide"};
    p.startGuard = "begin";
    p.hideOnceAtStart = {"panel_stop_mc", "hom_panel_mc", "stop_action_mc"};
    p.strip = "inventory";
    p.slotPrefix = "block";
    p.slots = 15;
    p.searchRange = 6;
    p.slotItemField = "objectId";
    p.itemPrefix = "obj";
    p.items = 7;
    p.itemOffset = 3;
    p.itemSlotField = "blockid";
    p.pickupPrefix = "object";
    p.pickupOffset = 6;
    p.pickupEvent = EventType::Press;
    p.pickedFamily = "n";
    p.pickedLimit = 34;
    p.compactBeforeSearch = true;
    p.compactionPasses = 15;
    p.itemEvent = EventType::Press;
    p.nextBlocker = "down_hit";
    p.prevBlocker = "up_hit";
    p.arrowEvent = EventType::Press;
    p.pageBound = 0;
    p.disabledAlpha = 0.5;
    p.firstPageFlag = "";
    p.pageIndexField = "s1";
    p.panelIn = {630.65, 315.75};
    p.panelOut = {630.65, 1200};
    p.panelsSlide = false;
    p.panelBlocker = "panel_stop_mc";
    p.closeEvent = EventType::Press;
    PanelSpec a = panel(1, "panel1", "close1", "pc");
    a.keepOutFlag = "n3";
    PanelSpec b = panel(4, "panel2", "close2", "pc");
    b.keepOutFlag = "n7";
    p.panels = {a, b};
    p.useEvent = EventType::Press;
    p.hotspotPrefix = "";
    p.end = {{"inventory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

// The layout that levels 3 to 5 share; the caller fills the level's own rows.
Params levels3to5(int n) {
    Params p;
    p.level = n;
    p.variant = Variant::Levels3to5;
    p.overview = "bg1";
    p.linkEvent = p.backEvent = EventType::Press;
    p.sceneLinkEvent = EventType::Click;
    p.backButton = "back_btn";
    p.backHiddenOnOverview = true;
    p.backAlphaOne = true;
    p.stopClip = "";
    p.families = {{"th", 1, 40}, {"use", 1, 40}, {"open", 1, 19}, {"cl", 1, 11}, {"fr", 1, 8}};
    p.named = {"panelvar1"};
    p.startDelayMs = 100;
    p.hideOnStart = {"ophide", "panel_stop_mc"};
    p.startGuard = "gamestart";
    p.strip = "storagedevice";
    p.slotPrefix = "pos";
    p.slots = 30;
    p.searchRange = 30;
    p.slotItemField = "objectId";
    p.itemPrefix = "stobj";
    p.itemOffset = 5;
    p.itemSlotField = "refid";
    p.pickupPrefix = "thing";
    p.pickupOffset = 5;
    p.pickupEvent = EventType::Click;
    p.pickedFamily = "th";
    p.pickedLimit = 33;
    p.compactionPasses = 30;
    p.itemEvent = EventType::Press;
    p.nextBlocker = "nhit";
    p.prevBlocker = "phit";
    p.arrowEvent = EventType::Press;
    p.pageBound = 5;
    p.park = {0.45, -428.6};
    p.disabledAlpha = 0.58;
    p.panelIn = {580, 330};
    p.panelOut = {580, 1500};
    p.panelsSlide = true;
    p.panelBlocker = "panel_stop_mc";
    p.closeEvent = EventType::Click;
    for (int k = 1; k <= (n == 5 ? 5 : 4); ++k)
        p.panels.push_back(panel(k, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k) + "_mc", "panelvar1"));
    p.useEvent = EventType::Click;
    p.hotspotPrefix = "hitstobj";
    p.hotspotOffset = 8;
    p.end = {{"back_btn", "storagedevice", "next_inv", "prev_inv"}, false, true, 0};
    return p;
}

Params level3() {
    Params p = levels3to5(3);
    p.exit = {"zoom18", "zoom19", 10, 6, "use8", "zss11"};
    p.links = {{"hit", 7, 3, table({"zoom1", "zoom4", "zoom10", "zoom15", "zoom16", "zoom17", "zoom19"})}};
    p.items = 12;
    p.panels[0].icons = {icon("open1", 2, "obj1")};
    p.panels[1].icons = {icon("open2", 2, "obj2")};
    p.panels[1].keepOutFlag = "th4";
    p.panels[2].clueFlag = "cl8";
    p.panels[3].clueFlag = "cl7";
    p.clues = {{"open7", "fr2", {4}}, {"open5", "fr3", {3}}, {"open6", "fr4", {1}}};
    p.pickSideEffects = {{4, "fr1", 2}};
    p.end.delayMs = 300;
    return p;
}

Params level4() {
    Params p = levels3to5(4);
    p.exit = {"zoom17", "zoom18", 9, 6, "use6", "zss6"};
    p.links = {{"hit", 9, 3,
                table({"zoom1", "zoom2", "zoom5", "zoom6", "zoom7", "zoom10", "zoom14", "zoom16", "zoom18"})}};
    p.items = 11;
    p.panels[0].icons = {icon("open1", 2, "obj1")};
    p.panels[0].clueFlag = "cl4";
    p.panels[1].icons = {icon("open2", 2, "obj2")};
    p.panels[1].clueFlag = "cl3";
    p.panels[2].icons = {icon("open3", 2, "obj3")};
    p.panels[2].keepOutFlag = "th7";
    p.panels[3].icons = {icon("use1", 7, "obj4")};
    p.panels[3].keepOutFlag = "th5";
    p.clues = {{"open11", "fr1", {2}}, {"open12", "fr2", {1}}};
    p.pickSideEffects = {{7, "fr3", 3}, {5, "fr4", 4}};
    p.end.delayMs = 0;
    return p;
}

Params level5() {
    Params p = levels3to5(5);
    p.exit = {"zoom17", "zoom18", 14, 9, "use9", "zss6"};
    p.links = {{"hit", 9, 3,
                table({"zoom3", "zoom4", "zoom5", "zoom8", "zoom9", "zoom11", "zoom13", "zoom16", "zoom18"})}};
    p.items = 14;
    p.panels[0].icons = {icon("open10", 2)};
    p.panels[0].keepOutFlag = "th10";
    p.panels[1].icons = {icon("open9", 2)};
    p.panels[1].keepOutFlag = "th11";
    p.panels[4].icons = {icon("open5", 2)};
    p.clues = {{"open8", "fr3", {4}}, {"open10", "fr4", {3}}, {"open12", "fr5", {5}}};
    p.pickSideEffects = {{10, "fr1", 1}, {11, "fr2", 2}};
    p.end.delayMs = 0;
    return p;
}

// Levels 6 to 10: the strip, selection, start and end rows; links, panels and clue items
// come with those levels.
Params levels6to10(int n) {
    static const int itemCounts[] = {0, 0, 0, 0, 0, 0, 14, 18, 14, 18, 13};
    Params p;
    p.level = n;
    p.variant = Variant::Levels6to10;
    p.overview = "bg1";
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Press;
    p.backButton = n == 10 ? "pbackk_btn" : "backbtn";
    p.backOnScenes = n != 10;
    p.stopClip = "stop_mc";
    p.families = {{"n", 1, 40}, {"use", 1, n == 10 ? 68 : 88}, {"ph", 1, 50}, {"fr", 1, 7}, {"a", 1, 9}};
    p.named = {"panelvar1", "phx", "ph3x", "phm"};
    p.startDelayMs = 0;
    p.hideOnStart = n == 10 ? std::vector<std::string>{"ophide"}
                  : n == 7  ? std::vector<std::string>{"stop_mc", "ophide", "panel_stop"}
                            : std::vector<std::string>{"stop_mc", "ophide"};
    p.startGuard = "gameStart";
    p.hideOnceAtStart = {"panel_stop"};
    p.strip = "inventory";
    p.slotPrefix = "pos";
    p.slots = 30;
    p.searchRange = 30;
    p.slotItemField = "objId";
    p.itemPrefix = "obj";
    p.items = itemCounts[n];
    p.itemOffset = 3;
    p.itemSlotField = "refid";
    p.pickupPrefix = "object";
    p.pickupOffset = 6;
    p.pickupEvent = EventType::Press;
    p.pickedFamily = "n";
    p.pickedLimit = itemCounts[n];
    p.compactAfterPick = true;
    p.compactionPasses = 30;
    p.itemEvent = EventType::Press;
    p.nextBlocker = "next_hit";
    p.prevBlocker = "prev_hit";
    p.arrowEvent = EventType::Press;
    p.pageBound = 4;
    p.park = {0.45, -428.6};
    p.disabledAlpha = 0.5;
    p.arrowsDisabledAtSetup = false;
    p.firstPageFlag = "";
    p.panelIn = {556.75, 365.55};
    p.panelOut = n == 10 ? engine::Point{-724.35, 346.15} : engine::Point{-675.25, 365.55};
    p.panelsSlide = true;
    p.panelBlocker = "panel_stop";
    p.closeEvent = EventType::Click;
    p.useEvent = EventType::Press;
    p.hotspotPrefix = "hitobj";
    p.hotspotOffset = 6;
    if (n == 10)
        p.end = {{"pbackk_btn"}, false, false, 300};
    else
        p.end = {{"backbtn"}, n <= 8, true, 0};
    return p;
}

}  // namespace

Params Params::forLevel(int n) {
    switch (n) {
        case 1: return level1();
        case 2: return level2();
        case 3: return level3();
        case 4: return level4();
        case 5: return level5();
        default: break;
    }
    if (n >= 6 && n <= 10) return levels6to10(n);
    return level1();
}

}  // namespace framework
