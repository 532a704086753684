// Transforms, bounds and overlap tests.
#include "EngineFixture.h"
#include "engine/display/Shape.h"

using namespace engine;

namespace {

class GeometryTest : public EngineTest {
protected:
    // The tip is the 100 x 100 square at scale 0.2, so it measures 20 x 20 with its corner 100 to
    // the right of the arm's origin. The numbers below follow from that.
    void SetUp() override {
        load(R"({"symbols": [
          {"name": "sq", "art": [{"type": "rect", "x": 0, "y": 0, "w": 100, "h": 100}]},
          {"name": "arm", "children": [{"name": "tip", "symbol": "sq", "x": 100, "y": 0, "scaleX": 0.2, "scaleY": 0.2}]}
        ]})");
    }
};

TEST_F(GeometryTest, WidthAndHeightSettersRescale) {
    auto* s = place("sq");
    s->setWidth(50);
    s->setHeight(300);
    EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(s->scaleY(), 3);
    EXPECT_DOUBLE_EQ(s->width(), 50);
    // The square is 50 x 300 by now, and a quarter turn swaps the sides of its bounding box, so
    // width() reads 300.
    s->setRotation(90);
    EXPECT_NEAR(s->width(), 300, 1e-9) << "bounds in the parent's space";
}

TEST_F(GeometryTest, MatrixIsKeptAndRestored) {
    auto* s = place("sq");
    s->setPos(30, 40);
    s->setScaleX(2);
    s->setScaleY(-0.5);
    s->setRotation(33);
    Matrix saved = s->matrix();
    s->setPos(0, 0);
    s->setScale(1);
    s->setRotation(0);
    s->setMatrix(saved);
    Matrix again = s->matrix();
    // A mirrored matrix can be split into scale and rotation in more than one way, so the test
    // compares where points land. Three points that are not on one line fix the whole mapping.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {13.0, 77.0}}) {
        Point p1 = saved.apply(Point{x, y}), p2 = again.apply(Point{x, y});
        EXPECT_NEAR(p1.x, p2.x, 1e-9);
        EXPECT_NEAR(p1.y, p2.y, 1e-9);
    }
    EXPECT_NEAR(s->x(), 30, 1e-12);
}

TEST_F(GeometryTest, LocalToGlobalThroughRotatedParents) {
    auto* arm = place("arm");
    arm->setPos(200, 200);
    arm->setRotation(90);
    auto* tip = arm->getChildByName("tip");
    // The tip's origin is (100, 0) in the arm; a quarter turn makes that (0, 100), and the arm's
    // position moves it to (200, 300).
    Point g = tip->localToGlobal(Point{0, 0});
    EXPECT_NEAR(g.x, 200, 1e-9);
    EXPECT_NEAR(g.y, 300, 1e-9);
    Point back = tip->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(GeometryTest, HitTestObjectOfARotatedNestedChild) {
    auto* arm = place("arm", "arm");
    arm->setPos(200, 200);
    auto* target = place("sq", "target");
    target->setScale(0.2);
    target->setPos(190, 290);  // 190..210 x 290..310
    auto* tip = arm->getChildByName("tip");
    // Unrotated, the tip covers 300..320 x 200..220, clear of the target.
    EXPECT_FALSE(tip->hitTestObject(*target));
    arm->setRotation(90);  // tip now at 180..200 x 300..320
    EXPECT_TRUE(tip->hitTestObject(*target));
    Rect b = tip->getBounds(nullptr);
    EXPECT_NEAR(b.x, 180, 1e-9);
    EXPECT_NEAR(b.y, 300, 1e-9);
    EXPECT_NEAR(b.w, 20, 1e-9);
    target->setVisible(false);
    target->setAlpha(0);
    EXPECT_TRUE(tip->hitTestObject(*target)) << "whatever visible and alpha say";
}

TEST_F(GeometryTest, DottedPathsAndNumberedNames) {
    auto* arm = place("arm", "arm");
    EXPECT_EQ(rt.stage().find("arm.tip"), arm->getChildByName("tip"));
    EXPECT_EQ(rt.stage().find("arm.nope"), nullptr);
    // The tip has no children, so a path that goes on past it gives null.
    EXPECT_EQ(rt.stage().find("arm.tip.deeper"), nullptr);
    arm->getChildByName("tip")->name = "hit3";
    EXPECT_EQ(arm->getChildByName("hit", 3)->name, "hit3");
}

TEST_F(GeometryTest, LineCanvasClearDropsTheLineStyle) {
    auto shape = std::make_shared<Shape>();
    shape->lineStyle(4, Color::rgb(0xff0000));
    shape->moveTo(0, 0);
    shape->lineTo(100, 0);
    shape->lineTo(100, 50);
    // Successive lineTo calls extend one stroke: a moveTo and two lineTo make a single item of
    // three points.
    ASSERT_EQ(shape->art()->size(), 1u);
    EXPECT_EQ(shape->art()->at(0).points.size(), 3u);
    shape->clear();
    shape->moveTo(0, 0);
    shape->lineTo(10, 10);
    EXPECT_TRUE(shape->art()->empty()) << "no line style after clear";
}

}  // namespace
