// The scene rows and the restores of a level (framework/Scenes.h).
#include <algorithm>

#include "framework/LevelParts.h"

namespace framework {

// Splits on '|' first and on '+' inside each alternative, so '+' binds tighter: "use4+!use7|th9"
// holds when use4 is set and use7 is not, or when th9 is set. An empty alternative counts as
// false, because `all` starts out as bar > from.
bool Level::holds(const std::string& condition) const {
    if (condition.empty()) return false;
    size_t from = 0;
    while (from <= condition.size()) {
        size_t bar = condition.find('|', from);
        if (bar == std::string::npos) bar = condition.size();
        bool all = bar > from;
        for (size_t at = from; all && at < bar;) {
            // The smaller of the two also covers a '+' that belongs to a later alternative, and
            // npos when none is left.
            size_t plus = std::min(condition.find('+', at), bar);
            const bool negated = condition[at] == '!';
            all = flag(condition.substr(at + negated, plus - at - negated)) != negated;
            at = plus + 1;
        }
        if (all) return true;
        from = bar + 1;
    }
    return false;
}

void Level::scenes(std::vector<SceneRow> rows) {
    sceneRows_ = std::move(rows);
    for (size_t i = 0; i < sceneRows_.size(); ++i) {
        const SceneRow& r = sceneRows_[i];
        // The callback keeps the index and reads sceneRows_ on each entry, so the table must stay
        // in place after this call.
        scene({.label = r.label, .parent = r.parent, .clue = r.clue, .back = r.back},
              [this, i] { enterRow(sceneRows_[i]); });
    }
}

void Level::enterRow(const SceneRow& row) {
    if (row.overview) enterOverview();
    if (row.linkSet >= 0) wireLinks(row.linkSet);
    if (row.zoomView >= 0) zoom_.enterView(row.zoomView);
    for (const SceneLink& l : row.links) {
        // An empty `needs` is tested apart, since holds("") is false and the link would stay
        // unwired.
        if (l.needs.empty() || holds(l.needs)) wireSceneLink(l.hotspot, l.to);
        if (holds(l.doneWhen)) show(l.hotspot, false);
    }
    for (const std::string& h : row.hotspots) wireHotspot(h);
    for (const std::string& p : row.pickups) strip_.wirePickup(p);
    for (const std::string& c : row.counterPieces) strip_.wireCounterPiece(c);
    applyRestores();
    if (row.script) row.script();
}

void Level::applyRestores(const std::string& path) {
    const std::string here = currentLabel();
    for (const Restore& r : restores_) {
        if (!path.empty() && r.path != path) continue;
        if (!r.scenes.empty() && std::find(r.scenes.begin(), r.scenes.end(), here) == r.scenes.end()) continue;
        DisplayObject* o = part(r.path);
        if (!o) continue;
        // Later entries overwrite earlier ones: with use1 and openswap both set, {{"use1", 2},
        // {"openswap", 3}} gives 3. When none holds, 0 leaves the clip on its current frame.
        int frame = 0;
        for (const auto& [condition, to] : r.frames)
            if (holds(condition)) frame = to;
        if (frame > 0)
            if (auto* c = dynamic_cast<Clip*>(o)) c->gotoAndStop(frame);
        if (holds(r.hiddenWhen)) o->setVisible(false);
        if (holds(r.opaqueWhen)) o->setAlpha(1);
    }
}

}  // namespace framework
