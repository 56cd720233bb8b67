/*
 * Checks which frames the filter hands on to the backend it wraps. Display lists are presented one
 * after another, and the counting backend shows which got through. Each frame is judged against
 * the one before it, so the order of the steps is part of the test.
 */
#include "engine/render/UnchangedFrameFilter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CountingBackend : RenderBackend {
  void present(const DisplayList&, const View&) override { ++presented; }
  int presented = 0;
};

DisplayList frameWith(Texture* texture, float x, bool clipped = false) {
  DisplayList list;
  if (clipped) list.pushClip({Rect(0, 0, 10, 10)}, false, nullptr);
  list.addRect(texture, AffineTransform::identity(), Rect(x, 0, 10, 10), Rect(0, 0, 1, 1), Color4B(255, 255, 255, 255),
               nullptr);
  if (clipped) list.popClip();
  return list;
}

TEST(UnchangedFrameFilterTest, OnlyFramesThatDrawSomethingElseReachTheBackend) {
  CountingBackend inner;
  UnchangedFrameFilter filter(inner);
  auto view = View::create("t");
  auto a = Texture::createWithPixels(1, 1, {1, 2, 3, 4});
  auto b = Texture::createWithPixels(1, 1, {1, 2, 3, 4});  // same pixels, another texture

  struct Step {
    DisplayList list;
    bool shown;
    const char* why;
  } steps[] = {
      {frameWith(a, 0), true, "first frame"},
      {frameWith(a, 0), false, "the same again"},
      {frameWith(a, 1), true, "moved"},
      {frameWith(b, 1), true, "another texture"},
      {frameWith(b, 1, true), true, "now clipped"},
      {frameWith(b, 1, true), false, "the same again"},
      {DisplayList(), true, "nothing drawn"},
      {DisplayList(), false, "still nothing"},
  };
  // A running total: the bool adds one for a frame that must get through and nothing for a repeat,
  // so the totals go 1, 1, 2, 3, 4, 4, 5, 5.
  int expected = 0;
  for (const Step& step : steps) {
    filter.present(step.list, *view);
    expected += step.shown;
    EXPECT_EQ(inner.presented, expected) << step.why;
  }

  // The table ended on an empty list, so presenting another would be skipped if not for this call.
  filter.invalidate();
  filter.present(DisplayList(), *view);
  EXPECT_EQ(inner.presented, ++expected) << "after invalidate";
  view->setFrameSize(600, 800);
  filter.present(DisplayList(), *view);
  EXPECT_EQ(inner.presented, ++expected) << "after the window changed size";
  // The three skipped frames are the two marked "the same again" and the second empty one.
  EXPECT_EQ(filter.getSkippedFrames(), 3u);
}

}  // namespace
