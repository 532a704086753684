#pragma once
// How each strip variant behaves where the four differ: the steps of a selection, of a panel's
// close and of a use, in each variant's order, and the strip's paging and arrow rules. Every
// difference is a value here; the parts of Level (framework/Strip.cpp, Panels.cpp, Uses.cpp)
// run whichever list their variant gives.
#include <vector>

#include "framework/Params.h"

namespace framework {

// The strip shows five slots a page: page p (from 0) starts at slot 5 * p + 1.
inline constexpr int kSlotsPerPage = 5;
constexpr int firstSlotOfPage(int page) { return kSlotsPerPage * page + 1; }
// Levels 6 to 10 keep one "page holds items" flag for each of the pages 1 to 3 (inVar1..3).
inline constexpr int kPageFlags = 3;
// The alphas of a dimmed page arrow.
inline constexpr double kDimArrowAlpha = 0.5;
inline constexpr double kPaleArrowAlpha = 0.58;
// A close-up panel slides in and out in this time (the variants whose panels slide).
inline constexpr double kPanelSlideMs = 500;

enum class SelectStep {
    HideOnSelect,          // the row's hideOnSelect clips hidden
    DropLastGlow,          // a clip selected before (even a panel item): every glow cleared
    ClearGlowsIfSelected,  // an item selected before: every glow cleared
    DropSelection,         // an item selected before: glows cleared, the selection ended
    ClearGlows,            // every glow cleared
    Glow,                  // the item and its slot glow
    Select,                // the item becomes the selection (onSelected)
    OpenPanel,             // a panel item opens its panel while no panel is open
    PanelItemNotSelected,  // a panel item does not stay the selection for a use
};

enum class CloseStep {
    ClearGlows,
    PanelAtOut,         // the panel jumps to its out position
    SlideOut,           // the panel tweens to its out position
    HideBlocker,        // the panel blocker
    HideCover,          // the shell's cover
    ClearGuard,         // the open guard
    ClearSelection,     // the selection forgotten (no onDeselected)
    Icons,              // the icon rules of the panel
    UsedContent,        // once the use flag is set: icons, item back, consumed once its content
                        // flag is set; before it: item back
    ItemBackRescaled,   // unless kept out: item back at scale 1 and alpha 1
    ItemBack,           // unless kept out: item back at alpha 1
    ClueFlag,           // the panel's clue flag set
    ItemBackOrConsume,  // until its content flag is set: item back, glow off; then consumed once
};

enum class UseStep {
    Flag,            // the use flag
    ShowStop,        // stop_mc shown (rows with showStop)
    CountDown,       // counter rows: the count lowered and its text rewritten
    Effect,          // the row's prop change
    HideHotspot,     // rows with hideHotspot
    TakeItem,        // the item hidden and its slot freed (consume; a counter row at count 0)
    AfterFree,       // the row's afterFree
    Compact,         // the strip compacted
    CompactIfTaken,  // compacted when the item left
    InterAd,         // rows with interAd
    Deselect,        // the selection ends
};

// Which arrow state a page turn leaves.
enum class Gate {
    Off,
    On,
    SlotSix,   // on while slot 6 holds an item
    PageFlag,  // on while the flag of page `page` is set (inVar<page>)
};

struct ArrowRule {
    bool any = false;        // false : the turn leaves the arrows as they are
    bool prevOn = false;
    double prevAlpha = -1;   // the alpha of a disabled previous arrow; < 0 : the row's
    Gate next = Gate::Off;
    int page = 0;            // Gate::PageFlag: which page's flag
    double nextAlpha = -1;
    int firstPageFlag = -1;  // 1 set / 0 clear the row's first-page flag; -1 : untouched
};

struct VariantRules {
    // --- strip
    bool itemsTappableAtSetup = true;  // hand cursor on every item at the set-up
    bool itemTappableWhenPlaced = false;
    bool nextArrowFollowsSearch = false;  // a search that takes slot 6 enables the next arrow
    enum class CompactArrows { None, SlotSix, PageFlags } compactArrows = CompactArrows::None;
    // Page flags (inVar1..): recorded on every page turn, they tell the next arrow on pages 1..3.
    bool pageFlags = false;
    std::vector<ArrowRule> afterNext{};  // entry p: the arrows on arriving at page p
    std::vector<ArrowRule> afterPrev{};  // entry p: the arrows on leaving page p backwards

    // --- selection and panels
    std::vector<SelectStep> select{};
    bool openEndsSelection = false;
    std::vector<CloseStep> close{};

    // --- uses of the common handler
    bool ownUseHandlers = false;  // level 1: every pair has its own handler (Level::use)
    bool blockedByPanelBlocker = false;
    bool readsHotspotNumber = true;
    bool everyMatch = false;      // every matching row applies, not just the first
    bool deselectAfterUse = false;  // the selection ends, matched or not
    std::vector<UseStep> use{};   // per matching row
};

const VariantRules& rulesOf(Variant v);

}  // namespace framework
