/*
 * Loads small drawing documents from strings and fixture files and checks what a load stores or
 * refuses, how class names lead to C++ factories, and what the library builds from both. Tests
 * that load use a Library of their own, but the class registry is shared by the whole program, so
 * names added inside a test are erased at its end. Expected errors are parts of the loader's
 * messages, so rewording a message means changing them here. The last tests register documents
 * without loading them and count how many are still pending after each lookup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/RegisterClass.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/library/Library.h"

using namespace engine;

namespace {

// The fixtures are found from the asset folder, one level up and down again, so that folder must
// stay beside tests. The closing slash lets a file name be appended directly.
const std::string kFixtures = std::string(ROOMESCAPE_ASSET_DIR) + "/../tests/engine/fixtures/";

// Reads in binary mode so that the text has the file's exact bytes. A file that cannot be opened
// gives an empty string, which the caller has to check for.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A class linked to the fixture's "room" symbol.
class LibraryTestRoom : public Clip {
public:
    // Counts constructions over the whole program run, so a test compares it with the value it had
    // before.
    static inline int made = 0;
    LibraryTestRoom() { ++made; }
};
// Registers the class under its own type name before main runs; the fixture's "class" field must
// spell that name the same way.
TEST_REGISTER_CLASS(LibraryTestRoom);

// A class whose frame-1 script builds another of its own symbol: the library must stop that.
Library* gRecursiveLibrary = nullptr;
// The script is added in the constructor and runs when the clip enters frame 1, which is still
// inside the create call that made it. Each create therefore starts another one before it returns,
// until the library refuses.
class LibraryTestRecursive : public Clip {
public:
    static inline int made = 0;
    static inline int refused = 0;
    LibraryTestRecursive() {
        ++made;
        addFrameScript(1, [] {
            // Only a refused create returns null. The outer calls each get a clip back and leave
            // the count alone, so a whole chain adds one.
            if (!gRecursiveLibrary->create("recursive")) ++refused;
        });
    }
};
TEST_REGISTER_CLASS(LibraryTestRecursive);

// Keeps the candidates the library knows, in the order given, so one comparison shows both what is
// there and what is not.
std::vector<std::string> names(const Library& lib, const std::vector<std::string>& candidates) {
    std::vector<std::string> out;
    for (const auto& n : candidates)
        if (lib.has(n)) out.push_back(n);
    return out;
}

}  // namespace

// Walks through one document that uses every kind of field and compares the stored symbol with it,
// defaults for omitted fields included. Nothing is built here; the LibraryBuild tests do that from
// the same file.
TEST(LibraryLoad, GoodFixtureReadsEveryField) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadFile(kFixtures + "library_good.json", err)) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(lib.lastRoot(), "room");

    SymbolPtr room = lib.find("room");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->className, "LibraryTestRoom");
    EXPECT_EQ(room->frames, 3);
    EXPECT_EQ(room->labels, (std::map<std::string, int>{{"start", 1}, {"open", 3}}));
    EXPECT_EQ(room->stops, (std::set<int>{3}));
    EXPECT_FALSE(room->autoplay);
    EXPECT_EQ(lib.findByClass("LibraryTestRoom"), room);
    // "door" is the name of a symbol and not of a class, so the lookup by class must not find it.
    EXPECT_EQ(lib.findByClass("door"), nullptr);

    ASSERT_EQ(room->art.size(), 3u);
    const FrameArt& bg = room->art[0];
    // The room has three frames, so a span left out becomes 1..3. The stored numbers count from 1
    // and include both ends.
    EXPECT_EQ(bg.from, 1);  // omitted frames: every frame
    EXPECT_EQ(bg.to, 3);
    EXPECT_EQ(bg.item.kind, ArtKind::Rect);
    EXPECT_EQ(bg.item.w, 1280);
    ASSERT_TRUE(bg.item.fill);
    EXPECT_EQ(*bg.item.fill, Color::rgb(0x334455));
    EXPECT_EQ(bg.item.strokeWidth, 2);
    const FrameArt& el = room->art[1];
    EXPECT_EQ(el.from, 2);
    EXPECT_EQ(el.to, 3);
    EXPECT_EQ(el.item.kind, ArtKind::Ellipse);
    EXPECT_EQ(*el.item.fill, (Color{255, 0, 0, 0x80}));
    EXPECT_FALSE(el.item.stroke);
    const FrameArt& tx = room->art[2];
    EXPECT_EQ(tx.from, 1);  // a single number: that frame alone
    EXPECT_EQ(tx.to, 1);
    EXPECT_EQ(tx.item.kind, ArtKind::Text);
    EXPECT_EQ(tx.item.text, "Drawer");
    EXPECT_EQ(tx.item.size, 18);
    EXPECT_EQ(tx.item.align, Align::Center);
    EXPECT_TRUE(tx.item.bold);
    ASSERT_TRUE(tx.item.fill);  // text colour defaults to black
    EXPECT_EQ(*tx.item.fill, Color::rgb(0x000000));

    ASSERT_EQ(room->children.size(), 4u);
    const Placement& door = room->children[0];
    EXPECT_EQ(door.name, "door");
    EXPECT_EQ(door.symbol, "door");
    EXPECT_FALSE(door.text);
    EXPECT_EQ(door.from, 1);
    EXPECT_EQ(door.to, 3);
    EXPECT_EQ(door.x, 100);
    EXPECT_EQ(door.scaleX, 2);
    EXPECT_EQ(door.scaleY, 0.5);
    EXPECT_EQ(door.rotation, 30);
    EXPECT_EQ(door.alpha, 0.5);
    EXPECT_TRUE(door.buttonMode);
    // An optional keeps "not given" apart from false. The door leaves mouseEnabled out, and the
    // built door later has the clip's own default, true; mouseChildren is given as false and
    // overrides it.
    EXPECT_FALSE(door.mouseEnabled.has_value());
    EXPECT_EQ(door.mouseChildren, std::optional<bool>(false));
    const Placement& knob = room->children[1];
    EXPECT_EQ(knob.from, 2);
    EXPECT_EQ(knob.to, 2);
    const Placement& score = room->children[2];
    // A placement holds either a text or a symbol name, and the unused one stays empty. That is
    // how the two kinds are told apart when building.
    ASSERT_TRUE(score.text);
    EXPECT_TRUE(score.symbol.empty());
    EXPECT_EQ(score.text->text, "0");
    EXPECT_EQ(score.text->size, 40);
    EXPECT_EQ(score.text->color, Color::rgb(0xffffff));
    EXPECT_EQ(score.text->w, 280);
    EXPECT_EQ(score.text->align, Align::Right);
    EXPECT_FALSE(room->children[3].visible);

    SymbolPtr doorSym = lib.find("door");
    ASSERT_TRUE(doorSym);
    EXPECT_TRUE(doorSym->autoplay);
    ASSERT_EQ(doorSym->art.size(), 2u);
    // Points are written as a flat list of numbers and read in pairs, so three points come from
    // six numbers and the third is the fifth and sixth.
    ASSERT_EQ(doorSym->art[0].item.points.size(), 3u);
    EXPECT_EQ(doorSym->art[0].item.points[2].x, 20);
    EXPECT_EQ(doorSym->art[0].item.points[2].y, 30);
    EXPECT_EQ(doorSym->art[1].item.kind, ArtKind::RoundRect);
    EXPECT_EQ(doorSym->art[1].item.radius, 8);
    EXPECT_EQ(*doorSym->art[1].item.stroke, Color::rgb(0xabcdef));
    EXPECT_EQ(lib.find("knob")->art[0].item.kind, ArtKind::Line);
}

// A reference may name a symbol further down the same document, as "top" does with "later", or one
// from an earlier document, as with "base". References can therefore be checked only once all
// names of the document are known.
TEST(LibraryLoad, ReferencesMayPointForwardOrToLoadedSymbols) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadString(R"({"symbols": [{"name": "base"}]})", "a.json", err)) << err;
    // The first document gives no root, which reads as an empty string and not as an error.
    EXPECT_EQ(lib.lastRoot(), "");
    ASSERT_TRUE(lib.loadString(R"({"root": "top", "symbols": [
        {"name": "top", "children": [{"symbol": "later"}, {"symbol": "base"}]},
        {"name": "later"}]})",
                               "b.json", err))
        << err;
    EXPECT_EQ(lib.lastRoot(), "top");
    EXPECT_TRUE(lib.has("later"));
    EXPECT_TRUE(lib.has("base"));
}

// Standard JSON has no comments, so the loader must accept both forms explicitly.
TEST(LibraryLoad, CommentsAsInTheFormatNotesAreAllowed) {
    Library lib;
    std::string err;
    EXPECT_TRUE(lib.loadString("{\"symbols\": [ // one symbol\n {\"name\": \"a\", /* no frames */ \"frames\": 2}]}",
                               "c.json", err))
        << err;
    EXPECT_EQ(lib.find("a")->frames, 2);
}

