// What closing each level's close-up panel does, as the game's rules give it (not read from the
// level rows): the panel item's icon frame by the last rule whose flag is set (and the frame of
// a clip inside the panel with it), the clue flag a close sets, when the item is kept off the
// strip; and in levels 6 to 10 every glow cleared by the close.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/Level.h"
#include "tests/levels/LevelFixture.h"

namespace {

struct IconStep {
    const char* flag;
    int icon;              // the icon's frame once the flag is set (0 : not named)
    const char* prop = "";  // a clip inside the panel sent along ("" : none)
    int propFrame = 0;
};

struct CloseRow {
    int level;
    int item;
    const char* panel;
    std::vector<IconStep> steps;  // in order: the last set flag wins
    const char* keptOutBy = "";   // the item no longer comes back once this flag is set
    const char* onceFlag = "";    // levels 1, 6..10: set when the close takes the item off
    const char* clue = "";        // levels 3..5: set on every close
};

void PrintTo(const CloseRow& r, std::ostream* os) { *os << "level" << r.level << "_" << r.panel; }

// In levels 3 and 4 the icon is the child obj<N> of the item; elsewhere the item clip itself.
bool iconIsChild(int level) { return level == 3 || level == 4; }

const std::vector<CloseRow>& closeRows() {
    static const std::vector<CloseRow> rows = {
        // level 1: the icon and the consumption need the panel's use first
        {1, 2, "pan_mc", {{"a5", 2}}, "temp15"},
        {1, 6, "pan1_mc", {{"a8", 3}}, "temp16"},
        {1, 9, "pan2_mc", {{"a9", 5}}, "a10"},
        // level 2: the items stay hidden on their blocks
        {2, 1, "panel1", {}, "n3"},
        {2, 4, "panel2", {}, "n7"},
        {3, 1, "panel1_mc", {{"open1", 2}}},
        {3, 2, "panel2_mc", {{"open2", 2}}, "th4"},
        {3, 3, "panel3_mc", {}, "", "", "cl8"},
        {3, 4, "panel4_mc", {}, "", "", "cl7"},
        {4, 1, "panel1_mc", {{"open1", 2}}, "", "", "cl4"},
        {4, 2, "panel2_mc", {{"open2", 2}}, "", "", "cl3"},
        {4, 3, "panel3_mc", {{"open3", 2}}, "th7"},
        {4, 4, "panel4_mc", {{"use1", 7}}, "th5"},
        {5, 1, "panel1_mc", {{"open10", 2}}, "th10"},
        {5, 2, "panel2_mc", {{"open9", 2}}, "th11"},
        {5, 3, "panel3_mc", {}},
        {5, 4, "panel4_mc", {}},
        {5, 5, "panel5_mc", {{"open5", 2}}},
        {6, 2, "panel1_mc", {{"ph1", 2}}},
        {6, 1, "panel2_mc", {{"ph13", 1, "boxx", 1}, {"opennumber", 2, "boxx", 3}}, "n3", "a3"},
        {6, 6, "panel3_mc", {{"phx", 2}}, "n7", "a7"},
        {6, 7, "panel4_mc", {{"ph4", 2}}},
        {6, 11, "panel5_mc", {{"ph7", 2}}},
        {6, 12, "panel6_mc", {{"ph8", 2}}},
        {6, 13, "panel7_mc", {{"ph14", 1, "matchh", 1}, {"openmatch", 2, "matchh", 3}}, "n14", "a14"},
        {7, 6, "panel1_mc", {{"ph1", 1, "blbox", 1}, {"openpan", 2, "blbox", 3}}, "n7", "a7"},
        {7, 8, "panel2_mc", {{"ph2", 2}}},
        {7, 10, "panel3_mc", {{"ph3x", 2}, {"use10", 3}, {"openwheel", 4}}, "n11", "a11"},
        {7, 11, "panel4_mc", {{"ph4", 2}, {"ph6", 3}}, "n12", "a12"},
        {7, 12, "panel5_mc", {{"ph5", 2, "diarry", 2}}},
        {7, 17, "panel6_mc", {{"ph9", 2}}},
        {7, 18, "panel7_mc", {{"phm", 2}}},
        {8, 1, "panel1_mc", {{"ph1", 2}}, "n2", "a2"},
        {8, 3, "panel2_mc", {{"use1", 2}}},
        {8, 4, "panel3_mc", {{"ph5", 2}}},
        {8, 5, "panel4_mc", {{"ph6", 2}}},
        {8, 8, "panel5_mc", {{"ph7", 2}}},
        {8, 7, "panel6_mc", {{"ph8", 1, "roundbox", 1}, {"openround", 2, "roundbox", 3}}, "n9", "a9"},
        {8, 11, "panel7_mc", {{"ph9", 2}}},
        {8, 14, "panel8_mc", {{"ph10", 1, "blackbox", 1}, {"openblack", 2, "blackbox", 3}}, "n12", "a12"},
        {8, 12, "panel9_mc", {{"ph11", 2, "pinkfile", 2}}},
        {9, 4, "panel1_mc", {{"ph12", 2}}},
        {9, 1, "panel2_mc", {{"use2", 6}}, "n4", "a4"},
        {9, 6, "panel4_mc", {{"ph5", 2}}, "n7", "a7"},
        {9, 8, "panel5_mc", {{"ph7", 1, "boxx", 1}, {"openlamp", 2, "boxx", 3}}, "n9", "a9"},
        {9, 10, "panel6_mc", {{"ph9", 2}}},
        {9, 12, "panel7_mc", {{"ph10", 2}}},
        {9, 13, "panel8_mc", {{"ph11", 2}}},
        {9, 16, "panel9_mc", {{"use8", 2}}, "n18", "a18"},
        // level 10: the paper (item 6) leaves by its clue removal, never by a close
        {10, 6, "panel2_mc", {{"use1", 2}}},
        {10, 2, "panel4_mc", {{"use2", 2}, {"use3", 3}}, "n9", "a4"},
        {10, 11, "panel3_mc", {{"g1", 2}, {"use4", 3}}, "n10", "a3"},
        {10, 7, "panel5_mc", {{"fd", 2}}, "n8", "a5"},
    };
    return rows;
}

class PanelClose : public leveltest::LevelTest<framework::Level>,
                   public ::testing::WithParamInterface<CloseRow> {
protected:
    PanelClose() : LevelTest(GetParam().level, 200) {}

    void hold(int n) {
        rt.handle([&] {
            level->setFlag(level->params().strip.pickedFamily, n);
            level->strip().place(n, level->strip().freeSlot());
        });
    }
    int panelIndex(const std::string& panel) {
        const auto& ps = level->params().panels.list;
        for (size_t i = 0; i < ps.size(); ++i)
            if (ps[i].panel == panel) return int(i);
        return -1;
    }
    void open(int index) {
        rt.handle([&] { level->panels().openPanel(index); });
        rt.advance(600);
    }
    void close(int index) {
        rt.handle([&] { level->panels().closePanel(index); });
        rt.advance(600);
    }
    engine::Clip* icon(const CloseRow& r) {
        auto* item = dynamic_cast<engine::Clip*>(level->strip().itemClip(r.item));
        if (item && iconIsChild(r.level)) return dynamic_cast<engine::Clip*>(item->find("obj" + std::to_string(r.item)));
        return item;
    }
};

TEST_P(PanelClose, TheLastSetFlagGivesTheIconAndTheItemComesBackUntilKeptOut) {
    const CloseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    const int index = panelIndex(r.panel);
    ASSERT_GE(index, 0) << "the level has no panel " << r.panel;
    ASSERT_EQ(level->params().panels.list[size_t(index)].item, r.item);
    hold(r.item);
    for (const IconStep& s : r.steps) {
        open(index);
        rt.handle([&] { level->setFlag(s.flag); });
        close(index);
        ASSERT_NE(icon(r), nullptr);
        EXPECT_EQ(icon(r)->currentFrame(), s.icon) << "once " << s.flag;
        if (*s.prop) {
            auto* prop = dynamic_cast<engine::Clip*>(level->part(std::string(r.panel) + "." + s.prop));
            ASSERT_NE(prop, nullptr) << s.prop;
            EXPECT_EQ(prop->currentFrame(), s.propFrame) << s.prop << " once " << s.flag;
        }
        EXPECT_TRUE(level->strip().itemClip(r.item)->visible()) << "once " << s.flag;
    }
    if (r.steps.empty()) {
        open(index);
        close(index);
        EXPECT_TRUE(level->strip().itemClip(r.item)->visible());
    }
    if (*r.clue) {
        EXPECT_TRUE(level->flag(r.clue));
    }
    if (!*r.keptOutBy) return;
    open(index);
    rt.handle([&] { level->setFlag(r.keptOutBy); });
    close(index);
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible()) << "kept out once " << r.keptOutBy;
    if (*r.onceFlag) {
        EXPECT_TRUE(level->flag(r.onceFlag));
        EXPECT_FALSE(level->strip().holdsSlot(r.item)) << "taken off the strip";
    }
}

