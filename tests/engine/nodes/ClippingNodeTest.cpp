/*
 * Checks how filled rectangles become a clip region and how a clipping node wraps its children in
 * the draw list. A DrawNode remembers the axis-aligned rectangles it fills; the clipping node
 * takes those of its stencil, moves them into design space and puts them in a push command,
 * followed by the children and a pop. The tests render a frame and inspect the recorded commands
 * rather than pixels.
 */
#include "engine/nodes/ClippingNode.h"

#include <gtest/gtest.h>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "support/RenderFixture.h"

using namespace engine;

using ClippingNodeTest = RenderFixture;

namespace {

const Color4F kWhite(1, 1, 1, 1);

// Scaled and moved corners are float sums, so each of the four values may be off by just under
// 0.001.
bool sameRect(const Rect& a, const Rect& b) {
  return std::abs(a.origin.x - b.origin.x) < 1e-3f && std::abs(a.origin.y - b.origin.y) < 1e-3f &&
         std::abs(a.size.width - b.size.width) < 1e-3f && std::abs(a.size.height - b.size.height) < 1e-3f;
}

}  // namespace

// Four shapes go in and two rectangles come out. A four-point polygon counts when its edges follow
// the axes, as (84, 0) to (167, 83) does; the diamond also has four points but does not, and an
// outline fills nothing.
TEST_F(ClippingNodeTest, FilledRectanglesAreKeptButOutlinesAndOtherShapesAreNot) {
  auto draw = DrawNode::create();
  draw->drawSolidRect(Vec2(0, 0), Vec2(83, 83), kWhite);
  Vec2 quad[4] = {{84, 0}, {167, 0}, {167, 83}, {84, 83}};
  draw->drawPolygon(quad, 4, kWhite, 0, kWhite);
  Vec2 diamond[4] = {{0, 5}, {5, 0}, {10, 5}, {5, 10}};
  draw->drawPolygon(diamond, 4, kWhite, 0, kWhite);
  draw->drawRect(Vec2(0, 0), Vec2(10, 10), kWhite);
  ASSERT_EQ(draw->getFilledRects().size(), 2u);
  EXPECT_TRUE(draw->getFilledRects()[1].equals(Rect(84, 0, 83, 83)));

  scene->addChild(draw);
  frames(1);
  auto pieces = backend.piecesDrawnBy(draw);
  // All four shapes share one untextured draw of 3 * 14 = 42 vertices; being left out of the
  // rectangle list does not keep a shape off the screen.
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].textureKey, "");
  EXPECT_EQ(pieces[0].vertexCount, 3u * (2 + 2 + 2 + 4 * 2)) << "two triangles a shape, four edges of outline";

  // Clearing has to empty the remembered rectangles together with the geometry, or a stencil would
  // go on clipping to shapes that are gone.
  draw->clear();
  EXPECT_TRUE(draw->getFilledRects().empty());
  frames(1);
  EXPECT_FALSE(backend.isOnScreen(draw));
}

TEST_F(ClippingNodeTest, ChildrenDrawBetweenAPushAndAPopOfTheStencilInDesignSpace) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "plain");
    // As the board frame does it: a layer holding the drawing node, scaled and moved.
    auto cells = DrawNode::create();
    cells->drawSolidRect(Vec2(0, 0), Vec2(83, 83), kWhite);
    cells->drawSolidRect(Vec2(84, 84), Vec2(167, 167), kWhite);
    auto stencil = Node::create();
    stencil->addChild(cells);
    stencil->setScale(0.5f);
    stencil->setPosition(10, 20);

    auto clip = ClippingNode::create(stencil);
    clip->setInverted(inverted);
    clip->setPosition(100, 200);
    auto dimmer = LayerColor::create(Color4B(0, 0, 0, 120), 50, 50);
    clip->addChild(dimmer);
    scene->addChild(clip);
    frames(1);

    const auto& commands = backend.lastFrame().commands();
    ASSERT_EQ(commands.size(), 3u);
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(commands[0].inverted, inverted);
    EXPECT_EQ(commands[0].source, clip.get());
    ASSERT_EQ(commands[0].clipRects.size(), 2u);
    // The first corner is the clip at (100, 200) plus the stencil at (10, 20), and 83 * 0.5 = 41.5
    // is the side. The second cell starts 84 * 0.5 = 42 further on, at (152, 262).
    EXPECT_TRUE(sameRect(commands[0].clipRects[0], Rect(110, 220, 41.5f, 41.5f)));
    EXPECT_TRUE(sameRect(commands[0].clipRects[1], Rect(152, 262, 41.5f, 41.5f)));
    EXPECT_EQ(commands[1].source, dimmer.get());
    EXPECT_EQ(commands[2].kind, DrawCommand::Kind::PopClip);
    EXPECT_FALSE(backend.isOnScreen(cells)) << "the stencil itself is never drawn";
    // Without this the next round would draw both clips and the count of three commands would not
    // hold.
    clip->removeFromParent();
  }
}

TEST_F(ClippingNodeTest, TheStencilFollowsChangesMadeAfterItWasSet) {
  auto draw = DrawNode::create();
  auto clip = ClippingNode::create(draw);
  scene->addChild(clip);
  frames(1);
  ASSERT_EQ(backend.lastFrame().commands().size(), 2u);
  // An empty stencil still produces its push and pop, with no rectangles in the push.
  EXPECT_TRUE(backend.lastFrame().commands()[0].clipRects.empty());

  // Only the drawing node is touched here, so the clip has to collect its rectangles again in each
  // frame instead of keeping those from its creation.
  draw->drawSolidRect(Vec2(1, 2), Vec2(3, 4), kWhite);  // as a tutorial step redraws its highlights
  frames(1);
  ASSERT_EQ(backend.lastFrame().commands()[0].clipRects.size(), 1u);
  EXPECT_TRUE(sameRect(backend.lastFrame().commands()[0].clipRects[0], Rect(1, 2, 2, 2)));
}
