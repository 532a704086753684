#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"

// A runtime with fake services and a drawing document loaded from a JSON string.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : rt(engine::makeFakeServices()) {}

    void load(const std::string& json) {
        std::string err;
        ASSERT_TRUE(rt.library().loadString(json, "fixture", err)) << err;
    }
    // Builds a symbol and puts it on the stage.
    template <class T = engine::Clip>
    T* place(const std::string& symbol, const std::string& name = "root") {
        auto c = rt.library().create(symbol);
        EXPECT_TRUE(c) << symbol;
        if (!c) return nullptr;
        c->name = name;
        rt.stage().addChild(c);
        return dynamic_cast<T*>(c.get());
    }
    void tap(double x, double y) {
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
    }

    engine::Runtime rt;
};

// A shared log that test classes write to.
inline std::vector<std::string>& testLog() {
    static std::vector<std::string> log;
    return log;
}
