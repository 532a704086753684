#pragma once
// The uses of a level, an object the level owns: its use table and the handler of its use
// hotspots, run in the steps its strip variant gives (framework/Rules.cpp).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Event.h"
#include "framework/Params.h"

namespace engine {
class DisplayObject;
}

namespace framework {

class Level;
struct VariantRules;

// What one use does: a row of the level's use table (Uses::set). Level 1 wires each row on its
// own target (Uses::wire finds the row by the target's name); levels 2..10 try the rows in
// order in the common use handler.
struct UsePair {
    std::string name{};    // level 1: the use's name ("pan_fun")
    std::string target{};  // level 1: the instance name of the clip it is wired on ("niddle")
    int item = 0;          // selected item number needed; 0 : no item (level 1 taps)
    int hotspot = 0;       // levels 3..10: K of hitstobj<K> / hitobj<K>; 0 : any hotspot
    std::string scene{};     // current scene label needed; "" : any scene
    std::string flag{};      // use flag set on a match
    bool flagUnset = true; // level 1: the pair acts only while its flag is unset
    bool targetAtFrame1 = true;  // level 1: the tapped target (when a clip) must show frame 1
    std::function<bool()> when{};   // further conditions (gates, prop frames)
    int targetTo = 0;               // the tapped clip to this frame (0 : stays)
    std::vector<std::pair<std::string, int>> moves{};  // props of the level to these frames
    std::function<void()> effect{}; // the prop change the moves do not say, after them
    bool consume = true;   // the item leaves the strip (false for the counter item)
    bool hideHotspot = false;     // levels 3..10
    bool showStop = false;        // levels 6..10: stop_mc shown before an animation
    bool interAd = false;         // ask the shell for an interstitial advert
    // Levels 6, 8: a row of the counter item: needs the counter's gate flag, lowers the count
    // and rewrites its text; the item leaves the strip when the count reaches 0.
    bool counter = false;
    std::function<void()> afterFree{};  // levels 6..10: after the item's slot is freed, before the compaction
};

class Uses {
public:
    Uses(Level& level, const UsesSpec& s, const VariantRules& rules);

    void set(std::vector<UsePair> rows) { rows_ = std::move(rows); }
    const std::vector<UsePair>& rows() const { return rows_; }
    const UsePair* row(const std::string& name) const;  // the row of that name, or nullptr

    // A use hotspot wired to the handler (hand cursor). A hotspot whose row has `hideHotspot`
    // is hidden on every later wiring once that row's flag is set (levels 3..10).
    void wire(engine::DisplayObject* hotspot);
    void tap(engine::Event& e);  // a use hotspot
    // Level 1: `pair` on its own target, as the row's own handler takes it; true on a match.
    bool use(const UsePair& pair, engine::DisplayObject* target);
    // `target` gets its own handler for `pair` (on the use event, hand cursor).
    void wireOwn(engine::DisplayObject* target, UsePair pair);

private:
    void apply(const UsePair& pr, const std::weak_ptr<engine::DisplayObject>& target);
    void moveProps(const UsePair& pr, engine::DisplayObject* target);

    Level& level_;
    const UsesSpec& s_;
    const VariantRules& rules_;
    std::vector<UsePair> rows_{};
};

}  // namespace framework
