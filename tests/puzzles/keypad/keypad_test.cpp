// The keypad: both pads driven by tap sequences (entries, the digit limit, clearing, wrong and
// right codes, the gate flag, the display text), the pad drawn on a level frame and the pad
// of a prop clip, and the success step of each.
#include <memory>

#include "tests/RegisterClass.h"
#include "engine/display/Shape.h"
#include "puzzles/keypad/Keypad.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::KeypadCompare;
using puzzles::KeypadCount;
using puzzles::KeypadParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

KeypadParams level8Pad() {
    return {.digitPrefix = "g", .clear = "clr", .display = "swp_txt2", .maxDigits = 7, .code = "55611",
            .gates = {"use9"}, .counting = KeypadCount::Accepted, .compare = KeypadCompare::Kept,
            .replaceAtFirst = true, .countField = "cnlt", .keptField = "sty1", .lastField = "sty",
            .success = {.delayMs = 0, .openFlag = "ph12", .scene = "s23", .interAd = Ad::None}};
}

KeypadParams level10Box() {
    return {.digitPrefix = "n", .clear = "clr", .display = "letter_txt", .maxDigits = 10, .code = "882",
            .gates = {"use8"}, .counting = KeypadCount::EveryTap, .compare = KeypadCompare::Display,
            .replaceAtFirst = false, .countField = "ccnt",
            .success = {.delayMs = 0, .openFlag = "sb", .selfFrame = 2, .interAd = Ad::None}};
}

// The box of level 10 as its level declares it: the pad on frame 1, the pick-up on frame 2.
class pztest_keybox : public puzzles::Keypad {
public:
    pztest_keybox() : Keypad(level10Box()) { pickup(2, "object13"); }
};

}  // namespace

TEST_REGISTER_CLASS(pztest_keybox);

namespace {

// Eleven buttons in a 4 x 3 grid and the display above them, as children of one clip.
json padChildren(const std::string& digit, const std::string& display, const std::string& shown) {
    json ch = json::array();
    for (int d = 0; d <= 9; ++d)
        ch.push_back(child(digit + std::to_string(d), "pz_key", 60.0 * (d % 3), 60 + 60.0 * (d / 3)));
    ch.push_back(child("clr", "pz_key", 120, 240));
    ch.push_back({{"name", display},
                  {"text", {{"text", shown}, {"size", 20}, {"color", "#ffffff"}, {"w", 200}, {"h", 40}}},
                  {"x", 0},
                  {"y", 0}});
    return ch;
}

json keySymbols() {
    return json::array({pztest::framedSymbol("pz_key", 1, 50, 50)});
}

class KeypadTest : public pztest::PuzzleTest {
protected:
    ~KeypadTest() override { pad8.reset(); }