TEST(LibraryLoad, LimitsHoldExactlyAtTheirBoundary) {
    // A chain of three symbols nests three deep.
    const std::string chain = R"({"symbols": [
        {"name": "a", "children": [{"symbol": "b"}]},
        {"name": "b", "children": [{"symbol": "c"}]},
        {"name": "c"}]})";
    // One copy of "top" builds itself, two of "a" (three each, with "b" and "c") and a text.
    const std::string fan = R"({"symbols": [
        {"name": "top", "children": [{"symbol": "a"}, {"symbol": "a"}, {"text": {"text": "t"}}]},
        {"name": "a", "children": [{"symbol": "b"}]},
        {"name": "b", "children": [{"symbol": "c"}]},
        {"name": "c"}]})";
    // JSON depth: object > symbols array > symbol > art array > item > points array = 6.
    const std::string deep = R"({"symbols": [{"name": "a", "art": [{"type": "line", "points": [0, 0, 1, 1]}]}]})";
    // Each row gives a document, the limit it tests and the exact value the document needs. The
    // loop loads it with that value and then with one less, so a limit that is off by one fails in
    // one of the two. For "fan.json" the count is 1 for "top", 2 x 3 for the two chains and 1 for
    // the text: 8 instances pass and a limit of 7 refuses.
    struct Case {
        const char* what;
        const char* file;
        const std::string& doc;
        std::function<void(LoadLimits&, size_t)> set;
        size_t atLimit;
        std::string error;  // expected in the error one below the limit ("" : not checked)
    } cases[] = {
        {"nesting", "chain.json", chain, [](LoadLimits& l, size_t v) { l.maxNestingDepth = int(v); }, 3,
         "nest deeper than the limit of 2"},
        {"instances", "fan.json", fan, [](LoadLimits& l, size_t v) { l.maxInstances = int(v); }, 8,
         "fan.json: symbol 'top': children: one copy builds more than the limit of 7 instances"},
        {"json depth", "deep.json", deep, [](LoadLimits& l, size_t v) { l.maxJsonDepth = int(v); }, 6,
         "deep.json: JSON nesting deeper than the limit of 5"},
        {"bytes", "deep.json", deep, [](LoadLimits& l, size_t v) { l.maxBytes = v; }, deep.size(), ""},
    };
    for (const Case& c : cases) {
        std::string err;
        // The other limits keep their defaults, so the one set by the row is the only one that can
        // refuse the document.
        LoadLimits lim;
        c.set(lim, c.atLimit);
        Library lib;
        EXPECT_TRUE(lib.loadString(c.doc, c.file, err, lim)) << c.what << ": " << err;
        c.set(lim, c.atLimit - 1);
        // A second library is needed because the first already holds these names; loading them
        // there again would fail as a duplicate and hide whether the limit works.
        Library lib2;
        EXPECT_FALSE(lib2.loadString(c.doc, c.file, err, lim)) << c.what;
        // The "bytes" row leaves its text empty, since the message would contain the length of the
        // document.
        if (!c.error.empty()) {
            EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
        }
    }
    // Nesting across documents counts too: a new symbol above an already loaded chain.
    {
        Library lib;
        std::string err;
        LoadLimits lim;
        lim.maxNestingDepth = 3;
        ASSERT_TRUE(lib.loadString(chain, "chain.json", err, lim)) << err;
        // The loaded chain is three deep already, which the limit allows. "top" above it makes
        // four, so the new document is refused although it nests only one step by itself.
        EXPECT_FALSE(lib.loadString(R"({"symbols": [{"name": "top", "children": [{"symbol": "a"}]}]})",
                                    "top.json", err, lim));
        EXPECT_NE(err.find("top.json: symbol 'top': children: symbols nest deeper"), std::string::npos) << err;
    }
}

