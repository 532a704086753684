#pragma once
// A level on a stage of its own (no shell), built from its drawing, on its overview.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"

namespace leveltest {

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
    int frameOf(const std::string& path) {
        engine::Clip* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    engine::Runtime rt;
    bool loaded = false;
    std::shared_ptr<engine::Clip> held;
    L* level = nullptr;
};

}  // namespace leveltest
