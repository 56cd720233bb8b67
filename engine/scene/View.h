#pragma once
// The window (or offscreen surface) the game draws into: its frame size in
// pixels, and the design resolution fitted into it with the show-all
// policy (uniform scale, centred, letterboxed when aspect ratios differ).
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy { SHOW_ALL };

class View : public Ref {
 public:
  static RefPtr<View> create(const std::string& title);

  const std::string& getTitle() const { return title_; }
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  // Show-all leaves the whole design area visible.
  Size getVisibleSize() const { return designSize_; }
  Vec2 getVisibleOrigin() const { return Vec2(); }
  // Frame pixels per design unit, and where the design area sits in the frame.
  float getScale() const { return scale_; }
  Rect getViewportRect() const { return viewport_; }
  // A frame pixel (origin top-left, y down) to design coordinates.
  Vec2 framePointToDesign(const Vec2& framePixel) const;
  Vec2 designPointToFrame(const Vec2& design) const;

 private:
  explicit View(std::string title) : title_(std::move(title)) {}
  void refit();
  std::string title_;
  Size frameSize_{480, 800};
  Size designSize_{480, 800};
  float scale_ = 1;
  Rect viewport_{0, 0, 480, 800};
};

}  // namespace engine