// The row the level is built from says the same, frame for frame: an icon frame beyond the
// frames an icon's drawing has would not show on the screen.
TEST_P(PanelClose, TheLevelsRowGivesTheSameRules) {
    const CloseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    const int index = panelIndex(r.panel);
    ASSERT_GE(index, 0);
    const framework::PanelSpec& spec = level->params().panels.list[size_t(index)];
    ASSERT_EQ(spec.icons.size(), r.steps.size());
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const framework::IconRule& got = spec.icons[i];
        const IconStep& want = r.steps[i];
        EXPECT_EQ(got.flag, want.flag) << i;
        EXPECT_EQ(got.frame, want.icon) << want.flag;
        EXPECT_EQ(got.child, iconIsChild(r.level) ? "obj" + std::to_string(r.item) : "") << want.flag;
        EXPECT_EQ(got.prop, want.prop) << want.flag;
        if (*want.prop) {
            EXPECT_EQ(got.propFrame, want.propFrame) << want.flag;
        }
    }
    const bool consumes = r.level == 1 || r.level >= 6;
    EXPECT_EQ(consumes ? spec.consumeFlag : spec.keepOutFlag, r.keptOutBy);
    EXPECT_EQ(spec.onceFlag, r.onceFlag);
    EXPECT_EQ(spec.clueFlag, r.clue);
}

