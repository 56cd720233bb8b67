/*
 * Drives a scroll view through offsets set by code, at once or over time, and through touches sent
 * to the director's event dispatcher. The fixture puts a long strip behind a smaller window, and a
 * delegate records the x offset at each report. Offsets are positions of the container, so showing
 * content further right means a more negative x. Animations, flings and the spring back are
 * followed by running frames, and a frame must be drawn before the first touch.
 */
#include "engine/nodes/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/EventDispatcher.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct RecordingDelegate : ScrollViewDelegate {
  // One entry per report, in order, so a test can check how often the view reported as well as
  // what.
  std::vector<float> offsetsX;
  void scrollViewDidScroll(ScrollView* view) override { offsetsX.push_back(view->getContentOffset().x); }
};

// A 400 x 300 window at (100, 100) onto a 2000 x 300 strip.
class ScrollViewTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    view = ScrollView::create(Size(400, 300));
    view->setPosition(100, 100);
    view->getContainer()->setContentSize(Size(2000, 300));
    view->setDelegate(&delegate);
    scene->addChild(view);
    frames(1);  // draw once so touches find the view
  }

  static EventDispatcher* touches() { return Director::getInstance()->getEventDispatcher(); }
  // A drag in `steps` moves, one frame apart, then the release.
  void drag(Vec2 from, Vec2 to, int steps = 4) {
    touches()->dispatchTouchBegan(from);
    for (int i = 1; i <= steps; ++i) {
      // Move i lies i / steps of the way along, so the last one lands exactly on `to` and the
      // release adds no distance. A drag of 200 units in four steps moves 50 a frame.
      touches()->dispatchTouchMoved(from + (to - from) * (float(i) / steps));
      frames(1);
    }
    touches()->dispatchTouchEnded(to);
  }
  float offsetX() const { return view->getContentOffset().x; }

  RefPtr<ScrollView> view;
  RecordingDelegate delegate;
};

TEST_F(ScrollViewTest, MinOffsetShowsTheFarEndOfTheContentAndNeverExceedsZero) {
  struct Case {
    Size content;
    float scale;
    Vec2 min;
  };
  // The minimum is the window size less the scaled content size, capped at zero. For the second
  // case that is 400 - 1000 * 2 = -1600 and 300 - 600 * 2 = -900; for the third, 400 - 100 = 300
  // is cut to 0.
  const Case cases[] = {
      {Size(2000, 300), 1, Vec2(-1600, 0)},
      {Size(1000, 600), 2, Vec2(-1600, -900)},
      {Size(100, 100), 1, Vec2(0, 0)},  // smaller than the view: nowhere to go
  };
  for (const Case& c : cases) {
    view->getContainer()->setContentSize(c.content);
    view->getContainer()->setScale(c.scale);
    EXPECT_EQ(view->minContainerOffset(), c.min) << c.content.width << " x" << c.scale;
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
  }
}

TEST_F(ScrollViewTest, AnimatedOffsetLandsExactlyAtItsDurationAndReportsEveryFrame) {
  view->setContentOffset(Vec2(-600, 0), true);
  // Adding 0.5 before the cast rounds to the nearest frame. A bare cast would lose one whenever
  // the float product came out just under a whole number.
  const int animatedFrames = int(ScrollView::kAnimatedScrollDuration * 60 + 0.5f);
  frames(animatedFrames - 1);
  EXPECT_GT(offsetX(), -600);
  frames(1);
  EXPECT_EQ(view->getContentOffset(), Vec2(-600, 0));
  EXPECT_FALSE(view->isScrolling());
  ASSERT_EQ(delegate.offsetsX.size(), size_t(animatedFrames));
  // Strictly falling offsets mean that each report came from a real step to the left, with no
  // repeat and no step back.
  for (size_t i = 1; i < delegate.offsetsX.size(); ++i) EXPECT_LT(delegate.offsetsX[i], delegate.offsetsX[i - 1]);

  delegate.offsetsX.clear();
  view->setContentOffsetInDuration(Vec2(-100, 0), 0.5f);
  // Half a second is 30 frames at 60 a second, so after 29 the view must still be short of its
  // target.
  frames(29);
  EXPECT_NE(offsetX(), -100);
  frames(1);
  EXPECT_EQ(offsetX(), -100);
  EXPECT_EQ(delegate.offsetsX.size(), 30u);
}

