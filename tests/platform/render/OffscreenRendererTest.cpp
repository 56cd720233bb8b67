#include "engine/render/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/render/ReferenceScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using namespace reference;

namespace {

class OffscreenRendererTest : public ::testing::Test {
 protected:
  Color4B pixel(int x, int y) const { return renderer.frame().pixelAt(x, y); }
  void draw(const DisplayList& list) { renderer.present(list, *frameView); }
  RefPtr<View> frameView = view();
  OffscreenRenderer renderer;
};

TEST_F(OffscreenRendererTest, DrawsTheReferenceSceneExactly) {
  auto picture = quadrants();
  draw(scene(picture));
  EXPECT_EQ(renderer.frame().width(), 200);
  EXPECT_EQ(renderer.frame().height(), 100);
  expectProbes([&](int x, int y) { return pixel(x, y); });
}

TEST_F(OffscreenRendererTest, ScreenshotIsAPngOfTheFrame) {
  TempDir dir;
  auto picture = quadrants();
  std::string path = dir.file("frame.png");
  // Nothing was presented before: saveScreenshot draws the list it is given.
  ASSERT_TRUE(renderer.saveScreenshot(path, scene(picture), *frameView));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 200);
  EXPECT_EQ(rgba->h, 100);
  // The probes are those of the in-memory test, so the file must match the frame, here with alpha
  // as stored.
  expectProbes([&](int x, int y) {
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
  });
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

TEST_F(OffscreenRendererTest, UnwritableScreenshotIsOneErrorLine) {
  LogCapture logs;
  TempDir dir;
  // The parent directories do not exist, so the file cannot be created. The failure is reported by
  // the result and by a log line that names the file.
  EXPECT_FALSE(renderer.saveScreenshot(dir.file("no/such/dir/frame.png"), DisplayList(), *frameView));
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_NE(logs.errors[0].find("frame.png"), std::string::npos);
}

// A half-transparent quad turned 30 degrees goes through the triangle path:
// its two triangles share a diagonal, and no pixel may be blended twice or
// left out along it.
TEST_F(OffscreenRendererTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
  DisplayList list;
  rect(list, nullptr, Rect(0, 0, 50, 50), kRed);
  list.addRect(nullptr, AffineTransform::translation(25, 25).concat(AffineTransform::rotation(30)),
               Rect(-12, -12, 24, 24), Rect(0, 0, 1, 1), Color4B(0, 0, 255, 128), nullptr);
  draw(list);
  std::set<uint32_t> colours;
  int blended = 0;
  for (int y = 0; y < 100; ++y) {
    // Stays within the 100 columns of the design area, so the black borders do not get into the
    // set of colours.
    for (int x = 50; x < 150; ++x) {
      Color4B c = pixel(x, y);
      colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
      blended += c == Color4B(127, 0, 128, 255);
    }
  }
  // A pixel blended twice would be about (63, 0, 192) and add a third colour. One left out would
  // stay red and pass here, which is why the blended pixels are counted too: a missing diagonal is
  // some 65 pixels, more than the 48 allowed.
  EXPECT_EQ(colours, (std::set<uint32_t>{0xFF0000, 0x7F0080}));
  EXPECT_NEAR(blended, 48 * 48, 48);  // the quad's area in pixels, give or take its rim
}

TEST_F(OffscreenRendererTest, NestedClipsIntersect) {
  DisplayList list;
  list.pushClip({Rect(0, 0, 30, 50)}, false, nullptr);
  list.pushClip({Rect(20, 0, 30, 50)}, false, nullptr);
  rect(list, nullptr, Rect(0, 0, 50, 50), kWhite);
  list.popClip();
  rect(list, nullptr, Rect(0, 0, 10, 50), kGreen);  // back under the outer clip only
  list.popClip();
  draw(list);
  EXPECT_EQ(pixel(60, 50), kGreen);   // design x 5
  EXPECT_EQ(pixel(80, 50), kBlack);   // x 15: outer clip only, nothing drawn there
  EXPECT_EQ(pixel(100, 50), kWhite);  // x 25: inside both
  EXPECT_EQ(pixel(120, 50), kBlack);  // x 35: inner clip only
}

TEST_F(OffscreenRendererTest, PixelsBelongToTheShapeHoldingTheirCentre) {
  DisplayList list;
  // Design 10.25 .. 12.5 is pixel 70.5 .. 75: centres 70.5 .. 74.5 are in.
  rect(list, nullptr, Rect(10.25f, 0, 2.25f, 50), kWhite);
  // A clip edge on the same rule: design 20 .. 20.5 is pixel 90 .. 91.
  list.pushClip({Rect(20, 0, 0.5f, 50)}, false, nullptr);
  // Covers pixels 80 to 100, of which the clip lets a single column through: 90, with its centre
  // at 90.5.
  rect(list, nullptr, Rect(15, 0, 10, 50), kGreen);
  list.popClip();
  draw(list);
  EXPECT_EQ(pixel(69, 50), kBlack);
  // The centre of pixel 70 lies exactly on the left edge, 70.5, and counts as inside.
  EXPECT_EQ(pixel(70, 50), kWhite);
  EXPECT_EQ(pixel(74, 50), kWhite);
  EXPECT_EQ(pixel(75, 50), kBlack);
  EXPECT_EQ(pixel(89, 50), kBlack);
  EXPECT_EQ(pixel(90, 50), kGreen);
  EXPECT_EQ(pixel(91, 50), kBlack);
}

TEST_F(OffscreenRendererTest, MirroredPicturesTintsFadesAndSaturatingGlow) {
  auto picture = quadrants();
  DisplayList list;
  rect(list, nullptr, Rect(0, 0, 50, 50), kBlue);
  DisplayList glow;
  rect(glow, nullptr, Rect(25, 0, 20, 20), Color4B(255, 128, 10, 255));
  list.addTriangles(nullptr, glow.vertices(), nullptr, BlendMode::Additive);
  rect(list, picture, Rect(0, 30, 20, 20), kWhite, Rect(1, 0, -1, 1));  // flipped left to right
  rect(list, picture, Rect(25, 30, 20, 20), Color4B(255, 0, 0, 255));   // tinted red
  rect(list, picture, Rect(0, 0, 20, 20), Color4B(255, 255, 255, 0));   // faded out
  draw(list);
  EXPECT_EQ(pixel(60, 10), kGreen);
  EXPECT_EQ(pixel(80, 10), kWhite);
  EXPECT_EQ(pixel(110, 10), kRed);                   // white * red
  EXPECT_EQ(pixel(130, 10), kBlack);                 // green * red
  EXPECT_EQ(pixel(110, 30), Color4B(0, 0, 0, 255));  // blue * red
  EXPECT_EQ(pixel(60, 80), kBlue);
  EXPECT_EQ(pixel(120, 80), Color4B(255, 128, 255, 255));  // blue + 10 stays 255
}

}  // namespace

