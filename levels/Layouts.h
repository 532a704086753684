#pragma once
// What the rows of several levels share: the table helpers and the layouts of the levels that
// run one strip variant (3 to 5, 6 to 10). A level's own row starts from its layout.
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Params.h"
#include "framework/Rules.h"

namespace levels {

// A link table: entry 0 is "" and never used, entry N the label of link N.
std::vector<std::string> table(std::initializer_list<const char*> labels);
framework::IconRule icon(const std::string& flag, int frame, const std::string& child = "");
// An icon rule that also sends a content clip of the panel to a frame.
framework::IconRule iconAnd(const std::string& flag, int frame, const std::string& prop, int propFrame);
framework::PanelSpec panel(int item, const std::string& name, const std::string& close, const std::string& guard);
// A close-up panel of levels 6 to 10: item -> panel<K>_mc closed by close<K>; closing it
// consumes the item once `yields` is set, recorded by `once`.
framework::PanelSpec panel610(int item, int k, std::vector<framework::IconRule> icons,
                              const std::string& yields = "", const std::string& once = "");

// Levels 3 to 5: `panels` panels panel1_mc.. closed by close1_mc..
framework::Params layout3to5(int level, int panels);
// Levels 6 to 10, with `items` items on the strip.
framework::Params layout6to10(int level, int items);

}  // namespace levels