TEST_F(ScrollViewTest, ImmediateOffsetIsTakenAsGivenAndReportsOnlyRealChanges) {
  view->setContentOffset(Vec2(-5000, 0));  // beyond the content: the caller's business
  EXPECT_EQ(offsetX(), -5000);
  view->setContentOffset(Vec2(-5000, 0));
  // Two calls but one entry, because setting the offset the view already has is not reported.
  EXPECT_EQ(delegate.offsetsX, std::vector<float>{-5000});
}

TEST_F(ScrollViewTest, DelegateMayCorrectTheOffsetFromInsideTheCallback) {
  struct Limiter : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* v) override {
      // The setter runs again from within its own report. A nested report finds x at 0, fails the
      // test and goes no deeper.
      if (v->getContentOffset().x > 0) v->setContentOffset(Vec2(0, 0));
    }
  } limiter;
  view->setDelegate(&limiter);
  view->setContentOffset(Vec2(250, 0), true);
  frames(20);
  EXPECT_EQ(offsetX(), 0);
  EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAlongItsAxisOnly) {
  drag(Vec2(400, 200), Vec2(250, 260));
  EXPECT_EQ(view->getContentOffset().y, 0);
  frames(1);  // the release itself adds no jump
  // The bound is one-sided because the strip may have coasted further left than the 150 units the
  // finger travelled.
  EXPECT_LE(offsetX(), -150);
  EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollViewTest, DragIsHeldAtTheEndsOrPulledPastAndSprungBack) {
  view->setBounceable(false);
  // With bouncing off, the finger's 180 units to the right would pull the strip past its left end,
  // so it stays at 0. The second drag asks for -1500 - 360 = -1860 and is held at the minimum,
  // -1600.
  drag(Vec2(300, 200), Vec2(480, 200));
  EXPECT_EQ(offsetX(), 0);
  view->setContentOffset(Vec2(-1500, 0));
  drag(Vec2(480, 200), Vec2(120, 200));
  EXPECT_EQ(offsetX(), -1600);

  view->setBounceable(true);
  view->setContentOffset(Vec2(0, 0));
  touches()->dispatchTouchBegan(Vec2(200, 200));
  touches()->dispatchTouchMoved(Vec2(400, 200));
  EXPECT_FLOAT_EQ(offsetX(), 100);  // half of the 200 past the end
  frames(10);                       // resting finger: no fling
  touches()->dispatchTouchEnded(Vec2(400, 200));
  // The release left the strip 100 past its end, and these frames let it spring back to exactly 0.
  frames(30);
  EXPECT_EQ(offsetX(), 0);
  EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, FlickCoastsOnSlowsDownAndStopsWithinBounds) {
  view->setContentOffset(Vec2(-200, 0));
  drag(Vec2(450, 200), Vec2(250, 200));  // 50 units a frame
  float atRelease = offsetX();
  frames(1);
  float first = offsetX() - atRelease;
  frames(1);
  // Subtracting `first` as well leaves the distance covered in the second frame alone.
  float second = offsetX() - atRelease - first;
  EXPECT_LT(first, 0);
  EXPECT_LT(second, 0);
  // Both steps are negative, so the slower one is the greater number: -36 after -40, say.
  EXPECT_GT(second, first);  // slowing down
  frames(240);
  EXPECT_FALSE(view->isScrolling());
  EXPECT_GE(offsetX(), view->minContainerOffset().x);
  EXPECT_LT(offsetX(), atRelease - 100);
}