TEST(SoftwareRasterizerBands, ManyThreadsDrawExactlyWhatOneDraws) {
  auto tall = View::create("tall");
  // The scale is the smaller of 300 / 50 = 6 and 700 / 100 = 7, so the picture is 600 high with 50
  // rows of border above and below.
  tall->setFrameSize(300, 700);  // letterboxed above and below
  tall->setDesignResolutionSize(50, 100, ResolutionPolicy::SHOW_ALL);
  auto picture = quadrants();
  DisplayList list = scene(picture);
  // Slanted and translucent, so a row drawn twice or skipped where the threads' shares meet would
  // change the colours.
  list.addRect(nullptr, AffineTransform::rotation(20), Rect(10, 10, 30, 70), Rect(0, 0, 1, 1),
               Color4B(0, 255, 255, 100), nullptr);
  SoftwareRasterizer one(1), many(3);
  one.draw(list, *tall);
  many.draw(list, *tall);
  // Sizes are checked first because std::equal reads n pixels from both buffers.
  ASSERT_EQ(one.width(), many.width());
  ASSERT_EQ(one.height(), many.height());
  size_t n = size_t(one.width()) * size_t(one.height());
  EXPECT_TRUE(std::equal(one.pixels(), one.pixels() + n, many.pixels()));
}

// A node scaled or placed past all sense (from a layout or a font with such
// numbers) must still draw without overflowing a pixel or texel index.
TEST(SoftwareRasterizer, ShapesPastAnyFrameOrOfNoNumberAreHeldAtItsEdges) {
  auto frame = view();
  auto picture = quadrants();
  const float far = 1e30f, none = std::numeric_limits<float>::quiet_NaN();
  DisplayList list;
  rect(list, nullptr, Rect(-far, -far, 2 * far, 2 * far), kRed);                // covers every pixel
  rect(list, picture, Rect(-far, 0, 2 * far, 10), kWhite, Rect(0, 0, far, 1));  // a texel step past 64 bits
  rect(list, picture, Rect(none, 0, 10, none), kWhite);
  list.addRect(picture, AffineTransform::rotation(30), Rect(10, 10, far, 20), Rect(0, 0, none, far),
               Color4B(255, 255, 255, 128), nullptr);
  list.pushClip({Rect(-far, 20, 2 * far, none)}, false, nullptr);
  rect(list, nullptr, Rect(0, 0, 50, 50), kBlue);
  list.popClip();
  SoftwareRasterizer rasterizer(1);
  rasterizer.draw(list, *frame);
  EXPECT_EQ(rasterizer.pixelAt(100, 5), kRed) << "where nothing after the cover lands";
}
