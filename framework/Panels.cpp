// Selection of strip items and the close-up panels they open.
#include "framework/Panels.h"

#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== selection

Panels::Panels(Level& level, const PanelsSpec& s, const VariantRules& rules) : level_(level), s_(s), rules_(rules) {
    // Entries share their index with s_.list, and 0 means closed. openPanel and closePanel test
    // this entry, so opening an open panel or closing a closed one does nothing.
    panelOpen_.assign(s_.list.size(), 0);
}

void Panels::exposeFields() {
    level_.exposeField("selected", &selected_);
    level_.exposeField("dummy", engine::Field{[this] { return selected_ ? std::to_string(selected_) : std::string("null"); },
                                              {}});
}

engine::Glow Panels::selectionGlow() {
    engine::Glow g;
    g.color = engine::Color::rgb(0xFFFFFF);
    g.blur = 7;
    g.strength = 7;
    return g;
}

// The weak pointer gives null once the clip is gone, even if selected_ still holds its number. The
// returned pointer owns nothing, so use it at once and don't store it.
DisplayObject* Panels::selectedClip() const { return selectedClip_.lock().get(); }

void Panels::fillnull() {
    for (int n = 1; n <= level_.params().strip.items; ++n)
        if (DisplayObject* o = level_.strip().itemClip(n)) o->setGlow(std::nullopt);
    // The smaller of the two counts bounds the sweep: 12 items and 8 slots clear slots 1 to 8.
    for (int k = 1; k <= std::min(level_.params().strip.items, level_.params().strip.slots); ++k)
        if (DisplayObject* s = level_.strip().slotClip(k)) s->setGlow(std::nullopt);
}

void Panels::deselect() {
    fillnull();
    selected_ = 0;
    selectedClip_.reset();
    // The hook comes last, so it already sees selected() as 0.
    level_.onDeselected();
}

void Panels::selectTap(Event& e) {
    if (!e.currentTarget) return;
    // With an offset of 3, "obj12" gives item 12. A number outside 1..items is ignored.
    int n = numberAt(e.currentTarget->name, size_t(level_.params().strip.itemOffset));
    if (n >= 1 && n <= level_.params().strip.items) select(n);
}

// Reads the guard flags on the level, not panelOpen_, so a guard set by other code also counts as
// an open panel.
bool Panels::anyPanelOpen() const {
    for (const PanelSpec& s : s_.list)
        if (level_.flag(s.guard)) return true;
    return false;
}

int Panels::panelOfItem(int item) const {
    for (size_t i = 0; i < s_.list.size(); ++i)
        if (s_.list[i].item == item) return int(i);
    return -1;
}

// Runs the variant's select steps in table order, and that order matters: until the Select step
// runs, selected_ and selectedClip_ still describe the previous item, which the glow-dropping
// steps rely on. An item without a clip returns before any step, leaving the old selection as it
// was.
void Panels::select(int n) {
    DisplayObject* clip = level_.strip().itemClip(n);
    if (!clip) return;
    const int panel = panelOfItem(n);
    for (SelectStep step : rules_.select) switch (step) {
        case SelectStep::HideOnSelect:
            for (const std::string& h : s_.hideOnSelect) level_.show(h, false);
            break;
        case SelectStep::DropLastGlow:
            if (DisplayObject* last = selectedClip()) {
                last->setGlow(std::nullopt);
                fillnull();
            }
            break;
        case SelectStep::ClearGlowsIfSelected:
            if (selected_) fillnull();
            break;
        case SelectStep::DropSelection:
            // Unlike deselect(), this doesn't call onDeselected, since another item is being
            // tapped.
            if (selected_) {
                fillnull();
                forgetSelection();
            }
            break;
        case SelectStep::ClearGlows: fillnull(); break;
        case SelectStep::Glow:
            clip->setGlow(selectionGlow());
            if (DisplayObject* s = level_.strip().slotClip(level_.strip().itemSlot(n))) s->setGlow(selectionGlow());
            break;
        case SelectStep::Select:
            // Clip and number are both stored before the hook, so onSelected can read the new
            // selection.
            selectedClip_ = clip->self();
            selected_ = n;
            level_.onSelected(n);
            break;
        case SelectStep::OpenPanel:
            // While any guard is set, a tap on a panel item opens no second panel.
            if (panel >= 0 && !anyPanelOpen()) openPanel(panel);
            break;
        case SelectStep::PanelItemNotSelected:
            // Only the number is cleared. selectedClip_ keeps pointing at the panel item, so a
            // later DropLastGlow can still find it, while steps that test selected_ see no
            // selection.
            if (panel >= 0) selected_ = 0;
            break;
    }
}

void Panels::forgetSelection() {
    selected_ = 0;
    selectedClip_.reset();
}

// ====================================================================== panels

