#pragma once
// A level of the framework on its own: a drawing made from a level's row (strip, slots, items,
// arrows, blockers, panels, links, pick-ups) and a level class built from that row, on the
// stage inside a host container, without the shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/library/Library.h"
#include "engine/services/Fakes.h"
#include "framework/Level.h"
#include "levels/Rows.h"

namespace fwtest {

// The row the next fixture level is built with.
inline framework::Params& nextParams() {
    static framework::Params p;
    return p;
}

// Scene scripts a test installs before the level is built: label -> script.
inline std::vector<std::pair<framework::Level::Scene, std::function<void(framework::Level&)>>>& nextScenes() {
    static std::vector<std::pair<framework::Level::Scene, std::function<void(framework::Level&)>>> s;
    return s;
}

class FixtureLevel : public framework::Level {
public:
    FixtureLevel() : Level(nextParams()) {
        for (auto& [s, fn] : nextScenes()) {
            auto script = fn;
            scene(s, [this, script] {
                if (script) script(*this);
            });
        }
    }
    int picked = 0;
    int firstStarts = 0;
    std::vector<int> pickedOrder;

protected:
    void onFirstStart() override { ++firstStarts; }
    void onPicked(int n) override {
        ++picked;
        pickedOrder.push_back(n);
    }
};

// A prop that steps 1 -> 2 -> 3 on 300 ms delays and counts the steps it made.
class StepProp : public framework::Prop {
public:
    StepProp() {
        step(1, 300);
        step(2, 300);
        onFrame(2, [] { ++steps(); });
        onFrame(3, [] { ++steps(); });
    }
    static int& steps() {
        static int n = 0;
        return n;
    }
};

// A prop restored in a cascade: 1 -> 2 once a1, 2 -> 3 once a2; frame 2 also steps to 3 after
// 300 ms, and frame 3 offers pick-up 1 of the level (named as the level names it).
class CascadeProp : public framework::Prop {
public:
    CascadeProp() {
        restore(1, {{"a1", 2}});
        step(2, 300);
        restore(2, {{"a2", 3}});
        onFrame(3, [this] { ++arrivals; });
    }
    int arrivals = 0;
};

using nlohmann::json;

inline json rect(double w, double h, const char* fill) {
    return json{{"type", "rect"}, {"x", 0}, {"y", 0}, {"w", w}, {"h", h}, {"fill", fill}};
}

inline json place(const std::string& name, const std::string& symbol, double x, double y,
                  std::optional<std::pair<int, int>> frames = std::nullopt) {
    json c{{"name", name}, {"symbol", symbol}, {"x", x}, {"y", y}};
    if (frames) c["frames"] = json::array({frames->first, frames->second});
    return c;
}

// Slot k's home: slots 1..5 on screen at y 700, the rest out of view below.
inline engine::Point slotHomeOf(int k) {
    return k <= 5 ? engine::Point{200.0 + 100 * (k - 1), 700} : engine::Point{200.0 + 100 * (k - 1), 2000};
}
// Use hotspots of the fixture (level 2 names its own; the fixture calls them hitstobj<K>).
inline std::string hotspotName(const framework::Params& p, int k) {
    return (p.uses.hotspotPrefix.empty() ? std::string("hitstobj") : p.uses.hotspotPrefix) + std::to_string(k);
}
// A level's row without its pick-up side effects (levels 3 to 5 take an item out when
// another is picked up; the tables use plain pick-ups).
inline framework::Params row(int level) {
    framework::Params p = levels::row(level);
    p.strip.pickSideEffects.clear();
    return p;
}

inline engine::Point itemWaitOf(int n) { return {-300.0 - 10 * n, -300}; }

// The drawing of a fixture level for `p`, with scenes `labels` (first is the overview).
// Every symbol name carries `tag`, so one library can hold several fixture drawings.
inline std::string drawingFor(const framework::Params& p, const std::vector<std::string>& labels,
                              const std::string& tag, const std::string& className = "fwtest_level") {
    json syms = json::array();
    auto place = [&tag](const std::string& name, const std::string& symbol, double x, double y,
                        std::optional<std::pair<int, int>> frames = std::nullopt) {
        return fwtest::place(name, symbol + tag, x, y, frames);
    };
    syms.push_back({{"name", "box" + tag}, {"art", json::array({rect(60, 60, "#888888")})}});
    syms.push_back({{"name", "icon" + tag}, {"frames", 7}, {"art", json::array({rect(40, 40, "#446688")})}});
    syms.push_back({{"name", "cascade" + tag}, {"class", "fwtest_cascade"}, {"frames", 3},
                    {"art", json::array({rect(50, 50, "#aa44aa")})}});
    syms.push_back({{"name", "stepprop" + tag}, {"class", "fwtest_stepprop"}, {"frames", 3},
                    {"art", json::array({rect(50, 50, "#aa4444")})}});
    // items: 7 frames (icon frames), with a child icon obj<N> (levels 3 and 4 use it)
    json strip{{"name", "strip" + tag}, {"children", json::array()}};
    for (int k = 1; k <= p.strip.slots; ++k) {
        engine::Point h = slotHomeOf(k);
        strip["children"].push_back(place(p.strip.slotPrefix + std::to_string(k), "box", h.x, h.y));
    }
    for (int n = 1; n <= p.strip.items; ++n) {
        std::string sym = "item" + std::to_string(n);
        json itemChildren = json::array({place("obj" + std::to_string(n), "icon", 5, 5)});
        if (n == p.counter.item && !p.counter.text.empty())  // the counter item's count text
            itemChildren.push_back({{"name", p.counter.text}, {"text", {{"text", "0"}}}, {"x", 5}, {"y", 30}});
        syms.push_back({{"name", sym + tag}, {"frames", 7}, {"art", json::array({rect(50, 50, "#44aa44")})},
                        {"children", itemChildren}});
        engine::Point w = itemWaitOf(n);
        strip["children"].push_back(place(p.strip.itemPrefix + std::to_string(n), sym, w.x, w.y));
    }
    syms.push_back(strip);
    json level{{"name", "fwlevel" + tag}, {"class", className}, {"frames", int(labels.size())},
               {"labels", json::object()}, {"children", json::array()}};
    for (size_t i = 0; i < labels.size(); ++i) level["labels"][labels[i]] = int(i + 1);
    auto& ch = level["children"];
    ch.push_back(place(p.strip.clip, "strip", 0, 0));
    ch.push_back(place(p.strip.nextArrow, "box", 800, 700));
    ch.push_back(place(p.strip.prevArrow, "box", 100, 700));
    ch.push_back(place(p.strip.nextBlocker, "box", 800, 700));
    ch.push_back(place(p.strip.prevBlocker, "box", 100, 700));
    if (!p.scenes.backOnScenes && !p.scenes.backButton.empty()) ch.push_back(place(p.scenes.backButton, "box", 20, 20));
    if (!p.scenes.stopClip.empty()) ch.push_back(place(p.scenes.stopClip, "box", 0, 0));
    if (p.panels.blocker != p.scenes.stopClip) ch.push_back(place(p.panels.blocker, "box", 0, 0));
    for (const auto& ps : p.panels.list) {
        std::string sym = "panel_" + ps.panel;
        json panelChildren = json::array({place(ps.close, "box", 330, 10), place("inner", "icon", 100, 100)});
        std::vector<std::string> props;  // content clips the close rules send to a frame
        for (const auto& r : ps.icons)
            if (!r.prop.empty() && std::find(props.begin(), props.end(), r.prop) == props.end()) {
                props.push_back(r.prop);
                panelChildren.push_back(place(r.prop, "icon", 200, 100));
            }
        syms.push_back({{"name", sym + tag}, {"art", json::array({rect(400, 300, "#222244")})},
                        {"children", panelChildren}});
        ch.push_back(place(ps.panel, sym, p.panels.out.x, p.panels.out.y));
    }
    // overview links on frame 1, pick-ups 1..items on frame 2, a stepping prop on frame 2
    for (const auto& ls : p.scenes.links)
        for (int i = 1; i <= ls.count; ++i) ch.push_back(place(ls.prefix + std::to_string(i), "box", 50.0 * i, 100, std::pair{1, 1}));
    if (labels.size() >= 2) {
        for (int n = 1; n <= p.strip.items; ++n)
            ch.push_back(place(p.strip.pickupPrefix + std::to_string(n), "box", 30.0 * n, 300, std::pair{2, 2}));
        ch.push_back(place("stepper", "stepprop", 600, 300, std::pair{2, 2}));
        for (int i = 0; i < p.counter.pieces; ++i)  // counter pieces (levels 6, 8)
            ch.push_back(place(p.counter.piecePrefix + std::to_string(p.counter.item + i), "box", 40.0 * i, 400,
                               std::pair{2, 2}));
        if (labels.size() >= 3) ch.push_back(place("cascade", "cascade", 700, 300, std::pair{3, 3}));
        if (p.scenes.backOnScenes)
            ch.push_back(place(p.scenes.backButton, "box", 20, 20, std::pair{2, int(labels.size())}));
        for (int k = 1; k <= 3; ++k)
            ch.push_back(place(hotspotName(p, k), "box", 900, 100.0 * k, std::pair{2, 2}));
    }
    syms.push_back(level);
    return json{{"symbols", syms}}.dump();
}

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() : rt(engine::makeFakeServices()) {
        nextScenes().clear();
        StepProp::steps() = 0;
        host = std::make_shared<engine::Container>();
        host->name = "host";
        rt.stage().addChild(host);
    }
    ~FrameworkTest() override { nextScenes().clear(); }

