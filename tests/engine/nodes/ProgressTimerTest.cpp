/*
 * Checks a radial progress display twice over: the polygon it reports from sweepOutline, and the
 * triangles that reach the display list. Each test builds a timer over a 16 x 16 picture, runs
 * frames with it in the fixture's scene, and reads back the backend's drawn pieces or the timer's
 * own percentage.
 */
#include "engine/nodes/ProgressTimer.h"

#include <gtest/gtest.h>

#include "engine/actions/ProgressTo.h"
#include "support/RenderFixture.h"

using namespace engine;

using ProgressTimerTest = RenderFixture;

namespace {

// On a size mismatch the ASSERT returns from this helper alone, so the points are not indexed past
// the end, but the calling test goes on to its next line.
void expectOutline(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << "point " << i;
  }
}

// Adds up half the absolute cross product of two edges for each triangle. Taking the absolute
// value per triangle makes winding irrelevant, so forward and reversed sweeps measure alike, while
// overlapping triangles would count twice.
float fanArea(const DisplayList& list, const DrawnPiece& piece) {
  const DrawCommand& cmd = list.commands()[piece.commandIndex];
  float area = 0;
  for (uint32_t i = 0; i < cmd.count; i += 3) {
    Vec2 a = list.vertices()[cmd.first + i].position, b = list.vertices()[cmd.first + i + 1].position,
         c = list.vertices()[cmd.first + i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace

TEST_F(ProgressTimerTest, TheSweepStartsAtTwelveAndRunsClockwiseUnlessReversed) {
  struct Case {
    float percentage;
    bool reversed;
    std::vector<Vec2> outline;  // centre, then the boundary in sweep order
  };
  // A 16 x 16 picture around its centre (8, 8).
  const Case cases[] = {
      {0, false, {}},
      {12.5f, false, {{8, 8}, {8, 16}, {16, 16}}},
      {25, false, {{8, 8}, {8, 16}, {16, 16}, {16, 8}}},
      {50, false, {{8, 8}, {8, 16}, {16, 16}, {16, 0}, {8, 0}}},
      {100, false, {{8, 8}, {8, 16}, {16, 16}, {16, 0}, {0, 0}, {0, 16}, {8, 16}}},
      {25, true, {{8, 8}, {8, 16}, {0, 16}, {0, 8}}},
      {50, true, {{8, 8}, {8, 16}, {0, 16}, {0, 0}, {8, 0}}},
  };
  // The sweep angle is the percentage of a full turn: 12.5% is 45 degrees, and that ray from (8,
  // 8) leaves through the corner (16, 16), so the outline ends there. At 100% the starting point
  // (8, 16) comes again to close the shape.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percentage << (c.reversed ? "% reversed" : "%"));
    auto timer = ProgressTimer::create(Sprite::create("render/square16.png"));
    timer->setReverseDirection(c.reversed);
    timer->setPercentage(c.percentage);
    timer->setAnchorPoint(Vec2(0, 0));
    scene->addChild(timer);
    frames(1);
    expectOutline(timer->sweepOutline(), c.outline);
    auto pieces = backend.piecesDrawnBy(timer);
    if (c.outline.empty()) {
      EXPECT_TRUE(pieces.empty());
    } else {
      ASSERT_EQ(pieces.size(), 1u);
      EXPECT_EQ(pieces[0].textureKey, "render/square16.png");
      // At 25% this expects 256 * 25 / 100 = 64, one 8 x 8 quarter, made of two triangles of 32.
      EXPECT_NEAR(fanArea(backend.lastFrame(), pieces[0]), 256 * c.percentage / 100, 1e-2);
    }
    timer->removeFromParent();
  }
}

TEST_F(ProgressTimerTest, AnOffCentreMidpointSweepsFromItAndTexCoordsMatchThePicture) {
  auto timer = ProgressTimer::create(Sprite::create("render/square16.png"));
  timer->setMidpoint(Vec2(0, 0));  // the bottom-left corner
  timer->setPercentage(25);
  // Seen from the corner, the quarter turn from straight up to the right spans the whole picture,
  // so 25% already reaches all four corners.
  expectOutline(timer->sweepOutline(), {{0, 0}, {0, 16}, {16, 16}, {16, 0}});
  timer->setAnchorPoint(Vec2(0, 0));
  timer->setPosition(100, 100);
  scene->addChild(timer);
  frames(1);
  const auto& list = backend.lastFrame();
  auto pieces = backend.piecesDrawnBy(timer);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(pieces[0].bounds.equals(Rect(100, 100, 16, 16)));
  for (uint32_t i = 0; i < pieces[0].vertexCount; ++i) {
    const Vertex& v = list.vertices()[list.commands()[pieces[0].commandIndex].first + i];
    EXPECT_NEAR(v.texCoord.x, (v.position.x - 100) / 16, 1e-4);
    EXPECT_NEAR(v.texCoord.y, 1 - (v.position.y - 100) / 16, 1e-4) << "v runs down the picture";
  }
}

TEST_F(ProgressTimerTest, ProgressToAnimatesFromTheCurrentPercentage) {
  auto timer = ProgressTimer::create(Sprite::create("render/square16.png"));
  timer->setPercentage(20);
  scene->addChild(timer);
  timer->runAction(ProgressTo::create(1, 120));  // clamps at 100
  frames(30);
  // Half way is 20 + (120 - 20) / 2 = 70. A target cut to 100 beforehand would give 60, so the
  // clamp acts on the value reached and not on the target.
  EXPECT_NEAR(timer->getPercentage(), 70, 1e-2);
  frames(30);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
  EXPECT_EQ(timer->getNumberOfRunningActions(), 0);
}
