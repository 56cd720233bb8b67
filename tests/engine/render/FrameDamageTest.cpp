/*
 * Tests the comparison of one frame's display list with the last, which yields the pixel
 * rectangles that need drawing again. The small tests build two or more lists, compare them in
 * turn and check both that the changed pixels are covered and that little else is. Each comparison
 * also makes its list the one that the next is measured against, so the order of calls matters.
 * The last test draws random scenes whole and by regions, and demands identical pixels.
 */
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/render/SoftwareRasterizer.h"

using namespace engine;

namespace {

constexpr Color4B kWhite(255, 255, 255, 255);

// A frame of 100 x 100 pixels, one design unit a pixel.
class FrameDamageTest : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so the view already exists and can be sized here.
  FrameDamageTest() {
    view->setFrameSize(100, 100);
    view->setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
  }
  // The result is a reference handed out by `damage`; read it before comparing again.
  const std::vector<PixelRect>& compare(const DisplayList& list) { return damage.compare(list, FrameMapping(*view)); }
  // Every pixel of `rect` (design units, y up) lies in the changed region.
  bool covers(const std::vector<PixelRect>& changed, const Rect& rect) const {
    PixelRect p = FrameMapping(*view).pixelsOf(rect);
    for (int y = p.y0; y < p.y1; ++y)
      for (int x = p.x0; x < p.x1; ++x)
        if (std::none_of(changed.begin(), changed.end(),
                         [&](const PixelRect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }))
          return false;
    return true;
  }
  static double area(const std::vector<PixelRect>& changed) {
    double sum = 0;
    // Overlapping rectangles are counted twice, so an upper limit on this sum also limits repeated
    // drawing.
    for (const PixelRect& r : changed) sum += double(r.x1 - r.x0) * (r.y1 - r.y0);
    return sum;
  }
  static void square(DisplayList& list, Texture* texture, float x, float y, float size = 10) {
    list.addRect(texture, AffineTransform::identity(), Rect(x, y, size, size), Rect(0, 0, 1, 1), kWhite, nullptr);
  }

  RefPtr<View> view = View::create("damage");
  RefPtr<Texture> a = Texture::createWithPixels(1, 1, {200, 0, 0, 255});
  RefPtr<Texture> b = Texture::createWithPixels(1, 1, {0, 200, 0, 255});
  FrameDamage damage;
};

TEST_F(FrameDamageTest, FirstFrameIsWholeThenOnlyWhatMovedOrChanged) {
  DisplayList still;
  square(still, a, 10, 10);
  square(still, b, 60, 60);
  ASSERT_EQ(compare(still).size(), 1u);
  EXPECT_EQ(compare(still).size(), 0u) << "the same again";

  DisplayList moved;
  square(moved, a, 14, 10);
  square(moved, b, 60, 60);
  const auto& changed = compare(moved);
  EXPECT_TRUE(covers(changed, Rect(10, 10, 14, 10))) << "where it was and where it is";
  EXPECT_FALSE(covers(changed, Rect(60, 60, 1, 1)));
  // The old and new places together span 14 x 10 pixels, and the limit leaves room for one more on
  // each side.
  EXPECT_LE(area(changed), 16.0 * 12);

  DisplayList retextured;
  square(retextured, a, 14, 10);
  square(retextured, a, 60, 60);
  EXPECT_TRUE(covers(compare(retextured), Rect(60, 60, 10, 10)));
  EXPECT_LE(area(compare(retextured)), 12.0 * 12);

  damage.invalidate();
  ASSERT_EQ(compare(retextured).size(), 1u);
  // The comparison just above already took this list as the last frame, so the effect of
  // invalidate() lasts for one comparison.
  EXPECT_EQ(area(compare(retextured)), 0) << "compared again: the same";
  damage.invalidate();
  EXPECT_EQ(area(compare(retextured)), 100.0 * 100);
  view->setFrameSize(120, 100);
  // No invalidate() is needed here. The whole 120 x 100 frame is due, including the bars beside
  // the square design area.
  EXPECT_EQ(area(compare(retextured)), 120.0 * 100) << "the window changed size";
}

TEST_F(FrameDamageTest, ADrawAddedInTheMiddleChangesOnlyItsOwnPixels) {
  DisplayList before, after;
  for (int i = 0; i < 8; ++i) square(before, a, float(i * 12), 0);
  for (int i = 0; i < 8; ++i) {
    square(after, a, float(i * 12), 0);
    // The extra draw pushes the last four squares one place down the list. Matching draws by index
    // alone would report those as changed too.
    if (i == 3) square(after, b, 40, 50);
  }
  compare(before);
  const auto& changed = compare(after);
  EXPECT_TRUE(covers(changed, Rect(40, 50, 10, 10)));
  EXPECT_LE(area(changed), 12.0 * 12);
}

