/*
 * Small values that are copied freely and mostly computed inline. Rect is built from a Vec2 and a
 * Size, and AffineTransform takes points and rectangles from one space to another, with concat()
 * to chain steps and inverted() to go back. Default construction gives zero geometry, opaque white
 * colours and the identity transform.
 */
#pragma once
// Plain value types of the 2D world: points, sizes, rectangles, colours and
// the affine transform that maps node space to its parent's space.
#include <cmath>
#include <cstdint>

namespace engine {

// Comparison is exact, float by float, so two points reached by different arithmetic can differ in
// the last bits and compare unequal. Use distance() with a tolerance where that matters.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // There is no check for zero; the caller has to rule out a zero divisor.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(Size o) const { return !(*this == o); }
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// The origin is the corner with the smallest x and y, and the maximum edges are derived from it.
// This holds only for sizes that are not negative: with a negative width getMaxX() lies below
// getMinX(), and containsPoint() is false for every point.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr float getMinX() const { return origin.x; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }
  // All four edges belong to the rectangle, so (0, 0, 10, 10) contains (10, 10), and a point on
  // the edge shared by two neighbours is in both.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Tests for a gap on either axis and negates the result. Touching counts as intersecting: (0, 0,
  // 10, 10) and (10, 0, 5, 5) have no gap between them.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
  }
  constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
  // Smallest rectangle holding both.
  Rect unionWithRect(const Rect& r) const;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(Color3B o) const { return !(*this == o); }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Joins a colour with an opacity that is kept separately.
  constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Maps 0..255 onto 0..1, so 255 becomes exactly 1 and 51 becomes 0.2. Explicit, so that bytes
  // never turn into floats unnoticed in a call.
  constexpr explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  // These defaults are the identity; identity() and the factory functions rely on them and set
  // only the fields that differ.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this ∘ other): first `other`, then this.
  AffineTransform concat(const AffineTransform& other) const;
  // Undoes this transform, for example to take a point in the parent's space back to node space.
  // One that cannot be undone yields the identity.
  AffineTransform inverted() const;
  // The order of chaining matters: translation(10, 0).concat(scale(2, 2)) scales first and takes
  // (3, 0) to (16, 0), while scale(2, 2).concat(translation(10, 0)) takes it to (26, 0).
  static AffineTransform translation(float x, float y);
  static AffineTransform scale(float sx, float sy);
  // Clockwise in degrees, as nodes rotate.
  static AffineTransform rotation(float degrees);
  // Axis-aligned bounds of `r` after the transform.
  Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
