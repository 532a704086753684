#pragma once
// A puzzle on a scene of a fixture level hosted by the real shell (so the advert requests of
// interAdFun can be counted). The level is the framework's fixture level of a row, with the
// scenes `labels` (overview first; the overview runs the start function). The puzzle symbols
// are added to the drawing and the puzzle placed on one scene frame of the level.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/framework/FrameworkFixture.h"
#include "tests/shell/ShellFixture.h"

namespace pztest {

using nlohmann::json;

inline json box(double w, double h, const char* fill = "#8888cc") { return fwtest::rect(w, h, fill); }

// A symbol of `frames` frames, each frame a box with its number as caption.
inline json framedSymbol(const std::string& name, int frames, double w = 40, double h = 40) {
    json art = json::array();
    for (int f = 1; f <= frames; ++f) {
        art.push_back({{"frames", json::array({f, f})}, {"type", "rect"}, {"x", 0}, {"y", 0}, {"w", w}, {"h", h},
                       {"fill", "#446688"}});
        art.push_back({{"frames", json::array({f, f})}, {"type", "text"}, {"x", 0}, {"y", 0}, {"w", w}, {"h", h},
                       {"text", std::to_string(f)}, {"size", 14}, {"fill", "#ffffff"}});
    }
    return json{{"name", name}, {"frames", frames}, {"art", art}};
}

inline json child(const std::string& name, const std::string& symbol, double x, double y) {
    return json{{"name", name}, {"symbol", symbol}, {"x", x}, {"y", y}};
}

// A placement that takes no taps (a selection mark over the cells).
inline json stillChild(const std::string& name, const std::string& symbol, double x, double y) {
    json c = child(name, symbol, x, y);
    c["mouseEnabled"] = false;
    c["mouseChildren"] = false;
    return c;
}

// The data the next puzzle of family F is made with, and the test class that takes it.
template <class P>
P& next() {
    static P p;
    return p;
}
template <class F, class P>
class Made : public F {
public:
    Made() : F(next<P>()) {}
};

// The placement `c` on frames from..to only.
inline json onFrames(json c, int from, int to) {
    c["frames"] = json::array({from, to});
    return c;
}

class PuzzleTest : public ShellTest {
protected:
    ~PuzzleTest() override { fwtest::nextScenes().clear(); }

    // Scene scripts a test adds (run after the framework's own entry work).
    std::map<std::string, std::function<void(framework::Level&)>> scripts;

    // Hosts level `p.level` of row `p` with `labels`; `symbols` join the drawing and the
    // placements `placed` join the level's symbol (give them "frames"); `inPanels` maps a panel
    // of the row to placements that join that panel (a child of that name already there stays).
    void enter(framework::Params p, std::vector<std::string> labels, const json& symbols, const json& placed,
               const json& inPanels = json::object()) {
        labels_ = labels;
        p.strip.pickSideEffects.clear();
        fwtest::nextParams() = p;
        fwtest::StepProp::steps() = 0;
        auto& sc = fwtest::nextScenes();
        sc.clear();
        for (size_t i = 0; i < labels.size(); ++i) {
            framework::Level::Scene s;
            s.label = labels[i];
            if (i > 0) s.parent = labels[0];
            auto extra = scripts.count(labels[i]) ? scripts[labels[i]] : nullptr;
            const bool overview = i == 0;
            sc.push_back({s, [extra, overview](framework::Level& l) {
                              if (overview) l.callStart();
                              if (extra) extra(l);
                          }});
        }
        const std::string cls = "level" + std::to_string(p.level);
        const std::string tag = "_pz";
        json doc = json::parse(fwtest::drawingFor(p, labels, tag, cls));
        for (auto& s : doc["symbols"]) {
            if (s["name"] == "fwlevel" + tag)
                for (const auto& c : placed) s["children"].push_back(c);
            for (const auto& [panel, extra] : inPanels.items()) {
                if (s["name"] != "panel_" + panel + tag) continue;
                for (const auto& c : extra) {
                    bool there = false;
                    for (const auto& have : s["children"]) there = there || have["name"] == c["name"];
                    if (!there) s["children"].push_back(c);
                }
            }
        }
        for (const auto& s : symbols) doc["symbols"].push_back(s);
        std::string err;
        ASSERT_TRUE(rt.library().loadString(doc.dump(), "puzzle fixture", err)) << err;
        engine::ClassRegistry::add(cls, [] { return std::make_shared<fwtest::FixtureLevel>(); });
        launchToTitle();
        enterLevel(p.level);
        lvl = dynamic_cast<fwtest::FixtureLevel*>(main->bgClip);
        ASSERT_NE(lvl, nullptr);
        rt.advance(200);  // the start function has run (levels 3 to 5 call it after 100 ms)
        ASSERT_TRUE(lvl->started());
    }

    void act(const std::function<void()>& fn) { rt.handle(fn); }
    void go(const std::string& label) {
        act([&] { lvl->goScene(label); });
    }
    // Item n picked up from the fixture's pick-up on its second scene (the level stays there).
    void pick(int n) {
        act([&] {
            lvl->goScene(labels_[1]);
            ASSERT_TRUE(lvl->strip().pickUp(lvl->find(lvl->params().strip.pickupPrefix + std::to_string(n))));
        });
    }
    // Interstitial adverts asked for so far (none is ready, so each ask is a request).
    int adCount() { return ads().requests[engine::AdKind::Interstitial] + ads().shows[engine::AdKind::Interstitial]; }

    template <class T = engine::DisplayObject>
    T* at(const std::string& path) {
        auto* o = dynamic_cast<T*>(lvl->find(path));
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Stage point at the centre of the object's on-screen bounds; fails unless a press there
    // reaches the object.
    engine::Point centre(const std::string& path) {
        auto* o = lvl->find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        engine::Rect b = o->getBounds(nullptr);
        engine::Point c{b.x + b.w / 2, b.y + b.h / 2};
        bool reaches = false;
        for (auto* h = rt.hitTarget(c); h; h = h->parent()) reaches = reaches || h == o;
        EXPECT_TRUE(reaches) << "a press on " << path << " reaches " << (rt.hitTarget(c) ? rt.hitTarget(c)->name : "the stage");
        return c;
    }
    void tap(const std::string& path) {
        engine::Point c = centre(path);
        rt.pointerDown(c.x, c.y);
        rt.pointerUp(c.x, c.y);
    }
    void down(engine::Point p) { rt.pointerDown(p.x, p.y); }
    void move(engine::Point p) { rt.pointerMove(p.x, p.y); }
    void up(engine::Point p) { rt.pointerUp(p.x, p.y); }

    fwtest::FixtureLevel* lvl = nullptr;
    std::vector<std::string> labels_;
};

}  // namespace pztest
