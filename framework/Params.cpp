/*
 * Builds the table of settings that drives each of the ten levels, so that shared code can run
 * them all from data. forLevel() picks a builder by number; levels 1 and 2 fill a Params directly,
 * while levels 3 to 5 and 6 to 10 start from a shared layout and then overwrite or append their
 * own rows. The shared layout has to come first, because the builders index panels it created and
 * extend its lists. Small helpers make the link tables, icon rules and panel rows. The panel code
 * reads the result by flag and clip name, so a name here has to match the one used there.
 */
#include "framework/Params.h"

namespace framework {

using engine::EventType;

namespace {

// The empty entry at index 0 lets labels be looked up by their 1-based number: in level 1 the
// third label, "s6", sits at index 3.
std::vector<std::string> table(std::initializer_list<const char*> labels) {
    std::vector<std::string> t{""};
    for (const char* l : labels) t.emplace_back(l);
    return t;
}

// Leaves prop unset, so applyIcons() changes the strip item alone. With a child name, the frame
// goes to that child inside the item and not to the item itself.
IconRule icon(const std::string& flag, int frame, const std::string& child = "") {
    IconRule r;
    r.flag = flag;
    r.frame = frame;
    r.child = child;
    return r;
}

// Fills just what a panel needs to open and close. Icons and the use, consume, once, clue and
// keep-out flags keep their defaults until the caller sets them.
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
    // The first number is the count of link clips and the second the length of their prefix, 2 for
    // "hq". The order of the labels is what ties a link to its scene, so both the count and the
    // order have to follow the clips.
    p.links = {{"hq", 8, 2, table({"s7", "s9", "s6", "s3", "s11", "s2", "s8", "s10"})}};
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Click;
    p.backButton = "bck_btn";
    p.backFixed = "s1";
    p.stopClip = "stop_mc";
    // The numbered flags used by the panels below fall inside these ranges: "temp15" and "temp16"
    // in 1 to 16, "a5" to "a10" in 1 to 19.
    p.families = {{"temp", 1, 16}, {"a", 1, 19}};
    p.named = {"p1", "p2", "p3"};
    p.startDelayMs = -1;
    p.hideOnStart = {"ophide"};
    p.startGuard = "game";
    p.hideOnceAtStart = {"stop_mc"};
    // strip: the defaults of Params are level 1's
    PanelSpec a = panel(2, "pan_mc", "close_mc", "p1");
    a.icons = {icon("a5", 2)};
    // The same flag drives the icon rule and the use check, so the close step that finds the item
    // used also moves it to its new frame.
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
    // The position in this list is the index that openPanel(), closePanel() and panelOpen_ work
    // with; it is unrelated to the item number.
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
    // Equals the length of itemPrefix, as pickupOffset equals that of "object". Changing a prefix
    // means changing its offset too, or the number is read from the wrong place in the name.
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
    // openPanel() therefore places the panel at panelIn at once, with no tween.
    p.panelsSlide = false;
    p.panelBlocker = "panel_stop_mc";
    p.closeEvent = EventType::Press;
    // Both panels share the guard "pc", so while one is open anyPanelOpen() keeps the other from
    // opening.
    PanelSpec a = panel(1, "panel1", "close1", "pc");
    // Once "n3" is set, closing this panel through an item-back step no longer shows item 1.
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
    // The items, links and exit are not set here. A caller that left out the item count would keep
    // the default of Params, which is level 1's.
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
    // More slots than any of these levels has items; fillnull() takes the smaller number, so level
    // 3 clears 12 slots.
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
    // Item k opens panel k, with five panels in level 5 and four in the others. The builders below
    // index this list directly, and level5() reaches panels[4], so the counts here must not
    // shrink. The common guard allows one open panel at a time.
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
    // "obj1" names a child inside the item clip, so the child changes frame and the item clip
    // itself does not.
    p.panels[0].icons = {icon("open1", 2, "obj1")};
    p.panels[1].icons = {icon("open2", 2, "obj2")};
    // Agrees with the pickSideEffects row below: 4 there is the number in "th4", and 2 is the item
    // of this panel. Levels 4 and 5 pair their keep-out flags with their rows in the same way.
    p.panels[1].keepOutFlag = "th4";
    // Raised by the ClueFlag close step, so it marks that this panel has been opened and closed.
    p.panels[2].clueFlag = "cl8";
    p.panels[3].clueFlag = "cl7";
    // Each row ends in a list of item numbers. Within the level, no "fr" flag is used twice across
    // clues and pickSideEffects; a new row needs a free number, or two rows would share one flag.
    p.clues = {{"open7", "fr2", {4}}, {"open5", "fr3", {3}}, {"open6", "fr4", {1}}};
    p.pickSideEffects = {{4, "fr1", 2}};
    // Replaces the delay that came with the end settings of the shared layout.
    p.end.delayMs = 300;
    return p;
}

Params level4() {
    Params p = levels3to5(4);
    p.exit = {"zoom17", "zoom18", 9, 6, "use6", "zss6"};
    // The count of 9 matches the nine labels, and 3 is the length of "hit". A scene added to the
    // table needs the count raised with it.
    p.links = {{"hit", 9, 3,
                table({"zoom1", "zoom2", "zoom5", "zoom6", "zoom7", "zoom10", "zoom14", "zoom16", "zoom18"})}};
    p.items = 11;
    p.panels[0].icons = {icon("open1", 2, "obj1")};
    p.panels[0].clueFlag = "cl4";
    p.panels[1].icons = {icon("open2", 2, "obj2")};
    p.panels[1].clueFlag = "cl3";
    p.panels[2].icons = {icon("open3", 2, "obj3")};
    p.panels[2].keepOutFlag = "th7";
    // This item changes on a "use" flag, while the other three panels of the level wait for an
    // "open" flag.
    p.panels[3].icons = {icon("use1", 7, "obj4")};
    p.panels[3].keepOutFlag = "th5";
    p.clues = {{"open11", "fr1", {2}}, {"open12", "fr2", {1}}};
    // Item 3 is paired with "th7" and item 4 with "th5", the same pairs as the keep-out flags
    // above.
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
    // No child is named, so the item clip itself goes to frame 2. "open10" also heads a clue row
    // below, so this one flag affects both item 1's icon and the clue for item 3.
    p.panels[0].icons = {icon("open10", 2)};
    p.panels[0].keepOutFlag = "th10";
    p.panels[1].icons = {icon("open9", 2)};
    p.panels[1].keepOutFlag = "th11";
    // Exists only because the shared layout makes a fifth panel for level 5. Items 3 and 4 have
    // panels too, but with no rules of their own.
    p.panels[4].icons = {icon("open5", 2)};
    p.clues = {{"open8", "fr3", {4}}, {"open10", "fr4", {3}}, {"open12", "fr5", {5}}};
    p.pickSideEffects = {{10, "fr1", 1}, {11, "fr2", 2}};
    p.end.delayMs = 0;
    return p;
}

// A close-up panel of levels 6 to 10: item -> panel<K>_mc closed by close<K>.
PanelSpec panel610(int item, int k, std::vector<IconRule> icons, const std::string& yields = "",
                   const std::string& once = "") {
    // The item and the panel number are separate because they often differ: in level 6, item 2
    // opens panel1_mc and item 1 opens panel2_mc. Without a yields flag, ItemBackOrConsume gives
    // the item back on each close.
    PanelSpec s = panel(item, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k), "panelvar1");
    s.icons = std::move(icons);
    s.consumeFlag = yields;
    s.onceFlag = once;
    return s;
}