void Panels::openPanel(int index) {
    // The range test must come before the panelOpen_ lookup, as panelOfItem can give -1.
    if (index < 0 || index >= int(s_.list.size()) || panelOpen_[size_t(index)]) return;
    const PanelSpec& spec = s_.list[size_t(index)];
    DisplayObject* panel = level_.part(spec.panel);
    DisplayObject* item = level_.strip().itemClip(spec.item);
    const Point in = spec.hasIn ? spec.in : s_.in;
    panelOpen_[size_t(index)] = 1;
    level_.setFlag(spec.guard, true);
    if (rules_.openEndsSelection) forgetSelection();
    level_.setOphide(true);
    level_.show(s_.blocker, true);
    // The strip icon is hidden while its panel is up; the close steps decide whether it comes
    // back.
    if (item) item->setVisible(false);
    if (panel) {
        panel->setVisible(true);
        if (s_.slide) {
            engine::TweenProps to;
            to.x = in.x;
            to.y = in.y;
            engine::Runtime::get().tweens().tween(panel, kPanelSlideMs, to, engine::Ease::QuadOut);
        } else {
            panel->setPos(in.x, in.y);
        }
        if (auto* pc = dynamic_cast<Container*>(panel))
            if (DisplayObject* close = pc->find(spec.close)) {
                close->on(s_.closeEvent, this, &Panels::closeTap);
                close->buttonMode = true;
            }
    }
}

// One handler serves every panel. The tapped button is matched by identity, not name, because
// several panels may call their button "close_mc".
void Panels::closeTap(Event& e) {
    for (size_t i = 0; i < s_.list.size(); ++i) {
        auto* panel = dynamic_cast<Container*>(level_.part(s_.list[i].panel));
        if (panel && e.currentTarget && panel->find(s_.list[i].close) == e.currentTarget) {
            closePanel(int(i));
            return;
        }
    }
}

void Panels::applyIcons(const PanelSpec& spec) {
    DisplayObject* item = level_.strip().itemClip(spec.item);
    auto* panel = dynamic_cast<Container*>(level_.part(spec.panel));
    for (const IconRule& r : spec.icons) {
        if (!level_.flag(r.flag)) continue;
        DisplayObject* target = item;
        if (!r.child.empty()) {
            auto* ic = dynamic_cast<Container*>(item);
            // A missing child leaves target null, so the icon's frame change is skipped but the
            // panel's prop clip is still moved.
            target = ic ? ic->find(r.child) : nullptr;
        }
        if (auto* c = dynamic_cast<Clip*>(target)) c->gotoAndStop(r.frame);
        if (!r.prop.empty() && panel)
            if (auto* pc = dynamic_cast<Clip*>(panel->find(r.prop))) pc->gotoAndStop(r.propFrame);
    }
}

void Panels::closePanel(int index) {
    if (index < 0 || index >= int(s_.list.size()) || !panelOpen_[size_t(index)]) return;
    // Cleared before the steps run, so a nested call to close the same panel returns at once.
    panelOpen_[size_t(index)] = 0;
    const PanelSpec spec = s_.list[size_t(index)];
    DisplayObject* panel = level_.part(spec.panel);
    // The close shows the panel item again only while it still holds its slot: a puzzle's clue
    // removal or a use may have taken it off the strip while its panel was open.
    DisplayObject* item = level_.strip().holdsSlot(spec.item) ? level_.strip().itemClip(spec.item) : nullptr;
    const Point out = s_.out;
    // Brings the icon back at full alpha unless the keep-out flag is set or the item has lost its
    // slot. It captures locals by reference, so it must not outlive this call.
    auto itemBack = [&](bool rescale) {
        if (level_.flag(spec.keepOutFlag) || !item) return;
        item->setVisible(true);
        if (rescale) item->setScale(1);
        item->setAlpha(1);
    };
    // The steps run in the variant's order. A step that tests a flag sees what earlier steps in
    // the same close have set or cleared.
    for (CloseStep step : rules_.close) switch (step) {
        case CloseStep::ClearGlows: fillnull(); break;
        case CloseStep::PanelAtOut:
            if (panel) panel->setPos(out.x, out.y);
            break;
        case CloseStep::SlideOut:
            if (panel) {
                engine::TweenProps to;
                to.x = out.x;
                to.y = out.y;
                engine::Runtime::get().tweens().tween(panel, kPanelSlideMs, to, engine::Ease::QuadOut);
            }
            break;
        case CloseStep::HideBlocker: level_.show(s_.blocker, false); break;
        case CloseStep::HideCover: level_.setOphide(false); break;
        case CloseStep::ClearGuard: level_.setFlag(spec.guard, false); break;
        case CloseStep::ClearSelection: forgetSelection(); break;
        case CloseStep::Icons: applyIcons(spec); break;
        case CloseStep::UsedContent:
            // Until useFlag is set, closing just shows the item again. After that the icons are
            // updated first and the item is consumed last, while item and panel are still in place
            // for the icon rules.
            if (level_.flag(spec.useFlag)) {
                applyIcons(spec);
                if (item) item->setVisible(true);
                if (level_.flag(spec.consumeFlag)) level_.strip().consume(spec.item);
            } else if (item) {
                item->setVisible(true);
            }
            break;
        case CloseStep::ItemBackRescaled: itemBack(true); break;
        case CloseStep::ItemBack: itemBack(false); break;
        case CloseStep::ClueFlag: level_.setFlag(spec.clueFlag); break;
        case CloseStep::ItemBackOrConsume:
            // With no consumeFlag, or while it is unset, the item returns without its glow. The
            // first close after it is set records onceFlag and consumes the item; later closes do
            // neither, so the item is not consumed twice.
            if (spec.consumeFlag.empty() || !level_.flag(spec.consumeFlag)) {
                if (item) {
                    item->setVisible(true);
                    item->setGlow(std::nullopt);
                }
            } else if (!level_.flag(spec.onceFlag)) {
                level_.setFlag(spec.onceFlag);
                level_.strip().consume(spec.item);
            }
            break;
    }
}


}  // namespace framework
