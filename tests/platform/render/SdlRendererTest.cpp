/*
 * Draws through SdlRenderer into real SDL renderers and checks the pixels that come back. The
 * suite runs each test once per target: SetUp makes the renderer, the test builds a backend on it
 * and draws, readPixels fetches the frame, and TearDown frees what was made. Target size is fixed
 * at 200 by 100, and the pixel arithmetic depends on it.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/render/ReferenceScene.h"

using namespace engine;
using namespace reference;

namespace {

// SDL's own software renderer on a surface, and (where the machine has one)
// a GPU renderer on a hidden offscreen window.
enum class Target { Software, Gpu };

class SdlRendererTest : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    if (GetParam() == Target::Software) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
      // SDL chooses its video driver during initialisation, so the variable must be set before
      // that call.
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      // A skip leaves SetUp early, yet TearDown still runs, which is why the handles start as null
      // and are tested before being freed.
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
      window = SDL_CreateWindow("test", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
      if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer) GTEST_SKIP() << "no GPU renderer here: " << SDL_GetError();
    }
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // The renderer draws into the window or surface, so it has to go first.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (GetParam() == Target::Gpu) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // SDL's software renderer blends flat additive triangles as normal ones;
  // the window never uses it for drawing (it rasterises on its own there).
  static std::string skippedProbes() { return GetParam() == Target::Software ? "additive" : ""; }
  std::vector<uint8_t> readPixels() {
    std::vector<uint8_t> rgba(200 * 100 * 4);
    // RGBA32 means bytes in the order R, G, B, A on any endianness, which lets the tests index
    // channels directly.
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), 200 * 4), 0)
        << SDL_GetError();
    return rgba;
  }

  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_P(SdlRendererTest, DrawsTheReferenceScene) {
  auto picture = quadrants();
  auto frameView = view();
  {
    SdlRenderer backend(renderer);
    backend.draw(scene(picture), *frameView);
    auto rgba = readPixels();
    expectProbes(
        [&](int x, int y) {
          // Rows are packed without padding: pixel (3, 2) starts at byte (2 * 200 + 3) * 4 = 1612.
          const uint8_t* p = &rgba[(size_t(y) * 200 + size_t(x)) * 4];
          return Color4B(p[0], p[1], p[2], p[3]);
        },
        3, skippedProbes());
  }
  picture.reset();  // its upload goes with the next frame, or with the backend
}

TEST_P(SdlRendererTest, ATextureDyingBetweenFramesLeavesTheNextFrameIntact) {
  auto frameView = view();
  SdlRenderer backend(renderer);
  auto first = quadrants();
  DisplayList list;
  rect(list, first, Rect(0, 0, 50, 50), kWhite);
  backend.draw(list, *frameView);
  list.clear();
  first.reset();
  auto second = Texture::createWithPixels(1, 1, {0, 255, 0, 255});
  rect(list, second, Rect(0, 0, 50, 50), kWhite);
  backend.draw(list, *frameView);
  auto rgba = readPixels();
  // This is pixel (100, 50), at byte 40400. Its alpha is left out of the comparison.
  const uint8_t* centre = &rgba[(50 * 200 + 100) * 4];
  EXPECT_EQ(Color4B(centre[0], centre[1], centre[2], 255), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Targets, SdlRendererTest, ::testing::Values(Target::Software, Target::Gpu),
                         [](const auto& instance) { return instance.param == Target::Software ? "Software" : "Gpu"; });

}  // namespace