    // Builds the fixture level of row `p` with scenes `labels` on the host. Scenes without an
    // installed script get a plain one (parent: the overview).
    FixtureLevel* build(const framework::Params& p, std::vector<std::string> labels = {}) {
        if (labels.empty()) labels = {p.scenes.overview, "z1", "z2", "z3"};
        const std::string tag = "_" + std::to_string(++builds);
        return buildDrawing(p, labels, drawingFor(p, labels, tag), tag);
    }
    // Loads `drawing` (a fixture drawing whose names end in `tag`) and builds its level of row
    // `p` with scenes `labels` on the host; with `replace`, the level built before leaves first.
    FixtureLevel* buildDrawing(const framework::Params& p, const std::vector<std::string>& labels,
                               const std::string& drawing, const std::string& tag, bool replace = false) {
        std::string err;
        EXPECT_TRUE(rt.library().loadString(drawing, "fixture", err)) << err;
        nextParams() = p;
        auto& sc = nextScenes();
        for (size_t i = 0; i < labels.size(); ++i) {
            bool have = false;
            for (auto& [s, fn] : sc) have = have || s.label == labels[i];
            if (have) continue;
            framework::Level::Scene s;
            s.label = labels[i];
            if (i > 0) s.parent = labels[0];
            sc.push_back({s, nullptr});
        }
        rt.handle([&] {
            if (replace && held) host->removeChild(held.get());
            auto c = rt.library().create("fwlevel" + tag);
            ASSERT_TRUE(c);
            c->name = "level";
            held = c;
            host->addChild(c);
        });
        lvl = dynamic_cast<FixtureLevel*>(held.get());
        EXPECT_NE(lvl, nullptr);
        return lvl;
    }
    // Builds and runs the start function at once.
    FixtureLevel* started(const framework::Params& p, std::vector<std::string> labels = {}) {
        build(p, std::move(labels));
        rt.handle([&] { lvl->startFunction(); });
        return lvl;
    }

