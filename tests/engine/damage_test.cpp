/*
 * Checks which notes a stage passes to a registered DamageSink when display objects change, and in
 * what order. A Recorder turns each call into a string, so a test can compare whole sequences with
 * a list. The first test runs a table of cases: it builds a small tree, prepares it, registers the
 * sink, makes one change, then compares the notes and the marks left on the parents. The second
 * follows one sink through being added, removed and added again, up to the end of its stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "tests/engine/ShapeFixture.h"

using namespace engine;

namespace {

// A sink that writes down what it is told: "name" for a change of place, "name art" for a
// change of its own pictures.
class Recorder : public DamageSink {
public:
    std::vector<std::string> told;
    bool gone = false;
    void changed(DisplayObject& o, Drawn&, Change c) override {
        // Notes are kept in call order and never merged, so a repeated name means a repeated call.
        told.push_back(o.name + (c == Change::Art ? " art" : ""));
    }
    void stageGone() override { gone = true; }
};

// Each change on the stage is told to its sinks once, as it happens, with the path above the
// object marked; what does not show is not told.
TEST(DamageMarks, EachChangeIsToldOnceAsItHappens) {
    struct Case {
        const char* what;
        std::function<void(Stage&, Container& group, Shape& kid, Text& label, Shape& loose)> before, change;
        // The exact notes expected, in order; an empty list demands complete silence.
        std::vector<std::string> told;
    };
    auto none = [](Stage&, Container&, Shape&, Text&, Shape&) {};
    const Case cases[] = {
        {"a move", none, [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.setPos(5, 7); }, {"kid", "kid"}},
        {"the same place again", none, [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.setX(0); }, {}},
        {"alpha, scale, turn, visibility", none,
         [](Stage&, Container&, Shape& kid, Text&, Shape&) {
             // Four setters but five notes: one call can be told more than once, as the setPos(5,
             // 7) above is told twice.
             kid.setAlpha(0.5);
             kid.setScale(2);
             kid.setRotation(10);
             kid.setVisible(false);
         },
         {"kid", "kid", "kid", "kid", "kid"}},
        {"new art", none, [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.clear(); }, {"kid art"}},
        {"new text", none, [](Stage&, Container&, Shape&, Text& label, Shape&) { label.setText("B"); }, {"label art"}},
        {"the same text", none, [](Stage&, Container&, Shape&, Text& label, Shape&) { label.setText("A"); }, {}},
        {"removed, while it is still on the stage", none,
         [](Stage&, Container& group, Shape& kid, Text&, Shape&) { group.removeChild(&kid); }, {"kid"}},
        {"added", none, [](Stage& stage, Container&, Shape&, Text&, Shape& loose) { stage.addChild(loose.self()); }, {"loose"}},
        {"moved to another parent: leaves, then enters", none,
         [](Stage& stage, Container&, Shape& kid, Text&, Shape&) { stage.addChild(kid.self()); }, {"kid", "kid"}},
        {"put under its sibling", none,
         [](Stage&, Container& group, Shape& kid, Text&, Shape&) { group.setChildIndex(&kid, 1); }, {"kid"}},
        {"off the stage", none, [](Stage&, Container&, Shape&, Text&, Shape& loose) { loose.setX(3); }, {}},
        {"under a glowing parent: the halo changes too",
         [](Stage&, Container& group, Shape&, Text&, Shape&) { group.setGlow(Glow{}); },
         [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.setX(9); }, {"kid", "group"}},
        {"under a hidden parent",
         [](Stage&, Container& group, Shape&, Text&, Shape&) { group.setVisible(false); },
         [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.setX(9); }, {}},
        {"under a faded-out parent",
         [](Stage&, Container& group, Shape&, Text&, Shape&) { group.setAlpha(0); },
         [](Stage&, Container&, Shape& kid, Text&, Shape&) { kid.clear(); }, {}},
    };
    for (const Case& c : cases) {
        // A new runtime and tree for each case, so no position, glow or mark carries over to the
        // next.
        Runtime rt{Services{}};
        auto group = std::make_shared<Container>();
        group->name = "group";
        auto kid = rectShape(0, 0, 10, 10, 0xFF0000);
        kid->name = "kid";
        auto label = std::make_shared<Text>();
        label->name = "label";
        label->setText("A");
        // Left without a parent: the "added" and "off the stage" cases depend on that.
        auto loose = rectShape(0, 0, 10, 10, 0x00FF00);
        loose->name = "loose";
        group->addChild(kid);
        group->addChild(label);
        rt.stage().addChild(group);
        // Runs before the sink is registered, so the preparation itself (a glow, a hidden group)
        // leaves no notes.
        c.before(rt.stage(), *group, *kid, *label, *loose);
        Recorder sink;
        rt.stage().addDamageSink(&sink);
        // The counter is static and building the tree may already have moved it, so only its
        // growth is tested.
        const uint64_t dirty = DisplayObject::dirtyCount();
        c.change(rt.stage(), *group, *kid, *label, *loose);
        EXPECT_EQ(sink.told, c.told) << c.what;
        if (!c.told.empty()) {
            EXPECT_GT(DisplayObject::dirtyCount(), dirty) << c.what;
            // The path from the stage down to what changed is marked, for this sink only.
            const std::string who = c.told.front().substr(0, c.told.front().find(' '));
            // The first note, cut at its space, picks the object: "label art" gives "label". Any
            // name but label or loose falls through to kid, so a new case must begin its notes
            // with one of these three.
            const DisplayObject* changed = who == "label" ? static_cast<DisplayObject*>(label.get())
                                           : who == "loose" ? static_cast<DisplayObject*>(loose.get())
                                                            : static_cast<DisplayObject*>(kid.get());
            // Starts from the parent held after the change: for the kid moved to the stage, that
            // is the stage and no longer group.
            for (const Container* p = changed->parent(); p; p = p->parent()) {
                ASSERT_NE(p->drawnBy(sink), nullptr) << c.what;
                EXPECT_TRUE(p->drawnBy(sink)->below) << c.what << ": " << p->name;
            }
            const Recorder other;
            EXPECT_EQ(changed->drawnBy(other), nullptr) << c.what;
        }
        // The sink is declared after rt and so is destroyed before it; it has to be off the stage
        // by then, because a stage that goes calls the sinks it still has.
        rt.stage().removeDamageSink(&sink);
    }
}

TEST(DamageMarks, ASinkHearsNothingOnceRemovedAndIsToldWhenTheStageGoes) {
    // Declared outside the block so that it outlives the runtime and can still be read afterwards.
    Recorder sink;
    {
        Runtime rt{Services{}};
        auto kid = rectShape(0, 0, 10, 10, 0xFF0000);
        rt.stage().addChild(kid);
        rt.stage().addDamageSink(&sink);
        rt.stage().addDamageSink(&sink);  // once only
        // One setX gives one note; had the second registration counted, there would be two.
        kid->setX(1);
        EXPECT_EQ(sink.told.size(), 1u);
        rt.stage().removeDamageSink(&sink);
        kid->setX(2);
        EXPECT_EQ(sink.told.size(), 1u);
        // Registered again so that the stage has a sink to tell when the block ends.
        rt.stage().addDamageSink(&sink);
    }
    EXPECT_TRUE(sink.gone);
}

}  // namespace