// Levels 6 to 10: whatever glows when a panel closes, an item selected meanwhile and its slot
// included, glows no more.
using LateLevelPanelClose = PanelClose;

TEST_P(LateLevelPanelClose, EveryGlowIsClearedOnClosing) {
    const CloseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    const int index = panelIndex(r.panel);
    ASSERT_GE(index, 0);
    int other = 0;  // an item that opens no panel
    for (int n = 1; n <= level->params().strip.items && other == 0; ++n)
        if (level->panels().panelOfItem(n) < 0 && n != level->params().counter.item) other = n;
    ASSERT_GT(other, 0);
    hold(r.item);
    hold(other);
    open(index);
    rt.handle([&] { level->panels().select(other); });
    ASSERT_TRUE(level->strip().itemClip(other)->glow.has_value()) << "selected while the panel is open";
    close(index);
    for (int k = 1; k <= 2; ++k) EXPECT_FALSE(level->strip().slotClip(k)->glow.has_value()) << "slot " << k;
    EXPECT_FALSE(level->strip().itemClip(other)->glow.has_value());
    EXPECT_FALSE(level->strip().itemClip(r.item)->glow.has_value());
}

std::string rowName(const ::testing::TestParamInfo<CloseRow>& info) {
    return "level" + std::to_string(info.param.level) + "_" + info.param.panel;
}

std::vector<CloseRow> lateRows() {
    std::vector<CloseRow> late;
    for (const CloseRow& r : closeRows())
        if (r.level >= 6) late.push_back(r);
    return late;
}

INSTANTIATE_TEST_SUITE_P(Levels, PanelClose, ::testing::ValuesIn(closeRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Levels, LateLevelPanelClose, ::testing::ValuesIn(lateRows()), rowName);

}  // namespace
