#pragma once
// The room mechanics every level shares. Level keeps the room flags, the scenes and back
// navigation, item assemblies, clue items, the start function and the end sequence; it owns
// the parts made from the row's slices: the inventory strip (strip()), the selection and the
// close-up panels (panels()), the use hotspots (uses()) and level 10's in-place zoom (zoom()).
// A level class derives from Level, hands it its row (levels::row(n), adjusted where it must)
// and declares its scenes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "framework/Panels.h"
#include "framework/Params.h"
#include "framework/Rules.h"
#include "framework/Scenes.h"
#include "framework/Strip.h"
#include "framework/Uses.h"
#include "framework/Zoom.h"

namespace shell {
class Main;
}

namespace framework {

// The digits of `name` from index `offset` ("hit7", 3 -> 7); 0 when there are none.
int numberAt(const std::string& name, size_t offset);

class Level : public engine::Clip {
public:
    explicit Level(Params p);
    ~Level() override;

    const Params& params() const { return p_; }
    // The running level (the shell's bgClip), or nullptr.
    static Level* current();
    static shell::Main* shell();  // Main::instance(), may be nullptr in tests

    // ---------------------------------------------------------------- room flags
    bool flag(const std::string& name) const;
    bool flag(const std::string& family, int n) const { return flag(family + std::to_string(n)); }
    // A condition of flags: "a", "a+!b" (a set, b unset), "a|b+c" (any of the alternatives);
    // "" : false.
    bool holds(const std::string& condition) const;
    void setFlag(const std::string& name, bool v = true);
    void setFlag(const std::string& family, int n, bool v = true) { setFlag(family + std::to_string(n), v); }
    bool allFlags(const std::vector<std::string>& names) const;
    // Flags, guards and the strip's numbers are fields for the scripted-play runner.
    std::optional<std::string> fieldValue(const std::string& key) const override;
    bool setFieldValue(const std::string& key, const std::string& value) override;

    // ---------------------------------------------------------------- parts
    engine::DisplayObject* part(const std::string& path) const;  // find(path), or nullptr
    engine::Clip* clipPart(const std::string& path) const;
    void show(const std::string& path, bool visible);           // no-op when missing
    void toFrame(const std::string& path, int frame);           // gotoAndStop when a clip
    void setOphide(bool visible);                                // the shell's cover
    void showStop(bool visible);                                 // stop_mc

    // ---------------------------------------------------------------- scenes
    struct Scene {
        std::string label{};
        std::string parent{};  // pushed on the back stack on every entry ("" : none)
        std::string clue{};    // clue flag set on every entry ("" : none)
        int back = -1;       // level 1: 0 hide / 1 show the back button; -1 : the level's rule
    };
    // Registers the scene's frame script. On each entry, in order: the timeline stops; the back
    // button is shown or hidden (level 1 by `back`, levels 2..5 by currentbg); the parent is
    // pushed; the clue flag is set; levels 6..9 wire the scene's back button; then `script`
    // (the scene's wiring and restores).
    void scene(const Scene& s, std::function<void()> script = {});
    // The level's scenes as rows (framework/Scenes.h): each entry, after the steps above, wires
    // the overview (start function, controls, links of set 0) or the second overview's links,
    // the in-scene links (hidden once done), the use hotspots, the pick-ups and counter pieces,
    // applies the level's restores, then runs the row's own script.
    void scenes(std::vector<SceneRow> rows);
    // The level's restores, applied on every scene entry before the scene's script.
    void restores(std::vector<Restore> rows) { restores_ = std::move(rows); }
    const std::vector<Restore>& restoreRows() const { return restores_; }
    const std::vector<SceneRow>& sceneRows() const { return sceneRows_; }
    // Applies the restore rows that act on this scene (those of `path` only, when given).
    void applyRestores(const std::string& path = "");
    void goScene(const std::string& label);  // unknown or empty label: nothing
    // Back navigation.
    const std::vector<std::string>& backStack() const { return backStack_; }
    void pushBack(const std::string& label) { backStack_.push_back(label); }
    void back();                      // level 1: backFixed; else pop and go; empty: nothing
    void backTap(engine::Event&);     // the back button
    void currentbg(const std::string& label);  // the back button hidden on the overview only
    void setBackVisible(bool v);
    // Overview wiring: the back button (levels 1..5) and both page arrows, once each.
    void wireControls();
    // Overview links of set `index` of ScenesSpec::links (0: hq / hit, 1: hitj), hand cursor.
    void wireLinks(int index = 0);
    void linkTap(engine::Event& e);  // an overview link (its set found by the name's prefix)
    // An in-scene link: a tap goes to `label` (hand cursor, sceneLinkEvent).
    void wireSceneLink(engine::DisplayObject* hotspot, const std::string& label);
    void wireSceneLink(const std::string& path, const std::string& label);
    // Levels 6..9: the overview's script: the start function after 0 ms, the page arrows, the
    // overview links (set 0).
    void enterOverview();

    // ---------------------------------------------------------------- start
    void callStart();     // from the overview's script: at once, or after StartSpec::delayMs
    void startFunction(); // hides the start clips; once: the level timer, the strip, onFirstStart
    bool started() const { return flag(p_.start.guard); }