// One faulty document with the part of the message it must cause. A case without a limits function
// runs with the default limits; the others lower one limit, so that a tiny document can exceed it.
struct BrokenCase {
    const char* what;
    std::string doc;
    std::string expected;  // substring of the error, after "bad.json: "
    std::function<void(LoadLimits&)> limits = nullptr;
};

TEST(LibraryLoad, BrokenDocumentsAreRefusedWithFileSymbolAndField) {
    // 200 opening brackets go far past the default depth limit of 64. They stand in a field the
    // format does not know, yet the depth is what must be reported.
    const std::string deepArrays = std::string(200, '[') + std::string(200, ']');
    // Nine symbols of ten placements each, 2 KB that would build 10^9 objects.
    std::string tenFold = R"({"symbols": [{"name": "s0"})";
    // Each symbol holds ten of the one before it, so a copy builds 10 times as many objects plus
    // itself: s1 builds 11, s2 111, s3 1111, s4 11111 and s5 111111. The default limit of 20000 is
    // thus first passed at s5, which is the symbol the error must name, long before anything is
    // built.
    for (int k = 1; k <= 9; ++k) {
        tenFold += R"(, {"name": "s)" + std::to_string(k) + R"(", "children": [)";
        for (int i = 0; i < 10; ++i) tenFold += std::string(i ? ", " : "") + R"({"symbol": "s)" + std::to_string(k - 1) + "\"}";
        tenFold += "]}";
    }
    tenFold += "]}";
    // The expected texts pin the place as well as the fault. A bad value is named by its path,
    // such as art[0].points[2], and the cycle a > b > c > a is charged to c, whose reference
    // closes it. Array positions count from 0 and frames from 1.
    const std::vector<BrokenCase> cases = {
        {"bad json", R"({"symbols": [)", "parse error"},
        {"empty document", "", "parse error"},
        {"invalid utf-8", "{\"symbols\": [{\"name\": \"\xff\"}]}", "ill-formed UTF-8"},
        {"number overflow", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "x": 1e999}]}]})",
         "number overflow"},
        {"document not an object", "[1, 2]", "the document must be an object"},
        {"symbols missing", R"({"root": "a"})", "symbols: missing"},
        {"unknown top-level field", R"({"symbols": [], "extra": 1})", "extra: unknown field"},
        {"symbol not an object", R"({"symbols": [3]})", "symbols[0]: must be an object"},
        {"symbol without name", R"({"symbols": [{"frames": 2}]})", "symbols[0]: name: missing"},
        {"symbol name not a string", R"({"symbols": [{"name": 7}]})", "symbols[0]: name: must be a string"},
        {"unknown symbol reference", R"({"symbols": [{"name": "a", "children": [{"symbol": "ghost"}]}]})",
         "symbol 'a': children[0].symbol: unknown symbol 'ghost'"},
        {"label out of range", R"({"symbols": [{"name": "a", "frames": 3, "labels": {"s1": 1, "late": 5}}]})",
         "symbol 'a': labels.late: frame 5 is outside the frames 1..3"},
        {"label frame zero", R"({"symbols": [{"name": "a", "labels": {"zero": 0}}]})",
         "symbol 'a': labels.zero: frame 0 is outside the frames 1..1"},
        {"two labels on one frame", R"({"symbols": [{"name": "a", "frames": 2, "labels": {"x": 2, "y": 2}}]})",
         "symbol 'a': labels.y: frame 2 already has the label 'x'"},
        {"art span out of range",
         R"({"symbols": [{"name": "a", "frames": 3, "art": [{"frames": [2, 4], "type": "rect"}]}]})",
         "symbol 'a': art[0].frames: 2..4 is outside the frames 1..3"},
        {"child span reversed",
         R"({"symbols": [{"name": "a", "frames": 3, "children": [{"frames": [3, 2], "symbol": "a"}]}]})",
         "symbol 'a': children[0].frames: from 3 is after to 2"},
        {"child single frame out of range",
         R"({"symbols": [{"name": "b"}, {"name": "a", "frames": 3, "children": [{"frames": 4, "symbol": "b"}]}]})",
         "symbol 'a': children[0].frames: 4..4 is outside the frames 1..3"},
        {"span of three numbers",
         R"({"symbols": [{"name": "a", "art": [{"frames": [1, 1, 1], "type": "rect"}]}]})",
         "art[0].frames: must be [from, to], [n] or n"},
        {"stop out of range", R"({"symbols": [{"name": "a", "frames": 2, "stops": [1, 3]}]})",
         "symbol 'a': stops[1]: frame 3 is outside the frames 1..2"},
        {"duplicate name in the document", R"({"symbols": [{"name": "a"}, {"name": "a"}]})",
         "symbol 'a': name: defined twice in this document"},
        {"duplicate of a loaded symbol", R"({"symbols": [{"name": "base"}]})",
         "symbol 'base': name: a symbol of this name is already loaded"},
        {"symbol containing itself", R"({"symbols": [{"name": "a", "children": [{"symbol": "a"}]}]})",
         "symbol 'a': children[0].symbol: symbols contain themselves: a > a"},
        {"cycle through three symbols", R"({"symbols": [
            {"name": "a", "children": [{"symbol": "b"}]},
            {"name": "b", "children": [{"symbol": "base"}, {"symbol": "c"}]},
            {"name": "c", "children": [{"symbol": "a"}]}]})",
         "symbol 'c': children[0].symbol: symbols contain themselves: a > b > c > a"},
        {"nesting too deep", R"({"symbols": [
            {"name": "a", "children": [{"symbol": "b"}]},
            {"name": "b", "children": [{"symbol": "c"}]},
            {"name": "c", "children": [{"symbol": "base"}]}]})",
         "symbol 'a': children: symbols nest deeper than the limit of 3", [](LoadLimits& l) { l.maxNestingDepth = 3; }},
        {"json too deep", R"({"symbols": [], "x": )" + deepArrays + "}", "JSON nesting deeper than the limit of 64"},
        {"document too big", R"({"symbols": []})", "document is 15 bytes, more than the limit of 10",
         [](LoadLimits& l) { l.maxBytes = 10; }},
        {"too many symbols", R"({"symbols": [{"name": "a"}, {"name": "b"}]})", "symbols: 2 symbols, more than the limit of 1",
         [](LoadLimits& l) { l.maxSymbols = 1; }},
        {"bad colour digit", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "fill": "#12345g"}]}]})",
         "symbol 'a': art[0].fill: '#12345g' is not a colour"},
        {"colour without hash", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "stroke": "123456"}]}]})",
         "symbol 'a': art[0].stroke: '123456' is not a colour"},
        {"colour of wrong length", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "fill": "#1234"}]}]})",
         "art[0].fill: '#1234' is not a colour"},
        {"colour not a string", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "fill": 255}]}]})",
         "art[0].fill: must be a colour string"},
        {"text colour", R"({"symbols": [{"name": "a", "children": [{"text": {"color": "red"}}]}]})",
         "children[0].text.color: 'red' is not a colour"},
        {"unknown art type", R"({"symbols": [{"name": "a", "art": [{"type": "star"}]}]})",
         "symbol 'a': art[0].type: unknown art type 'star'"},
        {"art without type", R"({"symbols": [{"name": "a", "art": [{"x": 1}]}]})", "art[0].type: missing"},
        {"odd polygon points", R"({"symbols": [{"name": "a", "art": [{"type": "poly", "points": [0, 0, 1]}]}]})",
         "symbol 'a': art[0].points: needs an even count of numbers"},
        {"one-point line", R"({"symbols": [{"name": "a", "art": [{"type": "line", "points": [0, 0]}]}]})",
         "art[0].points: needs at least two points"},
        {"point not a number", R"({"symbols": [{"name": "a", "art": [{"type": "line", "points": [0, 0, "1", 1]}]}]})",
         "art[0].points[2]: must be a number"},
        {"too many points", R"({"symbols": [{"name": "a", "art": [{"type": "poly", "points": [0, 0, 1, 1, 2, 2]}]}]})",
         "art[0].points: 3 points, more than the limit of 2", [](LoadLimits& l) { l.maxPoints = 2; }},
        {"too many art items", R"({"symbols": [{"name": "a", "art": [{"type": "rect"}, {"type": "rect"}]}]})",
         "symbol 'a': art: 2 items, more than the limit of 1", [](LoadLimits& l) { l.maxArtPerSymbol = 1; }},
        {"too many placements", R"({"symbols": [{"name": "a", "children": [{"text": {}}, {"text": {}}]}]})",
         "symbol 'a': children: 2 placements, more than the limit of 1",
         [](LoadLimits& l) { l.maxPlacementsPerSymbol = 1; }},
        {"ten-fold nesting builds too much", tenFold,
         "symbol 's5': children: one copy builds more than the limit of 20000 instances"},
        {"class refused", R"({"symbols": [{"name": "a", "class": "Foo"}]})",
         "symbol 'a': class: 'Foo': C++ classes are not allowed", [](LoadLimits& l) { l.allowClasses = false; }},
        {"missing root symbol", R"({"root": "nothere", "symbols": [{"name": "a"}]})",
         "root: 'nothere' is not a symbol of this document"},
        {"root naming a symbol of another document", R"({"root": "base", "symbols": [{"name": "a"}]})",
         "root: 'base' is not a symbol of this document"},
        {"frames zero", R"({"symbols": [{"name": "a", "frames": 0}]})", "symbol 'a': frames: 0 is outside 1..5000"},
        {"frames above the limit", R"({"symbols": [{"name": "a", "frames": 11}]})", "frames: 11 is outside 1..10",
         [](LoadLimits& l) { l.maxFrames = 10; }},
        {"frames fractional", R"({"symbols": [{"name": "a", "frames": 2.5}]})", "frames: must be a whole number"},
        {"frames as text", R"({"symbols": [{"name": "a", "frames": "3"}]})", "frames: must be a whole number"},
        {"visible not a bool", R"({"symbols": [{"name": "a", "children": [{"symbol": "base", "visible": 1}]}]})",
         "symbol 'a': children[0].visible: must be true or false"},
        {"alpha out of range", R"({"symbols": [{"name": "a", "children": [{"symbol": "base", "alpha": 2}]}]})",
         "children[0].alpha: 2 is outside 0..1"},
        {"huge coordinate", R"({"symbols": [{"name": "a", "children": [{"symbol": "base", "x": 1e300}]}]})",
         "children[0].x: 1e+300 is outside"},
        {"negative width", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "w": -5}]}]})",
         "art[0].w: -5 is outside 0..1000000"},
        {"misspelt field", R"({"symbols": [{"name": "a", "children": [{"symbol": "base", "scalex": 2}]}]})",
         "symbol 'a': children[0].scalex: unknown field"},
        {"field of another art type", R"({"symbols": [{"name": "a", "art": [{"type": "rect", "r": 2}]}]})",
         "art[0].r: unknown field"},
        {"symbol and text", R"({"symbols": [{"name": "a", "children": [{"symbol": "base", "text": {}}]}]})",
         "children[0]: gives both 'symbol' and 'text'"},
        {"neither symbol nor text", R"({"symbols": [{"name": "a", "children": [{"name": "x"}]}]})",
         "children[0]: needs 'symbol' or 'text'"},
        {"instance name with a dot", R"({"symbols": [{"name": "a", "children": [{"name": "p.q", "symbol": "base"}]}]})",
         "children[0].name: 'p.q' must not contain '.'"},
        {"bad align", R"({"symbols": [{"name": "a", "art": [{"type": "text", "align": "middle"}]}]})",
         "art[0].align: 'middle' is not left, center or right"},
        {"labels not an object", R"({"symbols": [{"name": "a", "labels": [1]}]})", "labels: must be an object"},
        {"children not an array", R"({"symbols": [{"name": "a", "children": {}}]})", "children: must be an array"},
    };

    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Library lib;
        std::string err;
        // A sound document goes in first. Some cases refer to "base" or define it again, and the
        // checks at the end of the loop need something that must survive the failed load.
        ASSERT_TRUE(lib.loadString(R"({"root": "base", "symbols": [{"name": "base", "class": "BaseClass"}]})",
                                   "base.json", err))
            << err;
        LoadLimits lim;
        if (c.limits) c.limits(lim);
        // Filled beforehand so that a loader that fails without writing a message is noticed.
        err = "stale";
        EXPECT_FALSE(lib.loadString(c.doc, "bad.json", err, lim));
        // rfind with position 0 looks only at the start of the text, so this demands that the
        // message begins with the document's name.
        EXPECT_EQ(err.rfind("bad.json: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << "error: " << err;
        // Nothing of the failed document was added, and what was there is unchanged.
        EXPECT_EQ(names(lib, {"a", "b", "c", "base"}), std::vector<std::string>{"base"});
        EXPECT_EQ(lib.lastRoot(), "base");
        // The lookup by class is checked apart from the lookup by name: both must still lead to
        // the same symbol.
        EXPECT_EQ(lib.findByClass("BaseClass"), lib.find("base"));
    }
}

