/*
 * Runs a room as a timeline whose labelled frames are scenes, with boolean flags as its memory.
 * Entering a scene runs the script registered by scene(), which stops the timeline, adjusts the
 * back button, records the parent label and then does the scene's own wiring. Taps on links and on
 * the back button end in goScene(), whose frame change brings in the next script. The parts built
 * in the constructor share the level's parameters and rules, and the flags are declared before any
 * scene runs.
 */
#include "framework/LevelParts.h"

#include <algorithm>
#include <cctype>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// The bound is tested before each multiplication, so v cannot overflow: "hit12" from 3 gives 12,
// while "hit1234567" stops at 123456 with a digit left and gives 0. Callers thus treat 0 as no
// number.
int numberAt(const std::string& name, size_t offset) {
    int v = 0;
    bool any = false;
    for (size_t i = offset; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        if (v > 100000) return 0;  // no instance name carries numbers this large
        v = v * 10 + (name[i] - '0');
        any = true;
    }
    return any ? v : 0;
}

// ====================================================================== construction, flags

Level::Level(Params p)
    : p_(std::move(p)),
      rules_(&rulesOf(p_.variant)),
      strip_(*this, p_.strip, p_.counter, *rules_),
      panels_(*this, p_.panels, *rules_),
      uses_(*this, p_.uses, *rules_),
      zoom_(*this, p_.zoom, p_.scenes.linkEvent) {
    declareFlags();
    strip_.exposeFields();
    panels_.exposeFields();
    // Labels are joined oldest first, such as "bg1,zoom19", so the last one is where back() goes
    // next.
    exposeField("backArray", engine::Field{[this] {
                    std::string out;
                    for (const std::string& l : backStack_) out += (out.empty() ? "" : ",") + l;
                    return out;
                }, {}});
    zoom_.exposeFields();
}

Level::~Level() = default;

// Declaring a flag makes its name visible to fieldValue() and setFieldValue() before anything sets
// it. emplace keeps an existing entry, so a name listed twice is harmless, and empty optional
// names are skipped. Family ranges include both ends: prefix "a" from 1 to 3 gives a1, a2 and a3.
void Level::declareFlags() {
    auto declare = [this](const std::string& n) {
        if (!n.empty()) flags_.emplace(n, false);
    };
    for (const FlagFamily& f : p_.flags.families)
        for (int n = f.from; n <= f.to; ++n) declare(f.prefix + std::to_string(n));
    for (const std::string& n : p_.flags.named) declare(n);
    declare(p_.start.guard);
    declare(p_.strip.firstPageFlag);
    for (const PanelSpec& s : p_.panels.list) declare(s.guard);
    if (rules_->pageFlags)
        for (int k = 1; k <= kPageFlags; ++k) declare(Strip::pageFlag(k));
}

// An unknown name reads as false and is not added to the map.
bool Level::flag(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

// An undeclared name is created here and is a field from then on.
void Level::setFlag(const std::string& name, bool v) {
    if (!name.empty()) flags_[name] = v;
}

// An empty list counts as all set.
bool Level::allFlags(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& n) { return flag(n); });
}

std::optional<std::string> Level::fieldValue(const std::string& key) const {
    auto it = flags_.find(key);
    if (it != flags_.end()) return std::string(it->second ? "true" : "false");
    return Clip::fieldValue(key);
}

// Flags take precedence over Clip fields of the same name. Any text other than the four accepted
// forms returns false and leaves the flag unchanged.
bool Level::setFieldValue(const std::string& key, const std::string& value) {
    auto it = flags_.find(key);
    if (it != flags_.end()) {
        if (value == "true" || value == "1") it->second = true;
        else if (value == "false" || value == "0") it->second = false;
        else return false;
        return true;
    }
    return Clip::setFieldValue(key, value);
}

Level* Level::current() {
    shell::Main* m = shell();
    return m ? dynamic_cast<Level*>(m->bgClip) : nullptr;
}

shell::Main* Level::shell() { return shell::Main::instance(); }

void Level::onFrameEntered(int frame) {
    Clip::onFrameEntered(frame);
    strip_.exposeClipFields();
}

// ====================================================================== parts and blockers

DisplayObject* Level::part(const std::string& path) const {
    if (path.empty()) return nullptr;
    return find(path);
}

Clip* Level::clipPart(const std::string& path) const { return dynamic_cast<Clip*>(part(path)); }

// "ophide" is a reserved path: that cover belongs to the shell, so it is not looked up among the
// level's children.
void Level::show(const std::string& path, bool visible) {
    if (path == "ophide") {
        setOphide(visible);
        return;
    }
    if (DisplayObject* o = part(path)) o->setVisible(visible);
}

void Level::toFrame(const std::string& path, int frame) {
    if (Clip* c = clipPart(path)) c->gotoAndStop(frame);
}

void Level::setOphide(bool visible) {
    if (shell::Main* m = shell())
        if (DisplayObject* o = m->ophide()) o->setVisible(visible);
}