    // ---------------------------------------------------------------- inventory strip
    Strip& strip() { return strip_; }
    const Strip& strip() const { return strip_; }

    // ---------------------------------------------------------------- selection and panels
    Panels& panels() { return panels_; }
    const Panels& panels() const { return panels_; }

    // ---------------------------------------------------------------- uses
    Uses& uses() { return uses_; }
    const Uses& uses() const { return uses_; }
    void wireHotspot(engine::DisplayObject* hotspot) { uses_.wire(hotspot); }
    void wireHotspot(const std::string& path) { uses_.wire(part(path)); }
    // Item assembly completion: `ms` later, `done` runs if every flag is set.
    void checkAfter(double ms, std::vector<std::string> flags, std::function<void()> done);
    void freefun(int k);   // clue item removal of UsesSpec::clues[k-1]
    void interAd();        // asks the shell for an interstitial advert

    // ---------------------------------------------------------------- in-place zoom (level 10)
    Zoom& zoom() { return zoom_; }
    const Zoom& zoom() const { return zoom_; }

    // ---------------------------------------------------------------- end
    void runEndSequence(); // hide controls, options, incFunc, scoreFunc<N>, end function
    void endFunction();    // the shell goes to "escapepage"
    bool ended() const { return ended_; }

protected:
    friend class Panels;  // runs onSelected, onDeselected
    friend class Strip;   // runs onPicked
    // Hooks for level content.
    virtual void onFirstStart() {}       // the level's own once-steps of the start function
    virtual void onPicked(int /*n*/) {}  // after the picked flag, before the item is stored
    virtual void onSelected(int /*n*/) {}  // after an item became the selection (level 2: a11, hi)
    virtual void onDeselected() {}        // the selection ended
    // Level overrides of this engine hook must call Level::onFrameEntered first.
    void onFrameEntered(int frame) override;

private:
    void declareFlags();

    Params p_;
    const VariantRules* rules_;
    std::map<std::string, bool> flags_;
    std::vector<std::string> backStack_{};
    std::vector<SceneRow> sceneRows_{};
    std::vector<Restore> restores_{};
    void enterRow(const SceneRow& row);
    bool ended_ = false;
    Strip strip_;
    Panels panels_;
    Uses uses_;
    Zoom zoom_;
};

// A prop clip of a scene (or of a panel): an openable, an animated prop, a view copy, an end
// clip, or a holder of pick-ups, hotspots and links. Derive from it, and in the constructor say
// what each frame does; several calls for one frame add up, in call order.
//
//   myprop() {
//       restore(1, {{"a3", 2}, {"temp3", 3}});     // frame 1: to 2 once a3, then to 3 once temp3
//       step(2, 300);                               // frame 2: 300 ms later to frame 3
//       pickup(3, "thinks4");                       // frame 3: offer item 4 (hidden once taken)
//       onFrame(3, [this] { ... });
//   }
class Prop : public engine::Clip {
public:
    Prop();
    // The level this prop belongs to: the nearest Level up the parent chain, else the shell's
    // bgClip.
    Level* level() const;
    bool flag(const std::string& name) const;

    void onFrame(int frame, std::function<void()> fn);
    // Animation step: `ms` after entering `frame`, go to `to` (0: frame + 1), if the clip still
    // shows `frame` then. The delay belongs to this clip and dies with its scene.
    void step(int frame, double ms, int to = 0);
    // Restore on entering `frame`: for each (flag, target) in order, go to target if the flag
    // is set (so the latest state the flags allow wins; the target frames cascade on).
    void restore(int frame, std::vector<std::pair<std::string, int>> rules);
    // On entering `frame`, send child `child` to `target` if `flag` is set (rules in order).
    void restoreChild(int frame, const std::string& child, std::vector<std::pair<std::string, int>> rules);
    // On entering `frame`, wire pick-up `child` to the level (hidden once taken).
    void pickup(int frame, const std::string& child);
    // On entering `frame`, hide `child` if `flag` is set (view copies of taken pick-ups).
    void hideIf(int frame, const std::string& child, const std::string& flag);
    // On entering `frame`, wire `child` as an in-scene link to `label`.
    void link(int frame, const std::string& child, const std::string& label);
    // On entering `frame`, wire `child` with its own use pair (level 1 targets).
    void use(int frame, const std::string& child, UsePair pair);
    // On entering `frame`, wire `child` to the level's common use handler (levels 2..10).
    void hotspot(int frame, const std::string& child);
    // On entering `frame`, wire counter piece `child` (levels 6, 8; hidden once taken).
    void counterPiece(int frame, const std::string& child);
    // On entering `frame`, `child` gets the hand cursor; pointer down on it sets `flag` on the
    // level ("" : none) and sends this clip to `to` (a clue card: flag, then its clue frame).
    void clueTap(int frame, const std::string& child, const std::string& flag, int to = 2);
    // `frame` is the end frame: entering it runs the level's end sequence.
    void endFrame(int frame);

private:
    std::map<int, std::vector<std::function<void()>>> frameFns_;
};

}  // namespace framework