// The fault sits in the last symbol, after two good ones have been read. Symbols may be added only
// once the whole document has passed, otherwise "good1" would stay behind.
TEST(LibraryLoad, FailedDocumentAddsNothingEvenWhenEarlierSymbolsWereSound) {
    Library lib;
    std::string err;
    EXPECT_FALSE(lib.loadString(R"({"symbols": [
        {"name": "good1", "class": "Good"}, {"name": "good2"},
        {"name": "bad", "children": [{"symbol": "ghost"}]}]})",
                                "mixed.json", err));
    EXPECT_FALSE(lib.has("good1"));
    EXPECT_FALSE(lib.has("good2"));
    // The class link of "good1" must be gone as well, or a lookup by class would reach a symbol
    // the library does not have.
    EXPECT_EQ(lib.findByClass("Good"), nullptr);
    // The same names load later once the document is sound.
    EXPECT_TRUE(lib.loadString(R"({"symbols": [{"name": "good1", "class": "Good"}]})", "fixed.json", err)) << err;
    // Because a loaded name cannot be defined twice, the second load also proves that the first
    // left no trace of "good1".
    EXPECT_EQ(lib.findByClass("Good"), lib.find("good1"));
}

TEST(LibraryLoad, FileFaults) {
    Library lib;
    std::string err;
    EXPECT_FALSE(lib.loadFile(kFixtures + "does_not_exist.json", err));
    // Searched for anywhere in the message, since the folder stands in front of the file name.
    EXPECT_NE(err.find("does_not_exist.json: cannot open"), std::string::npos) << err;

    LoadLimits small;
    // Less than the fixture's size, so the file is refused for its length and none of its symbols
    // appear.
    small.maxBytes = 100;
    EXPECT_FALSE(lib.loadFile(kFixtures + "library_good.json", err, small));
    EXPECT_NE(err.find("library_good.json: document is"), std::string::npos) << err;
    EXPECT_NE(err.find("more than the limit of 100"), std::string::npos) << err;
    EXPECT_FALSE(lib.has("room"));

    ASSERT_TRUE(lib.loadFile(kFixtures + "library_good.json", err)) << err;
    // Loading the same file again is an error and does not replace what is there. The message
    // names the first clash, "room".
    EXPECT_FALSE(lib.loadFile(kFixtures + "library_good.json", err));
    EXPECT_NE(err.find("symbol 'room': name: a symbol of this name is already loaded"), std::string::npos) << err;
}