    // Level 8: the pad is drawn on the level's frame "s25" and owned by the level.
    void hostLevel8(const std::string& shown = "0000") {
        scripts["s25"] = [this](framework::Level&) { pad8->enter(); };
        json placed = json::array();
        for (auto& c : padChildren("g", "swp_txt2", shown)) {
            c["x"] = c["x"].get<double>() + 300;
            c["y"] = c["y"].get<double>() + 200;
            placed.push_back(onFrames(c, 3, 3));
        }
        enter(levels::row(8), {"bg1", "s23", "s25"}, keySymbols(), placed);
        pad8 = std::make_unique<puzzles::KeypadPad>(lvl, level8Pad());
        go("s25");
    }
    // Level 10: the box `bro` on the second scene, closed.
    void hostLevel10(const std::string& shown = "") {
        json syms = keySymbols();
        json box{{"name", "pz_keybox"}, {"class", "pztest_keybox"}, {"frames", 2},
                 {"art", json::array({pztest::box(200, 300, "#333333")})}, {"children", padChildren("n", "letter_txt", shown)}};
        for (auto& c : box["children"]) c["frames"] = json::array({1, 1});
        box["children"].push_back(onFrames(child("object13", "pz_key", 20, 20), 2, 2));
        syms.push_back(box);
        enter(levels::row(10), {"s1", "z1", "pz"}, syms, json::array({onFrames(child("bro", "pz_keybox", 300, 200), 3, 3)}));
        go("pz");
    }
    std::string path(const std::string& part) { return box() ? "bro." + part : part; }
    puzzles::Keypad* box() { return dynamic_cast<puzzles::Keypad*>(lvl->find("bro")); }
    puzzles::KeypadPad& pad() { return box() ? box()->pad() : *pad8; }
    std::string shown() {
        auto* t = dynamic_cast<engine::Text*>(lvl->find(path(pad().padParams().display)));
        return t ? t->text() : "<none>";
    }
    // Digits tap their buttons, 'c' taps clear, 'G' sets the gate flag, '|' leaves the pad's
    // scene and enters it again.
    void play(const std::string& steps) {
        for (char ch : steps) {
            if (ch == 'c') tap(path("clr"));
            else if (ch == 'G') lvl->setFlag(pad().padParams().gates.front());
            else if (ch == '|') {
                const std::string here = lvl->currentLabel();
                go(box() ? "z1" : "s23");
                go(here);
            } else if (ch >= '0' && ch <= '9') tap(path(pad().padParams().digitPrefix + ch));
        }
    }

