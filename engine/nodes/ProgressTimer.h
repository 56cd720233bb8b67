#pragma once
// Shows part of a sprite as a radial sweep around a midpoint: from 12
// o'clock, clockwise (counter-clockwise when reversed), over percentage /
// 100 of a full turn. The sprite is not a child; this node takes its size,
// picture, flips and colour (tinted by its own colour and opacity).
#include "engine/nodes/Sprite.h"
#include "engine/render/DisplayList.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL };

  static RefPtr<ProgressTimer> create(Sprite* sprite);

  ProgressTimer();
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  // Fraction of the content size, clamped to 0..1; the centre by default.
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }

  // The visible region as a fan around the midpoint, node space: the centre,
  // then the boundary points in sweep order. Empty at 0 %.
  std::vector<Vec2> sweepOutline() const;

  void draw(DisplayList& list, const VisitState& state) override;

 private:
  RefPtr<Sprite> sprite_;
  Type type_ = Type::RADIAL;
  float percentage_ = 0;
  bool reverse_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  std::vector<Vertex> scratch_;
};

}  // namespace engine