void Level::showStop(bool visible) { show(p_.scenes.stopClip, visible); }

// ====================================================================== scenes and links

void Level::scene(const Scene& s, std::function<void()> script) {
    addFrameScript(s.label, [this, s, script = std::move(script)] {
        stop();
        if (p_.scenes.backHiddenOnOverview) currentbg(s.label);
        // Comes after currentbg() so that a scene's explicit choice overrides the overview rule.
        if (s.back >= 0) setBackVisible(s.back == 1);
        if (!s.parent.empty()) pushBack(s.parent);
        if (!s.clue.empty()) setFlag(s.clue);
        if (p_.scenes.backOnScenes)
            if (DisplayObject* b = part(p_.scenes.backButton)) {
                b->on(p_.scenes.backEvent, this, &Level::backTap);
                b->buttonMode = true;
            }
        if (script) script();
    });
}

void Level::goScene(const std::string& label) {
    if (label.empty() || frameOfLabel(label) == 0) return;
    gotoAndStop(label);
}

// A fixed target bypasses the stack and leaves it untouched.
void Level::back() {
    if (!p_.scenes.backFixed.empty()) {
        goScene(p_.scenes.backFixed);
        return;
    }
    if (p_.scenes.backAlphaOne)
        if (DisplayObject* b = part(p_.scenes.backButton)) b->setAlpha(1);
    if (backStack_.empty()) return;
    std::string label = backStack_.back();
    // Copied and popped before the move, because the entered scene's script pushes its own parent
    // onto the same stack. In a scene with parent "bg1", back() removes "bg1" and goes there.
    backStack_.pop_back();
    goScene(label);
}

void Level::backTap(Event&) { back(); }

void Level::currentbg(const std::string& label) { setBackVisible(label != p_.scenes.overview); }

void Level::setBackVisible(bool v) { show(p_.scenes.backButton, v); }

void Level::wireControls() {
    // With backOnScenes the scene script wires the button on each entry instead.
    if (!p_.scenes.backOnScenes)
        if (DisplayObject* b = part(p_.scenes.backButton)) {
            b->on(p_.scenes.backEvent, this, &Level::backTap);
            b->buttonMode = true;
        }
    strip_.wireArrows();
}

// Children are numbered from 1 to count; absent numbers are skipped, and an index with no link set
// does nothing.
void Level::wireLinks(int index) {
    if (index < 0 || index >= int(p_.scenes.links.size())) return;
    const LinkSet& ls = p_.scenes.links[size_t(index)];
    for (int i = 1; i <= ls.count; ++i)
        if (DisplayObject* o = getChildByName(ls.prefix, i)) {
            o->on(p_.scenes.linkEvent, this, &Level::linkTap);
            o->buttonMode = true;
        }
}

void Level::linkTap(Event& e) {
    if (!e.currentTarget) return;
    const std::string& name = e.currentTarget->name;
    for (const LinkSet& ls : p_.scenes.links) {
        if (name.size() <= ls.prefix.size() || name.compare(0, ls.prefix.size(), ls.prefix) != 0) continue;
        // One prefix may begin another: "hitj3" also starts with "hit", but "j3" is not all
        // digits, so the search moves on to the "hitj" set.
        bool digits = std::all_of(name.begin() + long(ls.prefix.size()), name.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!digits) continue;
        int n = numberAt(name, size_t(ls.offset));
        // The number indexes the table directly, so entry 0 is never used; a number beyond the
        // table ends the tap without a move.
        if (n > 0 && n < int(ls.table.size())) goScene(ls.table[size_t(n)]);
        return;
    }
}

void Level::wireSceneLink(DisplayObject* hotspot, const std::string& label) {
    if (!hotspot) return;
    hotspot->on(p_.scenes.sceneLinkEvent, "scenelink:" + label, [this, label](Event&) { goScene(label); });
    hotspot->buttonMode = true;
}

void Level::wireSceneLink(const std::string& path, const std::string& label) { wireSceneLink(part(path), label); }

void Level::enterOverview() {
    callStart();
    wireControls();
    wireLinks(0);
}

// ====================================================================== start

void Level::callStart() {
    // A negative delay starts within this call, before enterOverview() wires the controls; 0 still
    // goes through after().
    if (p_.start.delayMs < 0)
        startFunction();
    else
        after(p_.start.delayMs, [this] { startFunction(); });
}

// The hiding and the rest scale are repeated on every call, the remainder runs once. That relies
// on a non-empty guard name, since started() can never become true for an empty one.
void Level::startFunction() {
    for (const std::string& n : p_.start.hide) show(n, false);
    zoom_.takeRestScale();
    if (started()) return;
    setFlag(p_.start.guard);
    if (p_.start.startsTimer)
        if (shell::Main* m = shell()) m->startLevelTimer(p_.level);
    for (const std::string& n : p_.start.hideOnce) show(n, false);
    strip_.setup();
    // Runs last, so an override finds the strip already set up and the guard flag set.
    onFirstStart();
}

}  // namespace framework