    std::unique_ptr<puzzles::KeypadPad> pad8;
};

struct PadCase {
    std::string name;
    int level;        // 8: the level's pad, 10: the box
    std::string steps;
    bool opened;
    std::string display;  // what the display shows afterwards (when not opened)
    int count;
};

std::ostream& operator<<(std::ostream& os, const PadCase& c) { return os << c.name; }

std::vector<PadCase> padCases() {
    return {
        {"Level8RightCodeWithCard", 8, "G55611", true, "", 0},
        {"Level8RightCodeWithoutCard", 8, "55611", false, "55611", 5},
        {"Level8SevenDigitsThenIgnored", 8, "556113399", false, "5561133", 7},
        {"Level8WrongCode", 8, "G55612", false, "55612", 5},
        {"Level8CodeAfterSevenIgnored", 8, "G123456755611", false, "1234567", 7},
        {"Level8ClearThenCode", 8, "G123c55611", true, "", 0},
        {"Level8ClearEmptiesTheDisplay", 8, "G123c", false, "", 0},
        {"Level8CardSwipedThenTypedAnew", 8, "55611G|55611", true, "", 0},
        {"Level8CardSwipedOldEntryDoesNotCount", 8, "55611G1", false, "556111", 6},
        {"Level8CodeInsideLongerEntry", 8, "G955611", false, "955611", 6},
        {"Level10RightCode", 10, "G882", true, "", 0},
        {"Level10LeadingDigitSpoils", 10, "G1882", false, "1882", 4},
        {"Level10ClearThenCode", 10, "G1882c882", true, "", 0},
        {"Level10CodeBeforeTheGate", 10, "882G", false, "882", 3},
        {"Level10GateThenOneMoreDigit", 10, "882G2", false, "8822", 4},
        {"Level10GateThenClearAndCode", 10, "882G2c882", true, "", 0},
        {"Level10TenDigitsThenIgnored", 10, "12345678901234", false, "1234567890", 14},
        {"Level10ClearAfterManyTaps", 10, "123456789012345cG882", true, "", 0},
        {"Level10ReenteredStartsCountAgain", 10, "12|3", false, "3", 1},
    };
}

class KeypadSequences : public KeypadTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(KeypadSequences, TheTypedTextDecidesTheOpening) {
    const PadCase& c = GetParam();
    if (c.level == 8) hostLevel8("");
    else hostLevel10();
    const int ads0 = adCount();
    play(c.steps);
    EXPECT_EQ(pad().opened(), c.opened);
    EXPECT_EQ(adCount(), ads0);  // neither pad asks for an advert
    if (c.level == 8) {
        EXPECT_EQ(lvl->flag("ph12"), c.opened);
        EXPECT_EQ(lvl->currentLabel(), c.opened ? "s23" : "s25");
    } else {
        EXPECT_EQ(lvl->flag("sb"), c.opened);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->currentFrame(), c.opened ? 2 : 1);
    }
    if (c.opened) return;
    EXPECT_EQ(shown(), c.display);
    EXPECT_EQ(pad().count(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Pads, KeypadSequences, ::testing::ValuesIn(padCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeypadTest, Level8OpensOnTheFifthDigitAndKeepsItsFieldsOnTheLevel) {
    bool flagOnArrival = false;
    scripts["s23"] = [&](framework::Level& l) { flagOnArrival = l.flag("ph12"); };
    hostLevel8("----");
    lvl->setFlag("use9");
    EXPECT_EQ(shown(), "----");
    play("5");
    EXPECT_EQ(shown(), "5");  // the first digit replaces the laid-out content
    EXPECT_EQ(lvl->fieldValue("cnlt"), "1");
    EXPECT_EQ(lvl->fieldValue("sty"), "5");
    EXPECT_EQ(lvl->fieldValue("sty1"), "5");
    play("561");
    EXPECT_FALSE(lvl->flag("ph12"));
    EXPECT_EQ(lvl->currentLabel(), "s25");
    play("1");
    EXPECT_TRUE(lvl->flag("ph12"));
    EXPECT_EQ(lvl->currentLabel(), "s23");
    EXPECT_TRUE(flagOnArrival);  // the flag is set before the level moves on
}

TEST_F(KeypadTest, Level8ClearKeepsTheKeptTextUntilTheNextDigit) {
    hostLevel8();
    play("55611c");
    EXPECT_EQ(pad().kept(), "55611");
    EXPECT_EQ(shown(), "");
    lvl->setFlag("use9");
    play("1");  // the kept text is replaced, so the old entry cannot match
    EXPECT_EQ(pad().kept(), "1");
    EXPECT_FALSE(lvl->flag("ph12"));
}

TEST_F(KeypadTest, Level8EachEntryStartsAtCountZeroWithTheDisplayAsLaidOut) {
    hostLevel8("****");
    play("123");
    EXPECT_EQ(pad().count(), 3);
    play("|");
    EXPECT_EQ(pad().count(), 0);
    EXPECT_EQ(shown(), "****");
    play("4");
    EXPECT_EQ(shown(), "4");
}

TEST_F(KeypadTest, AllElevenButtonsShowTheHandCursor) {
    hostLevel8();
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(at("g" + std::to_string(d))->buttonMode) << d;
    EXPECT_TRUE(at("clr")->buttonMode);
}

TEST_F(KeypadTest, Level10AppendsToTheDrawnDisplayAndItsOpenBoxOffersItem13) {
    hostLevel10();
    EXPECT_EQ(lvl->fieldValue("bro.ccnt"), std::nullopt);  // fields live on the box itself
    EXPECT_EQ(box()->fieldValue("ccnt"), "0");
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(at("bro.n" + std::to_string(d))->buttonMode) << d;
    lvl->setFlag("use8");
    play("88");
    EXPECT_EQ(box()->fieldValue("ccnt"), "2");
    play("2");
    ASSERT_EQ(box()->currentFrame(), 2);
    EXPECT_TRUE(lvl->flag("sb"));
    EXPECT_EQ(lvl->find("bro.n1"), nullptr);  // the open box has no pad
    tap("bro.object13");
    EXPECT_TRUE(lvl->flag("n13"));
    EXPECT_FALSE(at("bro.object13")->visible());
}

TEST_F(KeypadTest, Level10DisplayWithLaidOutTextNeverMatches) {
    hostLevel10("0");
    lvl->setFlag("use8");
    play("882");
    EXPECT_EQ(shown(), "0882");
    EXPECT_FALSE(lvl->flag("sb"));
    play("c882");
    EXPECT_TRUE(lvl->flag("sb"));
}

}  // namespace
