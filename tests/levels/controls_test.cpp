// The controls over every level and what they leave to the rooms, on the game as it runs (the
// shell hosting each level):
// - every pick-up, use hotspot and scene link a scene shows can be tapped: no more than a
//   quarter of its tap area lies under the inventory strip, its page arrows, the back button,
//   the options button or off the screen;
// - every item's icon, in every frame, is drawn inside its slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "framework/Level.h"
#include "framework/Params.h"
#include "shell/Main.h"
#include "tools/roomescape-play/Runner.h"

namespace {

using engine::DisplayObject;
using engine::Rect;

// The game launched and level n entered, as the level select's button would.
class HostedGame {
public:
    explicit HostedGame(int n) : runner_(quiet()) {
        if (auto err = runner_.start()) {
            ADD_FAILURE() << "launch: " << *err;
            return;
        }
        step("wait 3000");
        runner_.runtime().handle([n] {
            if (auto* m = shell::Main::instance()) {
                m->lev = n;
                m->gotoAndStop("addlevel");
            }
        });
        step("wait 1000");
        level = framework::Level::current();
        EXPECT_NE(level, nullptr) << "level " << n << " did not start";
    }
    ~HostedGame() { runner_.stop(); }

    void step(const std::string& cmd) {
        if (auto err = runner_.command(cmd)) ADD_FAILURE() << cmd << ": " << *err;
    }
    void act(const std::function<void()>& fn) { runner_.runtime().handle(fn); }