// An icon rule that also sends a content clip of the panel to a frame.
IconRule iconAnd(const std::string& flag, int frame, const std::string& prop, int propFrame) {
    // The prop is looked up in the panel, not in the item, so a single flag keeps the strip icon
    // and the picture in the close-up in step.
    IconRule r = icon(flag, frame);
    r.prop = prop;
    r.propFrame = propFrame;
    return r;
}

// The layout that levels 6 to 10 share; level6() .. level10() add each level's own rows.
Params levels6to10(int n) {
    // Indexed by the level number itself; the leading zeros fill places 0 to 5. Level 6 reads 14
    // and level 10 reads 13. The argument has to be 6 to 10, since a larger one would read past
    // the end.
    static const int itemCounts[] = {0, 0, 0, 0, 0, 0, 14, 18, 14, 18, 13};
    Params p;
    p.level = n;
    p.variant = Variant::Levels6to10;
    p.overview = "bg1";
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Press;
    // The name for level 10 is only provisional: level10() replaces it after this call.
    p.backButton = n == 10 ? "pbackk_btn" : "backbtn";
    p.backOnScenes = n != 10;
    p.stopClip = "stop_mc";
    p.families = {{"n", 1, 40}, {"use", 1, n == 10 ? 68 : 88}, {"ph", 1, 50}, {"fr", 1, 7}, {"a", 1, 9}};
    p.named = {"panelvar1", "phx", "ph3x", "phm"};
    p.startDelayMs = 0;
    // Level 10 hides the cover alone, level 7 hides "panel_stop" as well, and the rest hide
    // "stop_mc" and "ophide".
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
    // Taken from the same table as items, so the pick limit and the strip size cannot drift apart.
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
    // For levels 6 to 9 the y equals that of panelIn, 365.55, so the slide is purely horizontal.
    // Level 10 leaves at a slightly different height.
    p.panelOut = n == 10 ? engine::Point{-724.35, 346.15} : engine::Point{-675.25, 365.55};
    p.panelsSlide = true;
    p.panelBlocker = "panel_stop";
    p.closeEvent = EventType::Click;
    p.useEvent = EventType::Press;
    p.hotspotPrefix = "hitobj";
    p.hotspotOffset = 6;
    // Level 10 has end settings of its own. Among the others the second value is true for levels 6
    // to 8 and false for level 9.
    if (n == 10)
        p.end = {{"pbackk_btn"}, false, false, 300};
    else
        p.end = {{"backbtn"}, n <= 8, true, 0};
    return p;
}

