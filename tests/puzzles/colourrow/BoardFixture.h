#pragma once
// A framework fixture level with boards in it: the level's drawing from FrameworkFixture, with
// symbols and placements added by the test (a board on a scene, or inside a close-up panel).
#include <functional>
#include <string>
#include <vector>

#include "tests/framework/FrameworkFixture.h"

namespace rowtest {

using fwtest::json;

// A clip symbol of `frames` frames, one colour per frame (so each frame is told apart).
inline json frameSymbol(const std::string& name, int frames) {
    static const char* colours[] = {"#cc3333", "#33aa33", "#3355cc", "#ddcc22", "#aa44aa", "#44aaaa"};
    json art = json::array();
    for (int f = 1; f <= frames; ++f) {
        json a = fwtest::rect(40, 40, colours[(f - 1) % 6]);
        a["frames"] = json::array({f, f});
        art.push_back(a);
    }
    return json{{"name", name}, {"frames", frames}, {"art", art}};
}

// What a test adds to the fixture drawing: `symbols` gets new symbols, `level` is the level
// symbol (its "children" take placements), `tag` ends every symbol name of this build.
// What the boards of a test report (frames entered, adverts asked for), and the level they
// report about (set by the test once it is built).
inline std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}
inline framework::Level*& testLevel() {
    static framework::Level* l = nullptr;
    return l;
}
// Item n sits on a slot of the strip and shows.
inline bool onStrip(framework::Level* l, int n) {
    const int k = l->strip().itemSlot(n);
    return k > 0 && l->strip().slotItem(k) == n && l->strip().itemClip(n)->visible();
}

using Extra = std::function<void(json& symbols, json& level, const std::string& tag)>;

class BoardTest : public fwtest::FrameworkTest {
protected:
    BoardTest() {
        log().clear();
        testLevel() = nullptr;
    }

    // Builds the fixture level of row `p` with scenes `labels` and the test's additions, and
    // runs the start function.
    fwtest::FixtureLevel* buildWith(const framework::Params& p, const std::vector<std::string>& labels,
                                    const Extra& extra) {
        const std::string tag = "_b" + std::to_string(++builds);
        json doc = json::parse(fwtest::drawingFor(p, labels, tag));
        json& syms = doc["symbols"];
        json* level = nullptr;
        for (auto& s : syms)
            if (s["name"] == "fwlevel" + tag) level = &s;
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        extra(syms, *level, tag);
        buildDrawing(p, labels, doc.dump(), tag, true);
        testLevel() = lvl;
        if (lvl) rt.handle([&] { lvl->startFunction(); });
        return lvl;
    }

    // A scene script installed before the build.
    void sceneScript(const std::string& label, std::function<void(framework::Level&)> fn,
                     const std::string& parent = "") {
        framework::Level::Scene s;
        s.label = label;
        s.parent = parent;
        fwtest::nextScenes().push_back({s, std::move(fn)});
    }

    // A press at the centre of the object's stage bounds, through the real hit test.
    void pressAt(engine::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        engine::Rect b = o->getBounds(nullptr);
        const double x = b.x + b.w / 2, y = b.y + b.h / 2;
        rt.handle([&] { rt.pointerDown(x, y); });
        rt.handle([&] { rt.pointerUp(x, y); });
    }
};

}  // namespace rowtest
