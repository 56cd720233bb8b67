/*
 * Tests three base pieces separately: conversions of the variant value, including numbers outside
 * the range of the type asked for; the affine transform's rotation, chaining and inverse; and the
 * reference counting of the smart pointer.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

using namespace engine;

TEST(Value, ConvertsBetweenKinds) {
  EXPECT_EQ(Value("12").asInt(), 12);
  EXPECT_EQ(Value(3.7).asInt(), 3);
  EXPECT_EQ(Value(true).asInt(), 1);
  EXPECT_EQ(Value(5).asString(), "5");
  EXPECT_TRUE(Value().asDict().empty());
  ValueMap m{{"a", Value(1)}, {"b", Value(ValueVector{Value("x")})}};
  Value v(m);
  EXPECT_EQ(v["a"].asInt(), 1);
  EXPECT_TRUE(v["missing"].isNull());
  EXPECT_EQ(v.toJson(), R"({"a":1,"b":["x"]})");
}

// Numbers a damaged file may hold stop at the limits of the type asked for.
TEST(Value, OutOfRangeNumbersSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(Value(int64_t(99999999999)).asInt(), kMax);
  EXPECT_EQ(Value(int64_t(-99999999999)).asInt(), kMin);
  EXPECT_EQ(Value("99999999999999999999999").asInt(), kMax);
  EXPECT_EQ(Value(1e300).asInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Value(-1e300).asInt(), kMin);
  // NaN lies near neither limit, so it becomes 0.
  EXPECT_EQ(Value(std::nan("")).asInt(), 0);
  EXPECT_EQ(Value(-2.9).asInt(), -2);
}

TEST(AffineTransform, RotationIsClockwiseAndInvertible) {
  // With y pointing up, a clockwise quarter turn takes (1, 0) to (0, -1).
  auto r = AffineTransform::rotation(90);
  Vec2 p = r.apply({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, -1, 1e-5);
  // The unequal scale keeps the steps from being interchangeable, so the inverse has to undo them
  // in the right order to bring (3, 4) back.
  auto t = AffineTransform::translation(10, 5).concat(AffineTransform::scale(2, 3)).concat(r);
  Vec2 back = t.inverted().apply(t.apply({3, 4}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
}

namespace {
// Counts constructions less destructions, so a leaked object leaves it above 0.
struct Counted : Ref {
  static int alive;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;
}  // namespace

TEST(RefPtr, SharesAndReleasesOwnership) {
  {
    auto a = makeRef<Counted>();
    RefPtr<Counted> b = a;
    EXPECT_EQ(a->getReferenceCount(), 2);
    b.reset();
    EXPECT_EQ(a->getReferenceCount(), 1);
  }
  // b was reset and a has left its scope, so the object must be gone by now.
  EXPECT_EQ(Counted::alive, 0);
}
