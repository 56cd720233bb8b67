/*
 * Computes the design area and the content scale from the ratios of the frame to the base size.
 */
#include "app/ScreenFit.h"

#include "engine/scene/Director.h"

namespace {
constexpr float kBaseWidth = 800, kBaseHeight = 1280;
}

engine::Size designResolutionForFrame(const engine::Size& frame) {
  float sx = frame.width / kBaseWidth, sy = frame.height / kBaseHeight;
  // A 1200 x 1280 frame gives sx 1.5 and sy 1, so the design area is 800 x 853.3.
  if (sx > sy) return engine::Size(kBaseWidth, kBaseHeight * sy / sx);
  // Also taken when the comparison is unordered (a zero-sized frame).
  return engine::Size(kBaseWidth * sx / sy, kBaseHeight);
}

float scaleWHForFrame(const engine::Size& frame) {
  float sx = frame.width / kBaseWidth, sy = frame.height / kBaseHeight;
  if (sx < sy) return sx / sy;
  if (sx > sy) return sy / sx;
  return 1.0f;
}

float getScaleWH() {
  engine::View* view = engine::Director::getInstance()->getView();
  return view ? scaleWHForFrame(view->getFrameSize()) : 1.0f;
}
