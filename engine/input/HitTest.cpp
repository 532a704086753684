/*
 * Finds which object a press lands on by walking the display tree from front to back. A recursive
 * search reports both whether art was hit and who claims it, so art that cannot claim a press
 * itself is passed up to an enclosing container. The public function turns a hit that nobody
 * claimed into nullptr.
 */
#include "engine/input/HitTest.h"

#include "engine/display/Container.h"

namespace engine {

namespace {

// `found` with a null target means that art was hit but its object passes the hit on; the caller
// must look for a claimant.
struct Hit {
    bool found = false;
    DisplayObject* target = nullptr;
};

Hit hitAt(DisplayObject* o, Point stagePoint) {
    if (!o->visible()) return {};
    bool claimable = o->interactive() && o->mouseEnabled;
    if (auto* c = dynamic_cast<Container*>(o)) {
        const auto& kids = c->children();
        // Later children are drawn over earlier ones, so the search runs from the last to the
        // first.
        for (size_t i = kids.size(); i-- > 0;) {
            Hit h = hitAt(kids[i].get(), stagePoint);
            if (!h.found) continue;
            if (!c->mouseChildren || !h.target) {
                if (claimable) return {true, o};
                continue;  // a disabled container lets the point through
            }
            return h;
        }
    }
    if (const auto* items = o->art()) {
        if (!items->empty()) {
            // Reached only when no child settled the hit, so a container's own art lies beneath
            // its children.
            Point local = o->globalToLocal(stagePoint);
            for (const ArtItem& it : *items) {
                if (!it.contains(local)) continue;
                if (claimable) return {true, o};
                if (!o->interactive()) return {true, nullptr};
                // An interactive object with mouseEnabled off reports no hit at all, so siblings
                // behind it are still tried.
                break;
            }
        }
    }
    return {};
}

}  // namespace

DisplayObject* hitTargetAt(DisplayObject& root, Point stagePoint) {
    Hit h = hitAt(&root, stagePoint);
    return h.found ? h.target : nullptr;
}

}  // namespace engine