    framework::Level* level = nullptr;

private:
    static play::Options quiet() {
        play::Options o;
        o.log = nullptr;
        return o;
    }
    play::Runner runner_;
};

bool endsInDigits(const std::string& name, const std::string& prefix) {
    if (prefix.empty() || name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + long(prefix.size()), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Shown, and every ancestor up to the stage shown.
bool shownOnStage(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

// A tap on it reaches it: it takes the pointer and no ancestor keeps its children's taps.
bool tappable(const DisplayObject* o) {
    if (!o->mouseEnabled) return false;
    for (const DisplayObject* a = o->parent(); a; a = a->parent())
        if (!a->mouseChildren) return false;
    return true;
}

// The rectangle a thing covers on the stage, or an empty one.
Rect stageRect(const DisplayObject* o) { return o && shownOnStage(o) ? o->getBounds(nullptr) : Rect{}; }

// The rectangle of an object's own art (not its children's) on the stage: the strip's bar.
Rect ownArtRect(const DisplayObject* o) {
    Rect out;
    if (!o || !shownOnStage(o) || !o->art()) return out;
    const engine::Matrix m = o->globalMatrix();
    for (const engine::ArtItem& a : *o->art()) {
        Rect r = a.bounds();
        if (r.valid) out.unite(m.apply(r));
    }
    return out;
}

struct Control {
    std::string what;
    Rect at;
};

// What of a level's screen belongs to the controls: the strip's bar and its arrows, the back
// button (where the scene shows it), and the shell's options button.
std::vector<Control> controlsOf(const framework::Level& lvl) {
    const framework::Params& p = lvl.params();
    std::vector<Control> out = {{"the strip", ownArtRect(lvl.part(p.strip.clip))},
                                {"a page arrow", stageRect(lvl.part(p.strip.nextArrow))},
                                {"a page arrow", stageRect(lvl.part(p.strip.prevArrow))}};
    if (!p.scenes.backButton.empty()) out.push_back({"the back button", stageRect(lvl.part(p.scenes.backButton))});
    for (const framework::ZoomView& v : p.zoom.views) out.push_back({"the back button", stageRect(lvl.part(v.backButton))});
    if (auto* m = shell::Main::instance()) out.push_back({"the options button", stageRect(m->options())});
    out.erase(std::remove_if(out.begin(), out.end(), [](const Control& c) { return !c.at.valid; }), out.end());
    return out;
}

// The share of `area` under the controls or off the screen, sampled on a 2 px grid; `by`
// names what covers most of it.
double coveredShare(const Rect& area, const std::vector<Control>& controls, std::string& by) {
    int total = 0, covered = 0;
    std::vector<int> under(controls.size() + 1, 0);
    for (double y = area.y + 1; y < area.y + area.h; y += 2)
        for (double x = area.x + 1; x < area.x + area.w; x += 2) {
            ++total;
            int hit = -1;
            if (x < 0 || y < 0 || x > engine::kDesignWidth || y > engine::kDesignHeight) hit = int(controls.size());
            for (size_t i = 0; hit < 0 && i < controls.size(); ++i)
                if (controls[i].at.contains({x, y})) hit = int(i);
            if (hit >= 0) {
                ++covered;
                ++under[size_t(hit)];
            }
        }
    if (total == 0) return 0;
    size_t most = size_t(std::max_element(under.begin(), under.end()) - under.begin());
    by = most == controls.size() ? "off the screen" : controls[most].what;
    return double(covered) / total;
}

// Whether a tapped object is one of those a scene offers: a pick-up, a use hotspot, an
// overview or in-scene link, a counter piece, a zoom hotspot, or any other part the scene's
// script or a prop wired to a tap (levels 1 and 2 name their targets one by one).
bool offeredByScene(const DisplayObject& o, const framework::Params& p) {
    const std::string& n = o.name;
    if (endsInDigits(n, p.strip.pickupPrefix) || endsInDigits(n, p.uses.hotspotPrefix) ||
        endsInDigits(n, p.counter.piecePrefix))
        return true;
    for (const framework::LinkSet& l : p.scenes.links)
        if (endsInDigits(n, l.prefix)) return true;
    for (const framework::ZoomView& v : p.zoom.views)
        if (endsInDigits(n, v.hotspotPrefix) || n == v.link) return true;
    for (const char* in : {"zss", "zhit", "hita", "hitb"})
        if (n == in || endsInDigits(n, in)) return true;
    return o.hasEventListener(engine::EventType::Press) || o.hasEventListener(engine::EventType::Click);
}

// The level-wide parts that are not the scene's: the controls, the blockers and the panels.
std::vector<std::string> levelWide(const framework::Params& p) {
    std::vector<std::string> out = {p.strip.clip,       p.strip.nextArrow, p.strip.prevArrow,   p.strip.nextBlocker,
                                    p.strip.prevBlocker, p.scenes.backButton, p.scenes.stopClip,   p.panels.blocker};
    for (const framework::PanelSpec& s : p.panels.list) out.push_back(s.panel);
    for (const framework::ZoomView& v : p.zoom.views) out.push_back(v.backButton);
    return out;
}

void collect(DisplayObject& o, const framework::Params& p, const std::vector<std::string>& skip,
             std::vector<DisplayObject*>& out) {
    auto* c = dynamic_cast<engine::Container*>(&o);
    if (!c) return;
    for (const auto& ch : c->children()) {
        if (!ch->visible()) continue;
        if (ch->parent() == framework::Level::current() &&
            std::find(skip.begin(), skip.end(), ch->name) != skip.end())
            continue;
        if (ch->interactive() && tappable(ch.get()) && offeredByScene(*ch, p)) out.push_back(ch.get());
        collect(*ch, p, skip, out);
    }
}

class EveryLevel : public ::testing::TestWithParam<int> {};

// Checks the scenes of level n from the `from`-th on (in frame order), as each is first seen
// (`advanced` false) or with every room flag but the picked ones set (`advanced` true: each
// thing opened, lit, used, and what it yields still there to be taken). Returns the index of
// the scene after the one that ended the level (an exit scene, with every flag set), or the
// number of scenes; counts the things looked at in `looked`.
size_t expectScenesClearOfControls(int n, bool advanced, size_t from, int& looked) {
    HostedGame game(n);
    framework::Level* lvl = game.level;
    if (!lvl) return size_t(-1);
    const framework::Params& p = lvl->params();
    if (advanced)
        game.act([&] {
            for (const framework::FlagFamily& f : p.flags.families)
                if (f.prefix != p.strip.pickedFamily)
                    for (int k = f.from; k <= f.to; ++k) lvl->setFlag(f.prefix, k);
            for (const std::string& f : p.flags.named) lvl->setFlag(f);
        });
    std::vector<std::pair<int, std::string>> scenes;
    for (const auto& [label, frame] : lvl->symbol()->labels) scenes.emplace_back(frame, label);
    std::sort(scenes.begin(), scenes.end());
    const std::vector<std::string> skip = levelWide(p);
    for (size_t i = from; i < scenes.size(); ++i) {
        const std::string& label = scenes[i].second;
        game.act([&] { lvl->goScene(label); });
        game.step("wait 700");  // start functions, restores and the props' steps
        if (!lvl->onStage()) {
            EXPECT_TRUE(advanced) << "level " << n << " ended on entering " << label;
            return i + 1;
        }
        std::vector<DisplayObject*> offered;
        collect(*lvl, p, skip, offered);
        const std::vector<Control> controls = controlsOf(*lvl);
        for (DisplayObject* o : offered) {
            Rect area = o->getBounds(nullptr);
            if (!area.valid || area.w <= 0 || area.h <= 0) continue;
            ++looked;
            std::string by;
            double share = coveredShare(area, controls, by);
            EXPECT_LE(share, 0.25) << "level " << n << (advanced ? " (every flag set)" : "") << ", scene " << label
                                   << ": " << o->name << " (" << area.x << ", " << area.y << ", " << area.w << " x "
                                   << area.h << ") lies " << int(share * 100 + 0.5)
                                   << "% under the controls, most of it under " << by;
        }
    }
    return scenes.size();
}

TEST_P(EveryLevel, WhatAScreenOffersLiesClearOfTheControls) {
    for (bool advanced : {false, true}) {
        int looked = 0;
        size_t next = 0, last = size_t(-1);
        // An exit scene ends the level: the scenes after it are seen on a new launch.
        while (next != last) {
            last = next;
            next = expectScenesClearOfControls(GetParam(), advanced, next, looked);
            if (next == size_t(-1) || ::testing::Test::HasFatalFailure()) break;
        }
        EXPECT_GT(looked, 0);
    }
}

// The ink of an object's art in its own space over every frame of it and of its clips: the
// svg parts and the primitives drawn with some opacity (a tap area drawn clear is no ink).
Rect inkOverFrames(DisplayObject& o, const std::function<void(const std::function<void()>&)>& act) {
    Rect out;
    auto* clip = dynamic_cast<engine::Clip*>(&o);
    const int frames = clip ? clip->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
        if (clip) act([&] { clip->gotoAndStop(f); });
        if (o.art())
            for (const engine::ArtItem& a : *o.art()) {
                const bool ink = a.kind == engine::ArtKind::Svg ||
                                 (a.kind != engine::ArtKind::Text && a.fill && a.fill->a >= 0x20);
                if (ink) out.unite(a.bounds());
            }
        if (auto* c = dynamic_cast<engine::Container*>(&o))
            for (const auto& ch : c->children()) {
                if (!ch->visible() || !ch->interactive()) continue;
                Rect r = inkOverFrames(*ch, act);
                if (r.valid) out.unite(ch->matrix().apply(r));
            }
        if (o.art() && !clip) break;
    }
    return out;
}

TEST_P(EveryLevel, EveryItemIconIsDrawnInsideItsSlot) {
    const int n = GetParam();
    HostedGame game(n);
    framework::Level* lvl = game.level;
    ASSERT_NE(lvl, nullptr);
    const framework::Params& p = lvl->params();
    auto act = [&](const std::function<void()>& fn) { game.act(fn); };
    DisplayObject* slot = lvl->part(p.strip.clip + "." + p.strip.slotPrefix + "1");
    ASSERT_NE(slot, nullptr);
    const Rect well = inkOverFrames(*slot, act);
    ASSERT_TRUE(well.valid);
    for (int k = 1; k <= p.strip.items; ++k) {
        DisplayObject* item = lvl->part(p.strip.clip + "." + p.strip.itemPrefix + std::to_string(k));
        ASSERT_NE(item, nullptr) << p.strip.itemPrefix << k;
        const Rect icon = inkOverFrames(*item, act);
        ASSERT_TRUE(icon.valid) << "level " << n << ": item " << k << " draws nothing";
        const double tol = 1;
        EXPECT_TRUE(icon.x >= well.x - tol && icon.y >= well.y - tol && icon.x + icon.w <= well.x + well.w + tol &&
                    icon.y + icon.h <= well.y + well.h + tol)
            << "level " << n << ": item " << k << "'s icon (" << icon.x << ", " << icon.y << ", " << icon.w << " x "
            << icon.h << ") leaves its slot (" << well.x << ", " << well.y << ", " << well.w << " x " << well.h << ")";
    }
}

TEST_P(EveryLevel, TheCloseUpVeilDimsTheWholeRoomUnderTheStrip) {
    const int n = GetParam();
    HostedGame game(n);
    framework::Level* lvl = game.level;
    ASSERT_NE(lvl, nullptr);
    const framework::Params& p = lvl->params();
    DisplayObject* veil = lvl->part(p.panels.blocker);
    ASSERT_NE(veil, nullptr) << p.panels.blocker;
    const Rect r = veil->getBounds(nullptr);
    EXPECT_TRUE(r.contains({0, 0}) && r.contains({engine::kDesignWidth, engine::kDesignHeight}))
        << "level " << n << ": the veil covers only (" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    // Above it stand only the strip, its arrows and their blocks, the panels, and blockers
    // hidden now.
    std::vector<std::string> above = {p.strip.clip, p.strip.nextArrow, p.strip.prevArrow, p.strip.nextBlocker, p.strip.prevBlocker};
    for (const framework::PanelSpec& s : p.panels.list) above.push_back(s.panel);
    const auto& kids = lvl->children();
    auto at = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == veil; });
    ASSERT_NE(at, kids.end());
    for (auto it = kids.begin(); it != kids.end(); ++it) {
        const bool listed = std::find(above.begin(), above.end(), (*it)->name) != above.end();
        if (it < at) {
            EXPECT_FALSE(listed) << "level " << n << ": " << (*it)->name << " lies under the veil";
        } else if (it > at) {
            EXPECT_TRUE(listed || !(*it)->visible()) << "level " << n << ": " << (*it)->name << " stands over the veil";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 11),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