// Runs through every byte position of a good document and damages one copy at each. Whatever the
// loader makes of a copy, it must end in one of two states: the room is loaded, or there is a
// message with the file's name and none of the symbols.
TEST(LibraryLoad, DamagedCopiesOfAGoodDocumentNeverCrash) {
    const std::string good = readFile(kFixtures + "library_good.json");
    ASSERT_FALSE(good.empty());
    // JSON's own marks, pieces of numbers, a zero byte and a byte that UTF-8 never uses. The 13
    // entries are taken in turn by the odd positions: i = 1 gives entry 0, i = 3 entry 1, and i =
    // 27 is back at entry 0.
    const char junk[] = {'\0', '"', '}', ']', '[', '{', ',', ':', '9', '-', 'e', '\xff', '#'};
    int loaded = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        // Even positions: the document cut short there; odd ones: one byte replaced.
        std::string doc = good;
        // Position 0 cuts the document to nothing, so the empty text is covered too.
        if (i % 2 == 0)
            doc.resize(i);
        else
            doc[i] = junk[(i / 2) % sizeof junk];
        {
            // A new library for each copy; otherwise the first copy that loads would make all
            // later ones fail as duplicates.
            Library lib;
            std::string err;
            if (lib.loadString(doc, "damaged.json", err)) {
                ++loaded;
                EXPECT_TRUE(lib.has("room"));
            } else {
                EXPECT_EQ(err.rfind("damaged.json: ", 0), 0u) << err;
                EXPECT_FALSE(lib.has("room") || lib.has("door") || lib.has("knob"));
            }
        }
    }
    // Without this the loop would also pass if the loader refused everything.
    EXPECT_GT(loaded, 0);  // some damage (inside a string, say) still reads
}