Params level6() {
    Params p = levels6to10(6);
    // "s14" stands at positions 7 and 9 because two link clips lead to the same scene. The second
    // group has the prefix "hitj", so its number starts at offset 4 and not 3.
    p.links = {{"hit", 9, 3, table({"s2", "s3", "s5", "s7", "s8", "s11", "s14", "s18", "s14"})},
               {"hitj", 7, 4, table({"s15", "s17", "s19", "s20", "s21", "s23", "s25"})}};
    p.secondOverview = "s1";
    // Rule order matters in the rows with two icons. For item 1, "ph13" sets frame 1 in both
    // places; if "opennumber" is set too, its rule runs later and leaves the item on frame 2 and
    // "boxx" on frame 3.
    p.panels = {panel610(2, 1, {icon("ph1", 2)}),
                panel610(1, 2, {iconAnd("ph13", 1, "boxx", 1), iconAnd("opennumber", 2, "boxx", 3)}, "n3", "a3"),
                panel610(6, 3, {icon("phx", 2)}, "n7", "a7"),
                panel610(7, 4, {icon("ph4", 2)}),
                panel610(11, 5, {icon("ph7", 2)}),
                panel610(12, 6, {icon("ph8", 2)}),
                panel610(13, 7, {iconAnd("ph14", 1, "matchh", 1), iconAnd("openmatch", 2, "matchh", 3)}, "n14", "a14")};
    // "opennumber" works twice: it changes the icon of item 1 above and heads the clue row for
    // item 2 here.
    p.clues = {{"opennumber", "fr1", {2}}, {"openfinal", "fr2", {12}}, {"opendrag", "fr3", {7}}, {"openstar", "fr4", {11}}};
    // The counter starts at 10 and has 4 parts, so its "k" flags run from 10 to 10 + 4 - 1 = 13,
    // the range added to families below. The two have to change together.
    p.counter = {10, "button", 6, 4, "k", "ggcout", "ggvar", "butt_txt"};
    p.families.push_back({"k", 10, 13});
    // Appended, not assigned, so that the names from the shared layout are kept.
    p.named.insert(p.named.end(), {"ggvar", "opennumber", "openlight", "openmaple", "openfinal", "openswap", "opendraw",
                                   "opendrag", "openstar", "openmatch"});
    return p;
}