TEST_F(ScrollViewTest, SmallMotionIsATapForAButtonInsideADragIsNot) {
  auto item = createNode<MenuItem>();
  item->setContentSize(Size(80, 80));
  item->setAnchorPoint(Vec2(0, 0));
  item->setPosition(250, 50);
  int presses = 0;
  item->setCallback([&](Ref*) { ++presses; });
  auto menu = Menu::createWithItems({item.get()});
  menu->setPosition(0, 0);
  view->getContainer()->addChild(menu);
  frames(1);

  // With the window at (100, 100) and no offset, the item covers x 350 to 430 and y 150 to 230, so
  // the touch starts on it. Going 8 across and 6 up is a distance of 10, which still counts as a
  // tap.
  drag(Vec2(380, 200), Vec2(388, 206));
  EXPECT_EQ(offsetX(), 0);
  EXPECT_FALSE(view->isDragging());
  EXPECT_EQ(presses, 1);

  touches()->dispatchTouchBegan(Vec2(380, 200));
  EXPECT_TRUE(item->isSelected());
  // Fifteen units are enough for a drag, and the view then takes the press away from the item.
  touches()->dispatchTouchMoved(Vec2(365, 200));
  EXPECT_TRUE(view->isDragging());
  EXPECT_FALSE(item->isSelected());
  touches()->dispatchTouchMoved(Vec2(375, 200));  // back over the item: still a drag
  touches()->dispatchTouchEnded(Vec2(375, 200));
  EXPECT_EQ(presses, 1);
  // The offset is 375 - 380, counted from where the finger went down, so the distance needed to
  // start the drag is not lost.
  EXPECT_EQ(offsetX(), -5);
  EXPECT_TRUE(isInsideDraggingScrollView(item));
}

TEST_F(ScrollViewTest, IgnoresTouchesOutsideItsWindowOrWhenDisabledOrHidden) {
  struct Case {
    const char* what;
    Vec2 start;
    bool enabled, visible;
  };
  // The window spans x 100 to 500 and y 100 to 400, so the first two starts miss it narrowly. The
  // last two start inside, where only the flag can keep the drag out.
  const Case cases[] = {
      {"left of the window", Vec2(90, 200), true, true},
      {"above the window", Vec2(300, 410), true, true},
      {"touch disabled", Vec2(300, 200), false, true},
      {"hidden", Vec2(300, 200), true, false},
  };
  for (const Case& c : cases) {
    view->setTouchEnabled(c.enabled);
    view->setVisible(c.visible);
    drag(c.start, c.start + Vec2(-150, 0));
    EXPECT_EQ(offsetX(), 0) << c.what;
  }
}

TEST_F(ScrollViewTest, ContentDrawsClippedToTheWindow) {
  struct Patch : Node {
    void draw(DisplayList& list, const VisitState& s) override {
      Vec2 c[4] = {s.transform.apply({0, 0}), s.transform.apply({10, 0}), s.transform.apply({0, 10}),
                   s.transform.apply({10, 10})};
      // Passing `this` as the source lets the test tell the patch's command from the clip commands
      // around it.
      list.addQuad(nullptr, c, Rect(0, 0, 1, 1), Color4B(), this);
    }
  };
  auto patch = createNode<Patch>();
  view->getContainer()->addChild(patch);
  view->setScale(0.5f);
  frames(1);
  const auto& cmds = Director::getInstance()->getDisplayList().commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::PushClip);
  EXPECT_FALSE(cmds[0].inverted);
  ASSERT_EQ(cmds[0].clipRects.size(), 1u);
  // The clip follows the view's scale: 400 x 300 at half size is 200 x 150, with the lower left
  // corner still at (100, 100).
  EXPECT_TRUE(cmds[0].clipRects[0].equals(Rect(100, 100, 200, 150)));
  EXPECT_EQ(cmds[1].source, patch.get());
  EXPECT_EQ(cmds[2].kind, DrawCommand::Kind::PopClip);
}

}  // namespace
