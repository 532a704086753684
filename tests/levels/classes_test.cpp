// Every class a checked-in drawing names is registered: a clip whose class nobody registered
// is built as a plain clip, so a prop would silently lose its behaviour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Runtime.h"
#include "engine/library/Library.h"
#include "levels/Classes.h"
#include "levels/Rows.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// class name -> the first document naming it
std::map<std::string, std::string> classesNamedByDrawings() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(ROOMESCAPE_ASSET_DIR) / "drawings")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const json doc = json::parse(in);
        for (const json& sym : doc.value("symbols", json::array()))
            if (sym.contains("class")) out.emplace(sym["class"].get<std::string>(), e.path().filename().string());
    }
    return out;
}

TEST(GameClasses, EveryClassADrawingNamesIsRegistered) {
    levels::registerClasses();
    const auto named = classesNamedByDrawings();
    ASSERT_GT(named.size(), 100u);  // the drawings were found
    for (const auto& [cls, doc] : named)
        EXPECT_TRUE(engine::ClassRegistry::find(cls)) << cls << " (named in " << doc << ") has no registration";
}

TEST(GameClasses, TheShellAndEveryLevelAreRegistered) {
    levels::registerClasses();
    EXPECT_TRUE(engine::ClassRegistry::find("Main"));
    EXPECT_TRUE(engine::ClassRegistry::find("PreloaderClass"));
    for (int n = 1; n <= levels::count(); ++n)
        EXPECT_TRUE(engine::ClassRegistry::find("level" + std::to_string(n))) << n;
}

// Each factory makes its clip (a table row's rules apply without the drawing's children).
TEST(GameClasses, EveryRegisteredClassBuildsAClip) {
    levels::registerClasses();
    engine::Runtime rt{engine::Services{}};
    for (const auto& [cls, doc] : classesNamedByDrawings()) {
        const auto* make = engine::ClassRegistry::find(cls);
        if (!make) continue;  // reported above
        std::shared_ptr<engine::Clip> clip;
        rt.handle([&] { clip = (*make)(); });
        EXPECT_TRUE(clip) << cls;
    }
}

}  // namespace