// Labels map a name to the frame it starts at. labelAt gives the last one at or before a frame:
// frame 8 gets "b" from frame 4, and frame 1, before the first label, gets an empty string.
TEST(LibrarySymbol, LabelAtFindsTheNearestLabelBefore) {
    Symbol s;
    s.frames = 10;
    s.labels = {{"b", 4}, {"a", 2}, {"c", 9}};
    const std::vector<std::pair<int, std::string>> nearest = {
        {1, ""}, {2, "a"}, {3, "a"}, {4, "b"}, {8, "b"}, {9, "c"}, {10, "c"}};
    for (const auto& [frame, label] : nearest) EXPECT_EQ(s.labelAt(frame), label) << "frame " << frame;
    // exactLabel answers only for the frame the label stands on, so frame 3 gives nothing here
    // where labelAt gives "a".
    const std::vector<std::pair<int, std::string>> exact = {{1, ""}, {2, "a"}, {3, ""}, {4, "b"}, {9, "c"}, {10, ""}};
    for (const auto& [frame, label] : exact) EXPECT_EQ(s.exactLabel(frame), label) << "frame " << frame;
    EXPECT_EQ(Symbol{}.labelAt(1), "");
}

// Both factories are stored under one name, and each notes its number when it is called. Running
// the one that is found shows that the second took the first one's place.
TEST(LibraryClassRegistry, LaterRegistrationReplacesEarlier) {
    int which = 0;
    ClassRegistry::add("LibraryTestReplaced", [&] { which = 1; return std::make_shared<Clip>(); });
    ClassRegistry::add("LibraryTestReplaced", [&] { which = 2; return std::make_shared<Clip>(); });
    const ClassRegistry::Factory* f = ClassRegistry::find("LibraryTestReplaced");
    ASSERT_TRUE(f);
    (*f)();
    EXPECT_EQ(which, 2);
    EXPECT_EQ(ClassRegistry::find("LibraryTestNeverRegistered"), nullptr);
    EXPECT_TRUE(ClassRegistry::find("LibraryTestRoom"));  // registered by the macro
    // The stored factory refers to the local variable above, so it must leave the registry before
    // the test returns.
    ClassRegistry::all().erase("LibraryTestReplaced");
}