Params level7() {
    Params p = levels6to10(7);
    p.links = {{"hit", 16, 3, table({"s1", "s2", "s3", "s4", "s5", "s6", "s10", "s11", "s16", "s17", "s21", "s23",
                                     "s24", "s26", "s27", "s29"})}};
    // The second and third arguments give the item and panel numbers apart, and three of these
    // rows carry a yields flag with its once flag, such as "n7" and "a7" for item 6.
    p.panels = {panel610(6, 1, {iconAnd("ph1", 1, "blbox", 1), iconAnd("openpan", 2, "blbox", 3)}, "n7", "a7"),
                panel610(8, 2, {icon("ph2", 2)}),
                panel610(10, 3, {icon("ph3x", 2), icon("use10", 3), icon("openwheel", 4)}, "n11", "a11"),
                panel610(11, 4, {icon("ph4", 2), icon("ph6", 3)}, "n12", "a12"),
                panel610(12, 5, {iconAnd("ph5", 2, "diarry", 2)}),
                panel610(17, 6, {icon("ph9", 2)}),
                panel610(18, 7, {icon("phm", 2)})};
    // "panel_stop" is also this level's panelBlocker. A HideOnSelect step placed after OpenPanel
    // would hide the blocker that openPanel() had just shown.
    p.hideOnSelect = {"panel_stop"};
    p.clues = {{"opendesign", "fr1", {8}}, {"opendiary", "fr2", {12}}, {"openphone", "fr3", {18}}, {"openwheel", "fr4", {17}}};
    p.named.insert(p.named.end(), {"openpan", "opendesign", "opendiary", "opennumber", "opencolor", "openphone", "openwheel"});
    return p;
}

Params level8() {
    Params p = levels6to10(8);
    // Links 11 and 12 both lead to "s23", so the repeated label has to stay; dropping it would
    // shift link 13 to the wrong scene.
    p.links = {{"hit", 13, 3, table({"s1", "s2", "s4", "s5", "s8", "s10", "s11", "s15", "s16", "s21", "s23", "s23", "s17"})}};
    p.panels = {panel610(1, 1, {icon("ph1", 2)}, "n2", "a2"),
                panel610(3, 2, {icon("use1", 2)}),
                panel610(4, 3, {icon("ph5", 2)}),
                panel610(5, 4, {icon("ph6", 2)}),
                panel610(8, 5, {icon("ph7", 2)}),
                panel610(7, 6, {iconAnd("ph8", 1, "roundbox", 1), iconAnd("openround", 2, "roundbox", 3)}, "n9", "a9"),
                panel610(11, 7, {icon("ph9", 2)}),
                panel610(14, 8, {iconAnd("ph10", 1, "blackbox", 1), iconAnd("openblack", 2, "blackbox", 3)}, "n12", "a12"),
                panel610(12, 9, {iconAnd("ph11", 2, "pinkfile", 2)})};
    // The first row lists two items, 3 and 4, under one flag.
    p.clues = {{"openpaper", "fr1", {3, 4}}, {"openblack", "fr2", {11}}, {"openfile", "fr3", {12}},
               {"openround", "fr4", {8}}, {"openhouse", "fr5", {5}}};
    p.counter = {10, "coins", 5, 5, "k", "ggcout", "ggvar", "coin_txt"};
    // Matches the counter above: five parts from 10 on end at 14.
    p.families.push_back({"k", 10, 14});
    p.named.insert(p.named.end(), {"ggvar", "opendesign", "openpaper", "openblack", "openfile", "openround", "openhouse"});
    return p;
}

