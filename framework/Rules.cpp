/*
 * Describes as data how the four variants differ, so that shared code can follow one set of rules
 * instead of branching on the level. Each set joins switches, two tables for the page arrows and
 * ordered lists of steps for selecting an item, closing a panel and using an item. The order
 * within a list is part of the behaviour, and the variants differ in it on purpose of their
 * tables. Fields not named in a set keep the defaults of VariantRules, and rulesOf hands out the
 * set for a Variant.
 */
#include "framework/Rules.h"

namespace framework {

namespace {

using S = SelectStep;
using C = CloseStep;
using U = UseStep;
using Arrows = VariantRules::CompactArrows;

// Page turns of levels 1 to 5: the first page sets the first-page flag.
const std::vector<ArrowRule> kClassicNext = {
    {},
    {.any = true, .prevOn = true, .next = Gate::Off, .firstPageFlag = 1},
    {.any = true, .prevOn = true, .next = Gate::Off},
};
// Entry 0 is blank, so rows count from 1. Row 1 mirrors row 1 of kClassicNext: it writes 0 to the
// first-page flag that the other sets to 1, and turns the previous arrow off again.
const std::vector<ArrowRule> kClassicPrev = {
    {},
    {.any = true, .prevOn = false, .next = Gate::SlotSix, .firstPageFlag = 0},
    {.any = true, .prevOn = true, .next = Gate::On},
};
// Levels 6 to 10: the next arrow follows the page flags.
const std::vector<ArrowRule> kFlaggedNext = {
    {},
    {.any = true, .prevOn = true, .next = Gate::PageFlag, .page = 2, .nextAlpha = kDimArrowAlpha},
    {.any = true, .prevOn = true, .next = Gate::PageFlag, .page = 3, .nextAlpha = kPaleArrowAlpha},
    {.any = true, .prevOn = true, .next = Gate::Off, .nextAlpha = kPaleArrowAlpha},
};
// Row n gates the next arrow on page n, while row n of kFlaggedNext gates it on page n + 1: row 2
// here and row 1 there both name page 2. The last row there has no further page and uses
// Gate::Off.
const std::vector<ArrowRule> kFlaggedPrev = {
    {},
    {.any = true, .prevOn = false, .prevAlpha = kDimArrowAlpha, .next = Gate::PageFlag, .page = 1,
     .nextAlpha = kDimArrowAlpha},
    {.any = true, .prevOn = true, .next = Gate::PageFlag, .page = 2, .nextAlpha = kDimArrowAlpha},
    {.any = true, .prevOn = true, .next = Gate::PageFlag, .page = 3, .nextAlpha = kDimArrowAlpha},
};

// There is no `use` list here; `ownUseHandlers` is set instead.
const VariantRules kLevel1 = {
    .itemsTappableAtSetup = false,
    .itemTappableWhenPlaced = true,
    .nextArrowFollowsSearch = true,
    .afterNext = kClassicNext,
    .afterPrev = kClassicPrev,
    .select = {S::DropLastGlow, S::Glow, S::Select, S::OpenPanel, S::PanelItemNotSelected},
    .close = {C::ClearGlows, C::PanelAtOut, C::HideBlocker, C::HideCover, C::ClearGuard, C::UsedContent},
    .ownUseHandlers = true,
};

// Compact stands here without the condition that CompactIfTaken carries in the later sets, and
// both panel steps on closing come after the item's return.
const VariantRules kLevel2 = {
    .afterNext = kClassicNext,
    .afterPrev = kClassicPrev,
    .select = {S::ClearGlowsIfSelected, S::Glow, S::Select, S::OpenPanel},
    .close = {C::HideCover, C::ClearGuard, C::ItemBackRescaled, C::PanelAtOut, C::HideBlocker},
    .blockedByPanelBlocker = true,
    .readsHotspotNumber = false,
    .use = {U::Flag, U::TakeItem, U::Effect, U::InterAd, U::Compact, U::Deselect},
};

// TakeItem and CompactIfTaken come before Flag and Effect, so an effect runs when the item has
// been dealt with and the flag is set. Moving Effect forward would change what it finds in the
// strip.
const VariantRules kLevels3to5 = {
    .nextArrowFollowsSearch = true,
    .compactArrows = Arrows::SlotSix,
    .afterNext = kClassicNext,
    .afterPrev = kClassicPrev,
    .select = {S::DropSelection, S::ClearGlows, S::Glow, S::Select, S::OpenPanel},
    .openEndsSelection = true,
    .close = {C::ClearGlows, C::HideCover, C::ClearGuard, C::ClearSelection, C::HideBlocker, C::Icons,
              C::ItemBack, C::ClueFlag, C::SlideOut},
    .deselectAfterUse = true,
    .use = {U::TakeItem, U::CompactIfTaken, U::Flag, U::Effect, U::HideHotspot, U::InterAd},
};

// Unlike levels 3 to 5, Effect comes before TakeItem, so it runs while the item is still in place,
// and after CountDown. AfterFree has to stay behind TakeItem.
const VariantRules kLevels6to10 = {
    .compactArrows = Arrows::PageFlags,
    .pageFlags = true,
    .afterNext = kFlaggedNext,
    .afterPrev = kFlaggedPrev,
    .select = {S::HideOnSelect, S::DropSelection, S::ClearGlows, S::Glow, S::Select, S::OpenPanel},
    .openEndsSelection = true,
    .close = {C::HideCover, C::ClearGuard, C::ClearSelection, C::HideBlocker, C::Icons, C::ItemBackOrConsume,
              C::ClearGlows, C::SlideOut},
    .everyMatch = true,
    .deselectAfterUse = true,
    .use = {U::Flag, U::ShowStop, U::CountDown, U::Effect, U::HideHotspot, U::TakeItem, U::AfterFree,
            U::CompactIfTaken, U::InterAd},
};

}  // namespace

// The reference is to a constant of this file, so callers may keep it for the whole run.
const VariantRules& rulesOf(Variant v) {
    switch (v) {
        case Variant::Level1: return kLevel1;
        case Variant::Level2: return kLevel2;
        case Variant::Levels3to5: return kLevels3to5;
        case Variant::Levels6to10: return kLevels6to10;
    }
    // Reached only by a value outside the enum. The switch has no default label, which lets a
    // compiler warn when a new Variant has no case.
    return kLevel1;
}

}  // namespace framework
