#pragma once
// A level on a stage of its own (no shell), built from its drawing, on its overview.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/services/Fakes.h"

namespace leveltest {

// The scenes a row holds on: one label ("bg1") or several ({"bg1", "zoom1"}).
struct Scenes {
    std::vector<std::string> labels;
    Scenes(const char* one) : labels{one} {}  // NOLINT: a row names one scene as a plain string
    Scenes(std::initializer_list<const char*> many) : labels(many.begin(), many.end()) {}
};

// What one part shows: `frame` (> 0), or shown as `visible` says (frame 0), or `alpha`
// (frame -1). A table may give other negative frames a check of its own.
struct Shows {
    const char* path;
    int frame;
    bool visible = true;
    double alpha = 1;
};

// One row of a restore table: each of `scenes`, entered afresh with `flags` set, shows every
// part as `shows` says. `name` names the case ("" : the cases are numbered). A row of one part
// gives it inline: {"s1", {"a1"}, "hit4", 2, true}.
struct RestoreRow {
    RestoreRow(Scenes s, std::vector<std::string> f, std::vector<Shows> w, const char* n = "")
        : scenes(std::move(s)), flags(std::move(f)), shows(std::move(w)), name(n) {}
    RestoreRow(Scenes s, std::vector<std::string> f, const char* path, int frame, bool visible, double alpha = 1)
        : scenes(std::move(s)), flags(std::move(f)), shows{{path, frame, visible, alpha}} {}

    Scenes scenes;
    std::vector<std::string> flags;
    std::vector<Shows> shows;
    const char* name = "";
};

inline void PrintTo(const RestoreRow& r, std::ostream* os) {
    if (*r.name) {
        *os << r.name;
        return;
    }
    *os << r.scenes.labels.front() << " " << (r.shows.empty() ? "" : r.shows.front().path);
    for (auto& f : r.flags) *os << " " << f;
}

// One row of a use table: item `item`, selected on `scene` entered with `preset` set, used on
// `hotspot`, sets `flag` and sends `prop` to `frame` (a level's table may give other frames a
// check of its own); `stop`: stop_mc shown after it, `hidden`: the hotspot hidden.
struct UseRow {
    const char* name;
    int item;
    const char* scene;
    const char* hotspot;
    std::vector<std::string> preset;  // flags the row needs besides its item
    const char* flag;
    const char* prop;
    int frame;
    bool stop = false;
    bool hidden = false;
};

inline void PrintTo(const UseRow& r, std::ostream* os) { *os << r.name; }

// A test name for each row of a table whose rows are named.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// A point of a scene where the tap area `part` takes a tap (`takes`) or lets it by.
struct TapProbe {
    const char* scene;
    const char* part;
    double x, y;
    bool takes;
};

template <class L>
class LevelTest : public ::testing::Test {
protected:
    // Builds "level<n>" from assets/drawings/level<n>.json; `startMs` of time then let pass
    // (a level whose start function is delayed).
    explicit LevelTest(int n, double startMs = 0) : rt(engine::makeFakeServices()) {
        const std::string name = "level" + std::to_string(n);
        std::string err;
        loaded = rt.library().loadFile(std::string(ROOMESCAPE_ASSET_DIR) + "/drawings/" + name + ".json", err);
        EXPECT_TRUE(loaded) << err;
        if (!loaded) return;
        rt.handle([&] {
            held = rt.library().createClass(name);
            if (!held) return;
            held->name = name;
            rt.stage().addChild(held);
            level = dynamic_cast<L*>(held.get());
        });
        EXPECT_NE(level, nullptr);
        if (startMs > 0) rt.advance(startMs);
    }

