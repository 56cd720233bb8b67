/*
 * Turns a percentage into a fan of triangles over the swept part of a rectangle and draws it with
 * a sprite's picture. The setters only store state; sweepOutline rebuilds the outline from it at
 * each draw, and draw gives each outline point its place, its texture coordinate and one shared
 * colour. The content size is taken from the sprite in setSprite, so that call has to follow any
 * change of the sprite's size.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958648f;

// Where the ray from `from` along `dir` leaves the rectangle [0,w] x [0,h].
Vec2 exitPoint(const Vec2& from, const Vec2& dir, const Size& size) {
  // The nearest edge the ray heads for wins. The 1e-6 limits skip edges it runs almost parallel
  // to, which would divide by nearly zero. Needs `from` inside the rectangle and a unit `dir`, so
  // that at least one edge sets t.
  float t = INFINITY;
  if (dir.x > 1e-6f) t = std::min(t, (size.width - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (size.height - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
  Vec2 p = from + dir * t;
  // Rounding may land a hair outside; clamping keeps the texture coordinates within the sprite's
  // picture.
  return Vec2(std::clamp(p.x, 0.f, size.width), std::clamp(p.y, 0.f, size.height));
}

}  // namespace

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
  RefPtr<ProgressTimer> timer = createNode<ProgressTimer>();
  timer->setSprite(sprite);
  return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

std::vector<Vec2> ProgressTimer::sweepOutline() const {
  std::vector<Vec2> fan;
  const Size& size = getContentSize();
  if (percentage_ <= 0 || size.width <= 0 || size.height <= 0) return fan;
  float side = reverse_ ? -1.f : 1.f;  // mirrors x, so the same walk runs the other way round
  Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
  float sweep = kTwoPi * percentage_ / 100.f;
  auto direction = [side](float angle) { return Vec2(side * std::sin(angle), std::cos(angle)); };
  // Angle of a point seen from the centre, clockwise from 12 o'clock (mirrored when reversed).
  auto angleOf = [&](const Vec2& p) {
    // With x as the first argument the angle counts from straight up: a point due right gives pi /
    // 2. Negative results, the left half, move up into pi..2 pi.
    float a = std::atan2(side * (p.x - centre.x), p.y - centre.y);
    return a < 0 ? a + kTwoPi : a;
  };
  struct Corner {
    float angle;
    Vec2 point;
  };
  std::vector<Corner> corners;
  for (Vec2 c : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
    if (c == centre) continue;
    float a = angleOf(c);
    // Strict limits, because the two exit points already cover the start and end of the sweep. At
    // 25 % of a 100 x 100 node only (100, 100) qualifies, so the fan is (50, 50), (50, 100), (100,
    // 100), (100, 50).
    if (a > 0 && a < sweep) corners.push_back({a, c});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
  fan.push_back(centre);
  fan.push_back(exitPoint(centre, direction(0), size));
  for (const Corner& c : corners) fan.push_back(c.point);
  fan.push_back(exitPoint(centre, direction(sweep), size));
  return fan;
}

void ProgressTimer::draw(DisplayList& list, const VisitState& state) {
  if (!sprite_ || !sprite_->getTexture()) return;
  std::vector<Vec2> fan = sweepOutline();
  if (fan.size() < 3) return;
  Color4B own = displayedColor(state);
  const Color3B& tint = sprite_->getColor();
  // Channels multiply as fractions of 255, so a white tint leaves this node's colour unchanged.
  // Alpha comes from this node alone.
  Color4B color(uint8_t(own.r * tint.r / 255), uint8_t(own.g * tint.g / 255), uint8_t(own.b * tint.b / 255), own.a);
  scratch_.clear();
  // The sprite's texture coordinates run over this node's content rectangle.
  auto vertex = [&](const Vec2& p) { return Vertex{state.transform.apply(p), sprite_->texCoordAt(p), color}; };
  // Each neighbouring pair of boundary points forms a triangle with the centre: n points give n -
  // 2 triangles.
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    scratch_.push_back(vertex(fan[0]));
    scratch_.push_back(vertex(fan[i]));
    scratch_.push_back(vertex(fan[i + 1]));
  }
  list.addTriangles(sprite_->getTexture(), scratch_, this);
}

}  // namespace engine
