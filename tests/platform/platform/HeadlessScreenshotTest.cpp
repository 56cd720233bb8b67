// A headless run of real nodes, screenshot through the loop as the game's
// --script does it, read back from the PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessLoop.h"
#include "engine/render/sdl/OffscreenRenderer.h"
#include "platform/render/ReferenceScene.h"
#include "support/RecordingApplication.h"
#include "support/TempDir.h"

using namespace engine;
using namespace reference;

namespace {

// Rebuilds the background, picture, veil and inverted clip of the reference scene from nodes at
// the same places, so pixel positions probed there hold here too.
RefPtr<Scene> nodeScene() {
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(kRed));
  auto sprite = Sprite::createWithTexture(quadrants());
  // A sprite is placed by its centre: 2 x 2 texels scaled by 10 cover 20 x 20 around (10, 40),
  // which is x 0 to 20 and y 30 to 50. The layers below are placed by their lower-left corner.
  sprite->setPosition(10, 40);
  sprite->setScale(10);
  scene->addChild(sprite);
  auto veil = LayerColor::create(Color4B(0, 0, 255, 128), 20, 20);
  veil->setPosition(25, 30);
  scene->addChild(veil);
  auto stencil = DrawNode::create();
  stencil->drawSolidRect(Vec2(30, 20), Vec2(40, 30), Color4F(1, 1, 1, 1));
  auto clip = ClippingNode::create(stencil);
  // Inverted, the stencil cuts a hole: the band spans x 25 to 50 but shows only outside 30 to 40.
  clip->setInverted(true);
  auto band = LayerColor::create(kWhite, 25, 10);
  band->setPosition(25, 20);
  clip->addChild(band);
  scene->addChild(clip);
  return scene;
}

TEST(HeadlessScreenshotTest, NodesOnScreenComeOutInThePng) {
  Director::getInstance()->reset();
  RecordingApplication app;
  app.onLaunch = [] {
    Director::getInstance()->setView(view());
    Director::getInstance()->runWithScene(nodeScene());
  };
  HeadlessLoop loop;
  OffscreenRenderer offscreen;
  loop.setFrameCapture(&offscreen);
  ASSERT_TRUE(loop.start(app));
  loop.advanceFrames(1);
  TempDir dir;
  ASSERT_TRUE(loop.saveScreenshot(dir.file("shot.png")));
  loop.finish();

  SDL_Surface* loaded = IMG_Load(dir.file("shot.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The conversion fixes the byte order as R, G, B, A whatever format the PNG loaded as, which the
  // lookup below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], 255);
  };
  // Pixel (px, py) is design ((px - 50) / 2, (100 - py) / 2). So (105, 50) is (27.5, 25), on the
  // band, and (120, 50) is (35, 25), in the hole where red shows. At (120, 20) the veil's alpha of
  // 128 over red gives (127, 0, 128).
  struct {
    int x, y;
    Color4B want;
  } probes[] = {
      {10, 50, kBlack}, {52, 2, kWhite},   {88, 2, kGreen},
      {52, 38, kBlue},  {88, 38, kYellow}, {120, 20, Color4B(127, 0, 128, 255)},
      {95, 80, kRed},   {105, 50, kWhite}, {120, 50, kRed},
  };
  for (const auto& p : probes)
    EXPECT_EQ(at(p.x, p.y), p.want) << "at " << p.x << ", " << p.y << ": " << describe(at(p.x, p.y));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  Director::getInstance()->reset();
}

}  // namespace
