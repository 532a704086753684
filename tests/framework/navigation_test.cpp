// Scenes, links, the back button and the back stack.
#include "tests/framework/FrameworkFixture.h"
#include "levels/Rows.h"

using framework::Level;
using framework::Params;
using fwtest::FrameworkTest;

namespace {

class NavigationTest : public FrameworkTest {
protected:
    // Overview "bg1"; "z1" and "z3" are children of the overview, "z2" a child of "z1".
    void buildTree(int level) {
        Params p = levels::row(level);
        Level::Scene z2;
        z2.label = "z2";
        z2.parent = "z1";
        z2.clue = "a3";
        fwtest::nextScenes().push_back({z2, nullptr});
        started(p, {p.scenes.overview, "z1", "z2", "z3"});
    }
    std::vector<std::string> stack() { return lvl->backStack(); }
    void back() { act([&] { lvl->back(); }); }
    bool backShown() { return obj(lvl->params().scenes.backButton)->visible(); }
};

TEST_F(NavigationTest, EveryEntryPushesItsParentAndBackPopsIt) {
    for (int level : {2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        buildTree(level);
        const std::string ov = lvl->params().scenes.overview;
        EXPECT_TRUE(stack().empty());
        EXPECT_FALSE(backShown());
        go("z1");
        EXPECT_EQ(stack(), (std::vector<std::string>{ov}));
        EXPECT_TRUE(backShown());
        go("z2");
        EXPECT_EQ(stack(), (std::vector<std::string>{ov, "z1"}));
        // Back, back: the parent, then the overview with the back button hidden.
        back();
        EXPECT_EQ(lvl->currentLabel(), "z1");
        // Returning into z1 by back pushed its parent again on top of its first entry's.
        EXPECT_EQ(stack(), (std::vector<std::string>{ov, ov}));
        back();
        EXPECT_EQ(lvl->currentLabel(), ov);
        EXPECT_FALSE(backShown());
        // One entry is left, never popped: the overview has no back, the next scene pushes on top.
        EXPECT_EQ(stack(), (std::vector<std::string>{ov}));
        go("z3");
        EXPECT_EQ(stack(), (std::vector<std::string>{ov, ov}));
        act([&] { host->removeChild(lvl); });
        fwtest::nextScenes().clear();
    }
}

TEST_F(NavigationTest, BackLeadsToTheFixedParentHoweverTheSceneWasReached) {
    buildTree(2);
    // A prop or puzzle moves the level from the overview straight into z2.
    go("z2");
    back();
    EXPECT_EQ(lvl->currentLabel(), "z1");
    EXPECT_TRUE(lvl->flag("a3"));  // z2 is a clue scene
}

TEST_F(NavigationTest, AnEmptyBackStackDoesNothing) {
    buildTree(3);
    act([&] { obj("back_btn")->setAlpha(0.4); });
    back();
    EXPECT_EQ(lvl->currentLabel(), "bg1");
    EXPECT_TRUE(stack().empty());
    EXPECT_DOUBLE_EQ(obj("back_btn")->alpha(), 1.0);  // levels 3 to 5 set it first
}

TEST_F(NavigationTest, LevelOneBackAlwaysGoesToTheOverview) {
    Params p = levels::row(1);
    Level::Scene s4;
    s4.label = "s4";
    s4.parent = "s3";  // ignored: level 1 keeps no stack that back uses
    s4.back = 1;
    fwtest::nextScenes().push_back({s4, nullptr});
    started(p, {"s1", "s2", "s3", "s4"});
    go("s3");
    go("s4");
    back();
    EXPECT_EQ(lvl->currentLabel(), "s1");
}

TEST_F(NavigationTest, OverviewLinksReadTheirNumberAndFollowTheLinkTable) {
    struct Case {
        int level;
        std::string link, goes;
    };
    // Level 1's fixed labels through "hq" (digits from index 2); level 2's `zoom` table.
    for (const Case& c : {Case{1, "hq4", "s3"}, Case{1, "hq8", "s10"}, Case{2, "hit3", "page3"},
                          Case{2, "hit7", "page7"}, Case{4, "hit9", "zoom18"}, Case{4, "hit1", "zoom1"}}) {
        SCOPED_TRACE(c.link);
        Params p = levels::row(c.level);
        std::vector<std::string> labels{p.scenes.overview};
        for (const auto& l : p.scenes.links[0].table)
            if (!l.empty() && std::find(labels.begin(), labels.end(), l) == labels.end()) labels.push_back(l);
        fwtest::nextScenes().clear();
        build(p, labels);
        act([&] {
            lvl->wireLinks();
            lvl->wireLinks();
        });
        engine::EventType other = p.scenes.linkEvent == engine::EventType::Click ? engine::EventType::Press : engine::EventType::Click;
        fire(c.link, other);
        EXPECT_EQ(lvl->currentLabel(), p.scenes.overview);
        fire(c.link, p.scenes.linkEvent);
        EXPECT_EQ(lvl->currentLabel(), c.goes);
        // One wiring: a single entry of the scene, one push.
        if (c.level != 1) {
            EXPECT_EQ(lvl->backStack().size(), 1u);
        }
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(NavigationTest, ASecondLinkSetIsNotTakenForTheFirst) {
    Params p = levels::row(6);
    p.scenes.links = {{"hit", 2, 3, {"", "z1", "z2"}}, {"hitj", 2, 4, {"", "z3", "z2"}}};
    build(p, {"bg1", "z1", "z2", "z3"});
    act([&] {
        lvl->wireLinks(0);
        lvl->wireLinks(1);
    });
    fire("hitj1", engine::EventType::Press);
    EXPECT_EQ(lvl->currentLabel(), "z3");
}

TEST_F(NavigationTest, ScenesOfLevelsSixToNineWireTheirOwnBackButton) {
    Params p = levels::row(8);
    build(p, {"bg1", "z1", "z2"});
    go("z1");
    fire("backbtn", engine::EventType::Press);
    EXPECT_EQ(lvl->currentLabel(), "bg1");
}

TEST_F(NavigationTest, GoingToAnUnknownOrEmptyLabelStays) {
    buildTree(2);
    go("");
    go("nowhere");
    EXPECT_EQ(lvl->currentLabel(), "bg1");
}

TEST_F(NavigationTest, RoomFlagsAreFieldsOfTheLevel) {
    build(levels::row(1));
    EXPECT_EQ(lvl->fieldValue("temp11"), "false");
    EXPECT_EQ(lvl->fieldValue("p1"), "false");
    EXPECT_EQ(lvl->fieldValue("game"), "false");
    act([&] { lvl->setFlag("temp", 11); });
    EXPECT_EQ(lvl->fieldValue("temp11"), "true");
    EXPECT_TRUE(lvl->setFieldValue("a5", "true"));
    EXPECT_TRUE(lvl->flag("a5"));
    EXPECT_EQ(lvl->fieldValue("scount1"), "0");
    EXPECT_EQ(lvl->fieldValue("dummy"), "null");
    EXPECT_EQ(lvl->fieldValue("label"), "s1");  // the clip's own fields still answer
}

}  // namespace
