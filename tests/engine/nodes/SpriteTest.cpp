/*
 * Checks what a sprite hands to the renderer: corner positions, texture coordinates and colour,
 * read back from the vertices of the last frame. The tests place a sprite in the fixture's scene,
 * run a frame and pull its single quad out of the display list. The last test covers pictures that
 * fail to load and the recovery from that.
 */
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RenderFixture.h"

using namespace engine;

using SpriteTest = RenderFixture;

namespace {

// The corners of the one quad a node drew: bl, br, tl, tr.
struct Quad {
  Vec2 corner[4];
  Vec2 uv[4];
  Color4B color;
};

// The count is only EXPECTed, since a fatal assertion cannot be used in a function that returns a
// value. The early return then keeps an empty result from being indexed.
Quad onlyQuadOf(const HeadlessBackend& backend, const Node* node) {
  auto pieces = backend.piecesDrawnBy(node);
  EXPECT_EQ(pieces.size(), 1u);
  Quad q;
  if (pieces.empty()) return q;
  const auto& cmd = backend.lastFrame().commands()[pieces[0].commandIndex];
  const auto& v = backend.lastFrame().vertices();
  // addQuad lays the triangles out as bl, br, tl, tl, br, tr.
  const uint32_t at[4] = {0, 1, 2, 5};
  // Vertices 3 and 4 repeat the top left and bottom right corners, so the table skips them.
  for (int i = 0; i < 4; ++i) {
    q.corner[i] = v[cmd.first + at[i]].position;
    q.uv[i] = v[cmd.first + at[i]].texCoord;
  }
  q.color = v[cmd.first].color;
  return q;
}

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST_F(SpriteTest, QuadCornersFollowAnchorScaleAndRotation) {
  struct Case {
    Vec2 anchor;
    float scale, rotation;
    Vec2 bl, br, tl, tr;
  };
  // An 8 x 4 picture placed at (100, 200); rotation is clockwise.
  const Case cases[] = {
      {{0.5f, 0.5f}, 1, 0, {96, 198}, {104, 198}, {96, 202}, {104, 202}},
      {{0, 0}, 1, 0, {100, 200}, {108, 200}, {100, 204}, {108, 204}},
      {{0.5f, 0.5f}, 2, 0, {92, 196}, {108, 196}, {92, 204}, {108, 204}},
      {{0.5f, 0.5f}, 1, 90, {98, 204}, {98, 196}, {102, 204}, {102, 196}},
  };
  // With a centre anchor the bottom left is (100 - 4, 200 - 2) = (96, 198). A clockwise quarter
  // turn takes that corner's offset (-4, -2) to (-2, 4), which gives (98, 204) in the last case.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << " scale " << c.scale << " rot " << c.rotation);
    auto sprite = Sprite::create("render/pic8x4.png");
    sprite->setPosition(100, 200);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    scene->addChild(sprite);
    frames(1);
    Quad q = onlyQuadOf(backend, sprite);
    expectNear(q.corner[0], c.bl);
    expectNear(q.corner[1], c.br);
    expectNear(q.corner[2], c.tl);
    expectNear(q.corner[3], c.tr);
    sprite->removeFromParent();
  }
}

TEST_F(SpriteTest, TextureRectAndFlipsChooseTheTexCoords) {
  auto sprite = Sprite::create("render/pic8x4.png");
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  sprite->setTextureRect(Rect(2, 1, 4, 2));  // pixels, from the picture's top-left
  EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
  scene->addChild(sprite);
  frames(1);
  Quad q = onlyQuadOf(backend, sprite);
  // The rect covers u from 2 / 8 to 6 / 8 and v from 1 / 4 to 3 / 4. Because v runs down the
  // picture, the lower edge has the larger value, 0.75.
  expectNear(q.uv[0], {0.25f, 0.75f});  // bottom-left shows the rect's bottom-left
  expectNear(q.uv[3], {0.75f, 0.25f});

  sprite->setFlippedX(true);
  sprite->setFlippedY(true);
  frames(1);
  q = onlyQuadOf(backend, sprite);
  // Flipping both ways swaps the ends of u and of v, so opposite corners trade coordinates.
  expectNear(q.uv[0], {0.75f, 0.25f});
  expectNear(q.uv[3], {0.25f, 0.75f});
}

TEST_F(SpriteTest, ColourTintsAndOpacityCascadesFromAncestors) {
  auto parent = Node::create();
  parent->setOpacity(128);
  auto sprite = Sprite::create("render/pic8x4.png");
  sprite->setOpacity(128);
  sprite->setColor(Color3B(255, 40, 0));
  parent->addChild(sprite);
  scene->addChild(parent);
  frames(1);
  // The opacities multiply: 128 * 128 / 255 is about 64.
  EXPECT_EQ(onlyQuadOf(backend, sprite).color, Color4B(255, 40, 0, 64));

  parent->setOpacity(0);
  frames(1);
  // A fully faded sprite still draws its quad, with alpha 0; onlyQuadOf would fail if the piece
  // were dropped.
  EXPECT_EQ(onlyQuadOf(backend, sprite).color.a, 0);
}

TEST_F(SpriteTest, AMissingOrBrokenPictureLeavesAnEmptySpriteThatCanStillChangePicture) {
  struct Case {
    const char* path;
    const char* fault;
  };
  for (const Case& c : {Case{"render/nowhere.png", "not found"}, Case{"render/not_a_picture.png", "decode"}}) {
    SCOPED_TRACE(c.path);
    // Each pass has its own capture, so the count of one error belongs to this picture alone.
    LogCapture log;
    auto sprite = Sprite::create(c.path);
    ASSERT_TRUE(sprite);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(c.path), std::string::npos);
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    scene->addChild(sprite);
    frames(1);
    EXPECT_FALSE(backend.isOnScreen(sprite));

    // The failed load must leave the sprite usable in place: it takes a new picture and its size
    // while staying in the scene.
    EXPECT_TRUE(sprite->setSpriteFrame("render/square16.png"));
    frames(1);
    auto pieces = backend.piecesDrawnBy(sprite);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].textureKey, "render/square16.png");
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->removeFromParent();
  }
}
