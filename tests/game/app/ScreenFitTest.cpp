/*
 * Pins the design area and fit factor derived from frame sizes.
 */
#include "app/ScreenFit.h"

#include <gtest/gtest.h>

TEST(ScreenFit, DesignResolutionAndFitFactorFollowTheFrame) {
  struct Case {
    float fw, fh, dw, dh, scale;
  };
  // 480x800 over 800x1280 gives the ratios 0.6 and 0.625; dividing by the larger yields 768x1280,
  // and 768/800 is the factor 0.96.
  const Case cases[] = {
      {720, 1280, 720, 1280, 0.9f},
      {480, 800, 768, 1280, 0.96f},
      {500, 500, 800, 800, 0.625f},
      {800, 1280, 800, 1280, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fw << "x" << c.fh);
    engine::Size d = designResolutionForFrame({c.fw, c.fh});
    EXPECT_FLOAT_EQ(d.width, c.dw);
    EXPECT_FLOAT_EQ(d.height, c.dh);
    EXPECT_FLOAT_EQ(scaleWHForFrame({c.fw, c.fh}), c.scale);
  }
}