    engine::DisplayObject* obj(const std::string& path) {
        auto* o = lvl->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Runs the listeners of `type` on the object at `path`, as a tap there would.
    void fire(const std::string& path, engine::EventType type) {
        auto* o = lvl->find(path);
        ASSERT_NE(o, nullptr) << path;
        rt.handle([&] {
            engine::Event e;
            e.type = type;
            e.target = o;
            e.currentTarget = o;
            o->dispatch(e);
        });
    }
    void go(const std::string& label) {
        rt.handle([&] { lvl->goScene(label); });
    }
    // Picks item n up (its pick-up on scene 2 of the fixture).
    bool pick(int n) {
        const auto& p = lvl->params();
        bool ok = false;
        rt.handle([&] {
            if (lvl->currentLabel() != "z1") lvl->goScene("z1");
            ok = lvl->strip().pickUp(lvl->find(p.strip.pickupPrefix + std::to_string(n)));
        });
        return ok;
    }
    void act(const std::function<void()>& fn) { rt.handle(fn); }
    std::string item(int n) { return lvl->params().strip.clip + "." + lvl->params().strip.itemPrefix + std::to_string(n); }
    std::string slot(int k) { return lvl->params().strip.clip + "." + lvl->params().strip.slotPrefix + std::to_string(k); }

    engine::Runtime rt;
    std::shared_ptr<engine::Container> host;
    std::shared_ptr<engine::Clip> held;
    FixtureLevel* lvl = nullptr;
    int builds = 0;
};

}  // namespace fwtest
