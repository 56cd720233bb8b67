/*
 * Fits the design area into the frame with one scale and maps points between the two; both size
 * setters refit, so scale_ and viewport_ follow the latest sizes.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

RefPtr<View> View::create(const std::string& title) { return RefPtr<View>::adopt(new View(title)); }

void View::setFrameSize(float w, float h) {
  frameSize_ = Size(w, h);
  refit();
}

void View::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
  designSize_ = Size(w, h);
  refit();
}

void View::refit() {
  if (designSize_.width <= 0 || designSize_.height <= 0) return;
  // The smaller ratio keeps the whole design visible: a 600 x 800 frame and a 480 x 800 design
  // give min(1.25, 1) = 1, with bars 60 wide left and right.
  scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
  float vw = designSize_.width * scale_, vh = designSize_.height * scale_;
  viewport_ = Rect((frameSize_.width - vw) / 2, (frameSize_.height - vh) / 2, vw, vh);
}

Vec2 View::framePointToDesign(const Vec2& p) const {
  float yUp = frameSize_.height - p.y;
  return Vec2((p.x - viewport_.getMinX()) / scale_, (yUp - viewport_.getMinY()) / scale_);
}

Vec2 View::designPointToFrame(const Vec2& d) const {
  float x = d.x * scale_ + viewport_.getMinX();
  float yUp = d.y * scale_ + viewport_.getMinY();
  return Vec2(x, frameSize_.height - yUp);
}

}  // namespace engine
