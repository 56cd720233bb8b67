/*
 * Describes timed changes of position, scale, rotation, opacity, colour and visibility. The values
 * given to create() are kept in the action, startWithTarget() reads the node's state, and update()
 * sets the property for a time that normally runs from 0 to 1. In most pairs the "To" class
 * derives from the "By" class and only replaces its delta at the start; for scale it is the other
 * way round.
 */
#pragma once
// Actions that change one property of their target over a duration.
// "To" actions read the start value when they start; "By" actions add.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static RefPtr<MoveBy> create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy(float d, const Vec2& delta) : ActionInterval(d), delta_(delta) {}
  // update() sets start_ + delta_ * t instead of adding small steps, so rounding does not build up
  // over frames. It also overwrites any position set by others in the meantime.
  Vec2 delta_, start_;
};

class MoveTo : public MoveBy {
 public:
  static RefPtr<MoveTo> create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;

 private:
  // The delta is a placeholder until startWithTarget() can work it out from the node's position.
  MoveTo(float d, const Vec2& end) : MoveBy(d, Vec2()), end_(end) {}
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static RefPtr<ScaleTo> create(float duration, float scale);
  static RefPtr<ScaleTo> create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
  float endX_, endY_, startX_ = 1, startY_ = 1;
};

class ScaleBy : public ScaleTo {
 public:
  static RefPtr<ScaleBy> create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;

 private:
  // The factors also fill the base's end values, but only until startWithTarget() replaces them
  // with start scale times factor.
  ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
  float byX_, byY_;
};

class RotateBy : public ActionInterval {
 public:
  static RefPtr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateBy(float d, float deg) : ActionInterval(d), delta_(deg) {}
  float delta_, start_ = 0;
};

class RotateTo : public RotateBy {
 public:
  static RefPtr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;

 private:
  RotateTo(float d, float deg) : RotateBy(d, 0), end_(deg) {}
  float end_;
};

// Cubic Bezier from the start position through two control points.
struct BezierConfig {
  // Offsets from the start position when given to BezierBy, positions in the same space as the
  // node's own when given to BezierTo.
  Vec2 controlPoint_1, controlPoint_2, endPosition;
};

class BezierBy : public ActionInterval {
 public:
  static RefPtr<BezierBy> create(float duration, const BezierConfig& c);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  BezierBy(float d, const BezierConfig& c) : ActionInterval(d), config_(c) {}
  BezierConfig config_;  // relative to start_
  Vec2 start_;
};

class BezierTo : public BezierBy {
 public:
  static RefPtr<BezierTo> create(float duration, const BezierConfig& c);
  void startWithTarget(Node* target) override;

 private:
  BezierTo(float d, const BezierConfig& c) : BezierBy(d, c), absolute_(c) {}
  // The points as the caller gave them. They stay unchanged, so that config_ can be rebuilt from
  // them at each start.
  BezierConfig absolute_;
};

class FadeTo : public ActionInterval {
 public:
  static RefPtr<FadeTo> create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float d, uint8_t o) : ActionInterval(d), end_(o) {}
  uint8_t end_, start_ = 255;
};

// Only a factory: the result is a plain FadeTo. It fades from the opacity the node has at the
// start, not from 0, so a node already at 255 shows no change.
struct FadeIn {
  static RefPtr<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
  static RefPtr<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public ActionInterval {
 public:
  static RefPtr<TintTo> create(float duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  TintTo(float d, const Color3B& c) : ActionInterval(d), end_(c) {}
  Color3B end_, start_;
};

// Overrides neither the start nor the update, so it adds no change to the node and serves to fill
// time.
class DelayTime : public ActionInterval {
 public:
  static RefPtr<DelayTime> create(float duration);

 private:
  explicit DelayTime(float d) : ActionInterval(d) {}
};

// Toggles visibility `times` times over the duration, ending as it began.
class Blink : public ActionInterval {
 public:
  static RefPtr<Blink> create(float duration, int times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Blink(float d, int n) : ActionInterval(d), times_(n) {}
  // Zero or a negative number counts as 1 in update(), which avoids a division by zero.
  int times_;
  // Read at each start; update() derives both shown states from it, and the end and stop() restore
  // it.
  bool originalVisible_ = true;
};

}  // namespace engine