    void go(const std::string& label) {
        rt.handle([&] { level->goScene(label); });
    }
    engine::Clip* clip(const std::string& path) { return level->clipPart(path); }
    // Each probe's part, on its scene, takes a tap at its point or does not, as it says.
    void expectTaps(const std::vector<TapProbe>& probes) {
        for (const TapProbe& p : probes) {
            go(p.scene);
            engine::DisplayObject* part = level->part(p.part);
            ASSERT_NE(part, nullptr) << p.part;
            EXPECT_EQ(part->hitTestPoint({p.x, p.y}), p.takes)
                << p.scene << " " << p.part << " at " << p.x << ", " << p.y;
        }
    }
    // The centre of the stage bounds of the part at `path`.
    engine::Point centreOf(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        EXPECT_NE(o, nullptr) << "no part at " << path;
        if (!o) return {-1, -1};
        const engine::Rect b = o->getBounds(&rt.stage());
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Whether a pointer at `p` reaches the part at `path` (it or a part inside it takes it),
    // past whatever lies above.
    bool reaches(const std::string& path, engine::Point p) {
        engine::DisplayObject* o = level->part(path);
        EXPECT_NE(o, nullptr) << "no part at " << path;
        engine::DisplayObject* hit = rt.hitTarget(p);
        while (hit && hit != o) hit = hit->parent();
        return o && hit == o;
    }
    // Runs the `type` listeners of the part at `path`, as the pointer there would.
    void firePart(const std::string& path, engine::EventType type) {
        engine::DisplayObject* o = level->part(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Event e;
        e.type = type;
        e.target = e.currentTarget = o;
        rt.handle([&] { o->dispatch(e); });
    }
    // A tap's pointer down on the part at `path`.
    void pressPart(const std::string& path) { firePart(path, engine::EventType::Press); }
    int frameOf(const std::string& path) {
        engine::Clip* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // The text of the Text at `path`, "?" when there is none.
    std::string textOf(const std::string& path) {
        auto* t = dynamic_cast<engine::Text*>(level->part(path));
        return t ? t->text() : "?";
    }

    // Whether the part at `path` is shown. A part that is not there fails the test: a check
    // that something is hidden must not pass because the path finds nothing.
    bool shown(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        EXPECT_NE(o, nullptr) << "no part at " << path;
        return o && o->visible();
    }

    // Whether anything at `path` is to be seen, where the part may also have left with its
    // frame (then false). Restore tables use expectShows.
    bool showing(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        return o && o->visible();
    }

    // The check every restore table shares: the part at `path` exists and shows `frame`
    // (> 0), or is shown or hidden as `visible` says (frame 0), or has `alpha` (frame -1).
    void expectShows(const std::string& path, int frame, bool visible, double alpha = 1) {
        engine::DisplayObject* o = level->part(path);
        ASSERT_NE(o, nullptr) << "no part at " << path;
        if (frame > 0) {
            EXPECT_EQ(frameOf(path), frame) << path;
        } else if (frame == 0) {
            EXPECT_EQ(o->visible(), visible) << path;
        } else {
            EXPECT_EQ(o->alpha(), alpha) << path;
        }
    }

    // Enters `scene` afresh (from `away`, or from `awayAlt` when the scene is `away`) with
    // `flags` set.
    void enterWith(const std::string& scene, const std::vector<std::string>& flags, const std::string& away,
                   const std::string& awayAlt) {
        go(scene == away ? awayAlt : away);
        for (auto& f : flags) level->setFlag(f);
        go(scene);
        ASSERT_EQ(level->currentLabel(), scene);
    }

    // What one part of a row shows, as expectShows checks it.
    void expectShows(const Shows& w) { expectShows(w.path, w.frame, w.visible, w.alpha); }

    // Enters each of the row's scenes afresh with its flags set, and checks what it shows.
    void expectRestore(const RestoreRow& r, const std::string& away, const std::string& awayAlt) {
        ASSERT_TRUE(loaded);
        for (const std::string& scene : r.scenes.labels) {
            SCOPED_TRACE(scene);
            enterWith(scene, r.flags, away, awayAlt);
            for (const Shows& w : r.shows) expectShows(w);
        }
    }

    engine::Runtime rt;
    bool loaded = false;
    std::shared_ptr<engine::Clip> held;
    L* level = nullptr;
};

}  // namespace leveltest