// Follows create from the symbol to a started clip: the linked class is constructed, the children
// of frame 1 are built and placed, and the clip stands on frame 1 when the call returns.
TEST(LibraryBuild, CreateBuildsLinkedClassWithChildrenOfFrameOne) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadFile(kFixtures + "library_good.json", err)) << err;
    // Other tests build rooms too, so only the difference is meaningful.
    const int before = LibraryTestRoom::made;
    std::shared_ptr<Clip> room = lib.create("room");
    ASSERT_TRUE(room);
    EXPECT_EQ(LibraryTestRoom::made, before + 1);
    EXPECT_TRUE(dynamic_cast<LibraryTestRoom*>(room.get()));
    // An instance name comes from a placement, and create has none, so the caller has to name the
    // clip.
    EXPECT_EQ(room->name, "");
    EXPECT_EQ(room->symbol(), lib.find("room").get());
    EXPECT_EQ(room->currentFrame(), 1);

    // Frame 1 holds door, score_txt and hidden; knob comes with frame 2 only.
    auto* door = dynamic_cast<Clip*>(room->getChildByName("door"));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->symbol(), lib.find("door").get());
    // Children are started along with their parent, so the door is on its first frame already.
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_EQ(door->x(), 100);
    EXPECT_EQ(door->y(), 50);
    EXPECT_EQ(door->scaleX(), 2);
    EXPECT_EQ(door->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(door->rotation(), 30);
    EXPECT_EQ(door->alpha(), 0.5);
    EXPECT_TRUE(door->visible());
    EXPECT_TRUE(door->buttonMode);
    // The placement did not mention mouseEnabled, so the default stays, while mouseChildren below
    // takes the value that was given.
    EXPECT_TRUE(door->mouseEnabled);
    EXPECT_FALSE(door->mouseChildren);
    // Depth first: the door's own frame-1 child exists as soon as the room is made.
    EXPECT_TRUE(dynamic_cast<Clip*>(door->getChildByName("knob1")));
    // The knob's span is frame 2 alone, so the room does not have it yet, although the door
    // already holds a knob of its own under another name.
    EXPECT_EQ(room->getChildByName("knob"), nullptr);

    auto* score = dynamic_cast<Text*>(room->getChildByName("score_txt"));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "0");
    EXPECT_EQ(score->x(), 500);
    EXPECT_EQ(score->y(), 300);

    DisplayObject* hidden = room->getChildByName("hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->visible());
    EXPECT_FALSE(hidden->mouseEnabled);

    // A plain symbol builds a plain clip; unknown names build nothing.
    std::shared_ptr<Clip> knob = lib.create("knob");
    ASSERT_TRUE(knob);
    EXPECT_FALSE(dynamic_cast<LibraryTestRoom*>(knob.get()));
    EXPECT_EQ(knob->currentFrame(), 1);
    // An unknown name gives null and not an empty clip, so callers can test the result.
    EXPECT_EQ(lib.create("nothing"), nullptr);
}

// createClass starts from a class name and has three outcomes: with a linked symbol it builds that
// symbol with its children, with only a registration it makes the bare class, and with neither it
// gives null.
TEST(LibraryBuild, CreateClassUsesTheLinkedSymbolOrNone) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadFile(kFixtures + "library_good.json", err)) << err;

    std::shared_ptr<Clip> room = lib.createClass("LibraryTestRoom");
    ASSERT_TRUE(room);
    EXPECT_TRUE(dynamic_cast<LibraryTestRoom*>(room.get()));
    EXPECT_EQ(room->symbol(), lib.find("room").get());
    EXPECT_TRUE(room->getChildByName("door"));

    // Registered, but no drawing links it: the class alone.
    int made = 0;
    ClassRegistry::add("LibraryTestLoose", [&] { ++made; return std::make_shared<Clip>(); });
    std::shared_ptr<Clip> loose = lib.createClass("LibraryTestLoose");
    ASSERT_TRUE(loose);
    EXPECT_EQ(made, 1);
    // No drawing names this class, so the clip has no symbol.
    EXPECT_EQ(loose->symbol(), nullptr);
    // Erased because the factory counts in a local variable of this test.
    ClassRegistry::all().erase("LibraryTestLoose");

    EXPECT_EQ(lib.createClass("LibraryTestNoSuchClass"), nullptr);
}

// A drawing may name a class nobody registered. The symbol is then built as a plain clip with its
// frames kept, so artwork can be shown before its code exists.
TEST(LibraryBuild, LinkedClassThatIsNotRegisteredBuildsAPlainClip) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadString(R"({"symbols": [{"name": "s", "class": "LibraryTestUnregistered", "frames": 2}]})",
                               "s.json", err))
        << err;
    std::shared_ptr<Clip> s = lib.create("s");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->symbol(), lib.find("s").get());
    EXPECT_EQ(s->totalFrames(), 2);
    // Here the name is known only through the symbol that links it. That is enough for
    // createClass, unlike a name that neither a symbol nor the registry has.
    std::shared_ptr<Clip> c = lib.createClass("LibraryTestUnregistered");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->symbol(), lib.find("s").get());
}

TEST(LibraryBuild, InstantiateAppliesThePlacementButDoesNotStart) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadFile(kFixtures + "library_good.json", err)) << err;
    // The placement belongs to the room's symbol, which the library holds, so the reference stays
    // good for the whole test.
    const Placement& p = lib.find("room")->children[0];  // door
    DisplayPtr obj = lib.instantiate(p);
    auto door = std::dynamic_pointer_cast<Clip>(obj);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->name, "door");
    EXPECT_EQ(door->x(), 100);
    EXPECT_EQ(door->scaleX(), 2);
    // Frame 0 means not started. The placement's name, position and scale are set already, but no
    // frame has been entered, so there are no children either.
    EXPECT_EQ(door->currentFrame(), 0);  // its parent inserts it first, then starts it
    EXPECT_EQ(door->numChildren(), 0);
    // Entering frame 1 is what builds the children. Starting before the insertion would run
    // frame-1 scripts in a clip that has no parent yet.
    door->start();
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_TRUE(door->getChildByName("knob1"));

    Placement ghost;
    ghost.symbol = "ghost";
    // A placement whose symbol is unknown gives null; such a placement can only be made by hand,
    // since a document with one does not load.
    EXPECT_EQ(lib.instantiate(ghost), nullptr);
}