Params level9() {
    Params p = levels6to10(9);
    p.links = {{"hit", 9, 3, table({"s2", "s3", "s7", "s10", "s13", "s16", "s37", "s38", "s27"})},
               {"hitj", 7, 4, table({"s17", "s21", "s25", "s29", "s30", "s33", "s35"})}};
    p.secondOverview = "s1";
    // Panel numbers skip 3, so the place in this list is not the panel number: the row for item 6
    // is at index 2 but opens panel4_mc.
    p.panels = {panel610(4, 1, {icon("ph12", 2)}),
                panel610(1, 2, {icon("use2", 6)}, "n4", "a4"),
                panel610(6, 4, {icon("ph5", 2)}, "n7", "a7"),
                panel610(8, 5, {iconAnd("ph7", 1, "boxx", 1), iconAnd("openlamp", 2, "boxx", 3)}, "n9", "a9"),
                panel610(10, 6, {icon("ph9", 2)}),
                panel610(12, 7, {icon("ph10", 2)}),
                panel610(13, 8, {icon("ph11", 2)}),
                panel610(16, 9, {icon("use8", 2)}, "n18", "a18")};
    p.clues = {{"opennum", "fr1", {10}}, {"opensymbol", "fr2", {12}}, {"opennums", "fr3", {13}}, {"openarrow", "fr4", {4}}};
    p.named.insert(p.named.end(), {"openshape", "opennumber", "openglass", "openlipstic", "openlamp", "opennum",
                                   "opensymbol", "opennums", "openarrow", "openswap"});
    return p;
}

Params level10() {
    Params p = levels6to10(10);
    // No scene layout: two views zoom in place; the views' own back buttons zoom out.
    p.backButton = "";
    p.backOnScenes = false;
    PanelSpec paper = panel610(6, 2, {icon("use1", 2)});
    // The once flag does not share its number with the yields flag here: "n9" goes with "a4",
    // where levels 6 to 9 use equal numbers. Of the two icons, "use3" wins when both flags are
    // set.
    PanelSpec remote = panel610(2, 4, {icon("use2", 2), icon("use3", 3)}, "n9", "a4");
    PanelSpec bottle = panel610(11, 3, {icon("g1", 2), icon("use4", 3)}, "n10", "a3");
    PanelSpec pouch = panel610(7, 5, {icon("fd", 2)}, "n8", "a5");
    // These four panels come to rest at points of their own instead of the common panelIn.
    paper.in = {568.45, 315.05};
    remote.in = {604.55, 284.15};
    bottle.in = {618.85, 224.25};
    pouch.in = {515.7, 306.9};
    // openPanel() ignores spec.in unless hasIn is set. The loop changes the local specs through
    // pointers, so it has to run before they are copied into p.panels.
    for (PanelSpec* s : {&paper, &remote, &bottle, &pouch}) s->hasIn = true;
    p.panels = {paper, remote, bottle, pouch};
    p.clues = {{"", "fr1", {6}}};
    ZoomView v1;
    v1.label = "bg1";
    // The leading 0 keeps the factors 1-based, as in table(): entry 5 is 4.8. There are 12 usable
    // factors here and 8 in the second view.
    v1.factors = {0, 8, 8, 3, 9, 4.8, 4, 9, 7, 6, 8, 3, 9};
    v1.backButton = "pback_btn";
    v1.link = "next_btn";
    // The two views point at each other: this target is the label of the second view, and its
    // target is "bg1". Renaming a label means changing the other view's linkTarget too.
    v1.linkTarget = "s1";
    v1.numberField = "pzhbg1";
    ZoomView v2;
    v2.label = "s1";
    v2.factors = {0, 5, 9, 4, 4, 4, 5, 7, 7};
    v2.backButton = "pbackk_btn";
    v2.link = "nxtbtn";
    v2.linkTarget = "bg1";
    // Set for this view alone; the first one keeps the default.
    v2.linkHiddenWhileZoomed = true;
    v2.numberField = "pchbg1";
    p.zoom.views = {v1, v2};
    p.named.insert(p.named.end(), {"su", "sb", "hh", "g1", "fd", "gg", "gg1"});
    return p;
}

}  // namespace

// Builds a fresh Params on each call. A number outside 1 to 10 yields level 1's table, and its
// level field then reads 1 and not the number asked for.
Params Params::forLevel(int n) {
    switch (n) {
        case 1: return level1();
        case 2: return level2();
        case 3: return level3();
        case 4: return level4();
        case 5: return level5();
        case 6: return level6();
        case 7: return level7();
        case 8: return level8();
        case 9: return level9();
        case 10: return level10();
        default: break;
    }
    return level1();
}

}  // namespace framework
