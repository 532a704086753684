// A level package's room is data read into the rows the built-in levels use; whatever does not
// fit is refused, each for its own reason, and nothing of it is hosted.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "engine/services/Services.h"
#include "levels/Classes.h"
#include "shell/Package.h"
#include "shell/Settings.h"

namespace {

using json = nlohmann::json;

// Runs package JSON through shell::buildPackage and checks either the clip that comes back or the
// reason for refusal. A package is read from the package directory and, for the refusals, edited
// in memory; build then serialises it and hands over the text with its digest. Success is an empty
// string and failure is the reason text, so both tests compare strings. Each test makes a runtime
// and registers the level classes before it builds anything.
json packageOf(int n) {
    std::ifstream in(ROOMESCAPE_PACKAGE_DIR "/level" + std::to_string(n) + ".json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // A file that could not be opened leaves the text empty, and parse throws on that, so the test
    // fails here instead of going on with an empty package.
    return json::parse(ss.str());
}

std::string build(const json& pkg, int level, std::shared_ptr<engine::Clip>* out = nullptr) {
    const std::string bytes = pkg.dump();
    std::string why;
    // The digest is taken from the very bytes passed in, so an edited package still matches it and
    // a refusal comes from the content.
    auto ldr = shell::buildPackage(bytes, engine::sha256Hex(bytes), level, "test.json", why);
    // Set before the result is judged, so after a refusal the caller's pointer is null.
    if (out) *out = ldr;
    return ldr ? "" : why;
}

// Returns a reference into pkg, so assigning through it edits the package itself. An unknown name
// throws, which keeps a case from running without its edit.
json& symbolNamed(json& pkg, const std::string& name) {
    for (json& s : pkg["drawing"]["symbols"])
        if (s["name"] == name) return s;
    throw std::out_of_range(name);
}

}  // namespace

TEST(PackageRoom, BothRoomsAreLevelsOfTheirOwnClasses) {
    engine::Runtime rt(engine::makeFakeServices());
    levels::registerClasses();
    for (int n : {11, 12}) {
        SCOPED_TRACE(n);
        std::shared_ptr<engine::Clip> ldr;
        // Stops the test on a refusal and prints the reason; going on would dereference a null ldr
        // below.
        ASSERT_EQ(build(packageOf(n), n, &ldr), "");
        auto* level = dynamic_cast<engine::Clip*>(ldr->childAt(0));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->name, "level" + std::to_string(n));
        EXPECT_GE(level->totalFrames(), 4);  // at least four scenes
        // Six items on the strip, every one drawn.
        for (int item = 1; item <= 6; ++item)
            EXPECT_NE(level->find("storagedevice.stobj" + std::to_string(item)), nullptr) << item;
    }
}

TEST(PackageRoom, RefusesWhatDoesNotFitNamingIt) {
    engine::Runtime rt(engine::makeFakeServices());
    levels::registerClasses();
    // One edit and a piece of the reason it must bring; the rest of the message is free to differ.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* why;
    };
    // Indexes count from zero in package 11, so scenes[2] is the scene the message calls 'zoom2'.
    // Assigning to an absent key adds it, which is how the unknown fields get in.
    const Case cases[] = {
        {"an unknown rule", [](json& p) { p["room"]["props"][0]["rules"][0]["rule"] = "explode"; }, "unknown rule 'explode'"},
        {"an unknown family", [](json& p) { p["room"]["puzzles"][0]["family"] = "chess"; }, "unknown family 'chess'"},
        {"an unknown field", [](json& p) { p["room"]["scenes"][1]["colour"] = "red"; }, "room.scenes[1].colour: unknown field"},
        {"an unknown puzzle field", [](json& p) { p["room"]["puzzles"][1]["params"]["code"] = "1"; }, "params.code: unknown field"},
        {"an unknown layout", [](json& p) { p["room"]["layout"] = "levels6to10"; }, "unknown layout"},
        {"a number of the wrong type", [](json& p) { p["room"]["items"] = "six"; }, "room.items: must be a whole number"},
        {"a number out of range", [](json& p) { p["room"]["items"] = 99; }, "room.items: 99 is outside 1..30"},
        {"a name that is no name", [](json& p) { p["room"]["scenes"][1]["parent"] = "../bg1"; }, "is not a name"},
        {"a list too long", [](json& p) { p["room"]["links"] = json::array({"zoom1", "zoom1", "zoom1", "zoom1", "zoom1",
                                                                             "zoom1", "zoom1", "zoom1", "zoom1", "zoom1"}); },
         "room.links: holds 10 entries"},
        {"a restore of a part the drawing lacks", [](json& p) { p["room"]["restores"][0]["path"] = "cupboard"; },
         "the level has no 'cupboard'"},
        {"a scene the drawing lacks", [](json& p) { p["room"]["scenes"].push_back({{"label", "zoom9"}, {"parent", "bg1"}}); },
         "scene 'zoom9' is not a label"},
        {"a link to a scene the drawing lacks", [](json& p) { p["room"]["links"][0] = "zoom9"; }, "leads to no scene 'zoom9'"},
        {"a hotspot the scene lacks", [](json& p) { p["room"]["scenes"][2]["hotspots"] = json::array({"hitstobj4"}); },
         "scene 'zoom2' has no 'hitstobj4'"},
        {"more items than the strip draws", [](json& p) { p["room"]["items"] = 7; }, "the strip has no item 7"},
        {"a use of an item the room lacks", [](json& p) { p["room"]["uses"][0]["item"] = 9; }, "uses[0].item: 9 is outside 1..6"},
        {"a class twice", [](json& p) { p["room"]["props"][1]["class"] = p["room"]["props"][0]["class"]; }, "given twice"},
        {"no way out", [](json& p) { p["room"].erase("exit"); }, "room.exit: a room needs its way out"},
        {"one of the game's classes", [](json& p) { symbolNamed(p, "l11_cab")["class"] = "level4"; },
         "'level4': C++ classes are not allowed"},
        {"the level under another number", [](json& p) { p["level"] = 12; }, "'level' must be 11"},
    };
    const json good = packageOf(11);
    // The unedited package must build first; otherwise a refusal below could not be put down to
    // the edit.
    ASSERT_EQ(build(good, 11), "");
    for (const Case& c : cases) {
        // A fresh copy for each case, so edits never add up.
        json pkg = good;
        c.change(pkg);
        const std::string why = build(pkg, 11);
        // An accepted package gives an empty string, in which no expected text is found, so
        // wrongful acceptance fails here too.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": got '" << why << "'";
    }
}