TEST_F(FrameDamageTest, OverlappingDrawsSwappedChangeWhereTheyOverlap) {
  DisplayList first, second;
  square(first, a, 10, 10, 20);
  square(first, b, 20, 20, 20);
  square(second, b, 20, 20, 20);
  square(second, a, 10, 10, 20);
  compare(first);
  // Both lists hold the same two squares, so only the order differs. It shows where they overlap,
  // from (20, 20) to (30, 30), since the later draw ends up on top.
  EXPECT_TRUE(covers(compare(second), Rect(20, 20, 10, 10)));
}

TEST_F(FrameDamageTest, ClipsBoundTheChangeAndAChangedClipChangesWhatItHolds) {
  // Builds one square outside the clip and a 40 x 40 one cut by it, so that each comparison below
  // changes a single thing: the position, the clip's width or its inversion.
  auto clipped = [&](const Rect& clip, float x, bool inverted = false) {
    DisplayList list;
    square(list, b, 70, 70);
    list.pushClip({clip}, inverted, nullptr);
    square(list, a, x, 0, 40);
    list.popClip();
    return list;
  };
  compare(clipped(Rect(0, 0, 20, 20), 0));
  const auto& moved = compare(clipped(Rect(0, 0, 20, 20), 5));
  EXPECT_TRUE(covers(moved, Rect(0, 0, 20, 20)));
  EXPECT_LE(area(moved), 21.0 * 21) << "nothing outside the clip";
  const auto& grown = compare(clipped(Rect(0, 0, 30, 20), 5));
  // The moved square starts at x = 5 and the clip now ends at 30, so the visible part to redraw is
  // at most 25 wide.
  EXPECT_TRUE(covers(grown, Rect(5, 0, 25, 20)));
  EXPECT_FALSE(covers(grown, Rect(70, 70, 1, 1)));
  const auto& inverted = compare(clipped(Rect(0, 0, 30, 20), 5, true));
  // Inverting the clip hides what was inside and shows what was outside, so the full 40 x 40
  // square is affected and not just the clip's area.
  EXPECT_TRUE(covers(inverted, Rect(5, 0, 40, 40)));
}

TEST_F(FrameDamageTest, ManySmallChangesComeAsFewBlocks) {
  auto scattered = [&](float shift) {
    DisplayList list;
    // Seven squares to a row, 14 units apart, with i / 7 as a whole-number division giving the
    // row: square 9 is in column 2 of row 1, at (28, 16).
    for (int i = 0; i < 40; ++i) square(list, a, float(i % 7) * 14 + shift, float(i / 7) * 16, 3);
    return list;
  };
  view->setFrameSize(1000, 1000);  // ten pixels a unit: blocks are smaller than the frame
  compare(scattered(0));
  const auto& changed = compare(scattered(1));
  // Forty separate changes must be merged into at most 16 rectangles.
  EXPECT_LE(changed.size(), 16u);
  // A square 3 wide that moves by 1 touches 4 units in all, its old place and its new one.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(covers(changed, Rect(float(i % 7) * 14, float(i / 7) * 16, 4, 3)));
}