TEST(LibraryBuild, ScriptThatBuildsItsOwnSymbolIsStopped) {
    Library lib;
    std::string err;
    ASSERT_TRUE(lib.loadString(R"({"symbols": [{"name": "recursive", "class": "LibraryTestRecursive"}]})",
                               "r.json", err))
        << err;
    // The script has no access to the library except through this pointer, so it must be set
    // before create runs.
    gRecursiveLibrary = &lib;
    // Both counters are shared by all instances and are set to zero so that the checks below see
    // this run alone.
    LibraryTestRecursive::made = 0;
    LibraryTestRecursive::refused = 0;
    std::shared_ptr<Clip> top = lib.create("recursive");
    // Cleared before any check can leave the test, because the library it points to is local.
    gRecursiveLibrary = nullptr;
    ASSERT_TRUE(top);
    EXPECT_EQ(LibraryTestRecursive::refused, 1);  // the innermost call is refused, and all unwinds
    // The range shows that nesting was allowed and then stopped, without fixing the exact depth in
    // the test.
    EXPECT_GT(LibraryTestRecursive::made, 1);
    EXPECT_LE(LibraryTestRecursive::made, 100);
    // The library is usable again afterwards.
    EXPECT_TRUE(lib.loadString(R"({"symbols": [{"name": "plain"}]})", "p.json", err)) << err;
    // Creating something after the refusal shows that the stop was for that one chain and did not
    // stay in force.
    EXPECT_TRUE(lib.create("plain"));
}

// Documents registered to load when first needed: a lookup loads only the documents that
// name what it looks for (and what they refer to); a faulty one is reported when it loads.
class LazyLibrary : public ::testing::Test {
protected:
    Library lib;
    std::string err;
    // The hall is registered before the parts it refers to, so the order of registration must not
    // matter. Adding a file does not report faults in its references: the cellar has one, and is
    // accepted here like the others.
    void SetUp() override {
        for (const char* f : {"hall", "parts", "cellar"})
            ASSERT_TRUE(lib.addLazyFile(kFixtures + "lazy/" + f + ".json", err)) << err;
        ASSERT_EQ(lib.lazyFilesPending(), 3u);
    }
};

TEST_F(LazyLibrary, ALookupLoadsOnlyTheDocumentsItNeeds) {
    EXPECT_FALSE(lib.find("nothing_of_that_name"));
    // A name that no document contains must not cost a load, so all three are still waiting.
    EXPECT_EQ(lib.lazyFilesPending(), 3u);
    // The hall refers to the parts document's symbols: both load; the cellar, named in the
    // hall only as an instance, does not.
    ASSERT_TRUE(lib.findByClass("LazyHall"));
    // Three were pending and two were loaded, the hall and its parts, which leaves the cellar.
    EXPECT_EQ(lib.lazyFilesPending(), 1u);
    EXPECT_TRUE(lib.find("lamp"));
    EXPECT_TRUE(lib.has("caf\xc3\xa9"));  // an escaped name is found under its own text
    // The quotes are escaped in the document; the lookup uses the name as it reads after decoding,
    // and must still find the right document.
    EXPECT_TRUE(lib.find("quote \"q\""));
    auto hall = lib.create("hall");
    ASSERT_TRUE(hall);
    // This finds the child of the hall that is named "cellar". It is an instance name and not a
    // symbol, so the count below still shows the cellar's document untouched.
    EXPECT_TRUE(hall->find("cellar"));
    EXPECT_TRUE(lib.lazyFaults().empty());
    EXPECT_EQ(lib.lazyFilesPending(), 1u);
}

TEST_F(LazyLibrary, AFaultIsReportedWhenItsDocumentIsNeededAndOnlyOnce) {
    // The lookup needs the cellar's document, whose load fails, so the caller sees only null. The
    // reason is kept in lazyFaults.
    EXPECT_FALSE(lib.find("cellar"));
    ASSERT_EQ(lib.lazyFaults().size(), 1u);
    const std::string& f = lib.lazyFaults()[0];
    EXPECT_NE(f.find("cellar.json"), std::string::npos) << f;
    EXPECT_NE(f.find("unknown symbol 'nowhere'"), std::string::npos) << f;
    EXPECT_FALSE(lib.create("cellar"));
    // The second attempt gives null again, and the list has not grown: a document that failed is
    // remembered as done.
    EXPECT_EQ(lib.lazyFaults().size(), 1u);  // not tried again
    // Loading the rest checks every document still pending, and all that can load do.
    EXPECT_TRUE(lib.loadLazyFiles(err)) << err;
    EXPECT_EQ(lib.lazyFaults().size(), 1u);
    EXPECT_EQ(lib.lazyFilesPending(), 0u);
    EXPECT_TRUE(lib.find("hall"));
}

TEST_F(LazyLibrary, LoadingEverythingReportsEachFault) {
    // One faulty document makes the result false but does not stop the others: the hall and the
    // lamp are there afterwards.
    EXPECT_FALSE(lib.loadLazyFiles(err));
    EXPECT_NE(err.find("cellar.json"), std::string::npos) << err;
    // A document that failed no longer counts as pending, so zero means that each was tried and
    // not that each was loaded.
    EXPECT_EQ(lib.lazyFilesPending(), 0u);
    EXPECT_TRUE(lib.find("hall"));
    EXPECT_TRUE(lib.find("lamp"));
    // A missing file is refused when it is added and not at the first lookup, so a wrong path
    // shows up early.
    EXPECT_FALSE(lib.addLazyFile(kFixtures + "lazy/missing.json", err));
    EXPECT_NE(err.find("missing.json: cannot open"), std::string::npos) << err;
}
