#pragma once
// The selection of strip items and the close-up panels they open, an object the level owns,
// made from the row's PanelsSpec and the variant's rules (framework/Rules.cpp): a tap on an item selects it
// (or opens its panel), a panel's close button closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/DisplayObject.h"
#include "framework/Params.h"


namespace framework {

class Level;
struct VariantRules;

class Panels {
public:
    Panels(Level& level, const PanelsSpec& s, const VariantRules& rules);

    // ---------------------------------------------------------------- selection
    int selected() const { return selected_; }          // 0 : none
    engine::DisplayObject* selectedClip() const;        // dummy (level 1: dummyObjMc)
    void selectTap(engine::Event& e);  // a tap on a strip item
    void select(int n);
    void fillnull();                   // clears the glows of items and slots
    void deselect();                   // glows cleared, no selection, onDeselected
    void forgetSelection();            // no selection, without the onDeselected hook
    static engine::Glow selectionGlow();

    // ---------------------------------------------------------------- panels
    bool anyPanelOpen() const;
    int panelOfItem(int item) const;   // index into PanelsSpec::list, -1
    void openPanel(int index);
    void closePanel(int index);
    void closeTap(engine::Event& e);   // a panel's close button

    void exposeFields();  // selected, dummy on the level

private:
    void applyIcons(const PanelSpec& spec);

    Level& level_;
    const PanelsSpec& s_;
    const VariantRules& rules_;
    int selected_ = 0;
    std::weak_ptr<engine::DisplayObject> selectedClip_;
    std::vector<char> panelOpen_{};
};

}  // namespace framework