// Scenes that change a little every frame, drawn whole and drawn by the
// changed regions only, over a kept frame: the pixels must agree exactly.
// Letterboxed at a scale that is no whole number, with turned and faded
// pictures, glows, clips and inverted clips.
TEST(FrameDamageRedraw, RegionsDrawnOverTheLastFrameMatchFramesDrawnWhole) {
  auto view = View::create("regions");
  // The scale is the smaller of 203 / 240 and 317 / 400, which is 0.7925. The design area is then
  // about 190 pixels wide, with bars at the sides.
  view->setFrameSize(203, 317);
  view->setDesignResolutionSize(240, 400, ResolutionPolicy::SHOW_ALL);
  // The fixed seed makes each run of one build play the same scenes, so a mismatch comes back at
  // the same frame and pixel.
  std::mt19937 random(11);
  std::vector<RefPtr<Texture>> pictures;
  for (int t = 0; t < 4; ++t) {
    int w = 3 + t * 5, h = 4 + t * 3;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(random());
    // The first two pictures get full alpha in each fourth byte. The other two keep random alpha,
    // so blending over older pixels is tested as well.
    if (t < 2)
      for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    pictures.push_back(Texture::createWithPixels(w, h, std::move(px)));
  }
  struct Item {
    // -1 draws with no texture, and 0 to 3 pick from `pictures`.
    int picture;
    Vec2 at;
    float turn, size;
    Color4B colour;
    bool glow, clipped;
  };
  auto randomItem = [&] {
    // Positions start at -10 and reach 249 across and 409 up, so some items hang over the edges of
    // the 240 x 400 design area.
    return Item{
        int(random() % 5) - 1,
        Vec2(float(random() % 260) - 10, float(random() % 420) - 10),
        random() % 3 == 0 ? float(random() % 360) : 0.0f,
        float(5 + random() % 60),
        Color4B(uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random() % 2 ? 255 : random())),
        random() % 5 == 0,
        random() % 3 == 0};
  };
  std::vector<Item> items(30);
  for (Item& item : items) item = randomItem();
  Rect clip(40, 60, 120, 150);
  bool inverted = false, background = true;
  // Reads the items, the clip and both flags by reference, so the edits made in the frame loop
  // show up in the next list it builds.
  auto build = [&] {
    DisplayList list;
    if (background)
      list.addRect(pictures[0], AffineTransform::identity(), Rect(0, 0, 240, 400), Rect(0, 0, 1, 1), kWhite, nullptr);
    bool open = false;
    for (const Item& item : items) {
      // A clip is opened or closed only where an item differs from its predecessor, so neighbours
      // share one clip. Reordering items therefore changes the clip commands too.
      if (item.clipped != open) {
        open ? list.popClip() : list.pushClip({clip, Rect(clip.origin.x + 100, 0, 30, 30)}, inverted, nullptr);
        open = item.clipped;
      }
      AffineTransform at =
          AffineTransform::translation(item.at.x, item.at.y).concat(AffineTransform::rotation(item.turn));
      std::vector<Vertex> quad;
      Vec2 corners[4];
      transformedCorners(at, Rect(0, 0, item.size, item.size * 0.7f), corners);
      appendQuad(quad, corners, Rect(0, 0, 1, 1), item.colour);
      list.addTriangles(item.picture < 0 ? nullptr : pictures[size_t(item.picture)].get(), quad, nullptr,
                        item.glow ? BlendMode::Additive : BlendMode::Normal);
    }
    // Closes the clip left open when the last item is a clipped one, which keeps pushes and pops
    // in balance.
    if (open) list.popClip();
    return list;
  };

  FrameDamage damage;
  // `whole` gets each list in full and serves as the reference, while `regions` builds on the
  // pixels it kept from the frame before.
  SoftwareRasterizer whole(1), regions(2);
  int drawnPixels = 0;
  for (int frame = 0; frame < 150; ++frame) {
    // Between none and three edits a frame, so scenes that do not change at all are compared as
    // well.
    for (int changes = int(random() % 4); changes > 0; --changes) {
      Item& item = items[random() % items.size()];
      switch (random() % 6) {
        case 0: item.at = item.at + Vec2(float(random() % 7) - 3, float(random() % 7) - 3); break;
        case 1: item.turn += 7; break;
        case 2: item = randomItem(); break;
        case 3: std::swap(item, items[random() % items.size()]); break;
        case 4: clip.origin.x += float(random() % 9) - 4; break;
        // Two assignments joined by a comma. When this case comes up, the clip's inversion flips
        // only on multiples of 17 and the background only on multiples of 23, so changes this
        // large stay rare.
        default: inverted = frame % 17 == 0 ? !inverted : inverted, background = frame % 23 ? background : !background;
      }
    }
    // Adds an item after frames 39, 79 and 119, so the list also grows.
    if (frame % 40 == 39) items.push_back(randomItem());
    DisplayList list = build();
    whole.draw(list, *view);
    // Compare and redraw must run as a pair, once per frame. The kept pixels match the list last
    // compared, and skipping either call would leave them a frame behind.
    const auto& changed = damage.compare(list, FrameMapping(*view));
    regions.redraw(list, *view, changed);
    for (const PixelRect& r : changed) drawnPixels += (r.x1 - r.x0) * (r.y1 - r.y0);
    ASSERT_EQ(whole.width(), regions.width());
    ASSERT_EQ(whole.height(), regions.height());
    // The colours must be equal, with no tolerance, because a small error would stay in the kept
    // frame until that spot was drawn again.
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        ASSERT_EQ(whole.pixelAt(x, y), regions.pixelAt(x, y)) << "frame " << frame << " at " << x << "," << y;
  }
  // The first frame alone costs all 203 * 317 = 64351 pixels. The limit is half of what 150 whole
  // frames would take.
  EXPECT_LT(drawnPixels, 150 * 203 * 317 / 2) << "regions drew far less than whole frames";
}

}  // namespace
