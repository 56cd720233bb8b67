/*
 * Checks that a set of rectangles becomes a region made of pieces that do not overlap, whether by
 * union, by complement within bounds or by intersection. The first tests use shapes with known
 * answers, such as a board of cells with a hole, empty input and rectangles without area. The last
 * one compares random shapes with a direct check of sample points.
 */
#include "engine/render/RectRegion.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// Low edges count as inside and high edges do not, so a point on the edge shared by two touching
// rectangles belongs to just one: x = 84 is in the second board cell, not the first.
bool inside(const Rect& r, Vec2 p) {
  return p.x >= r.getMinX() && p.x < r.getMaxX() && p.y >= r.getMinY() && p.y < r.getMaxY();
}

int piecesHolding(const RectRegion& region, Vec2 p) {
  int n = 0;
  // A true result adds 1, so a sum of 2 or more means that pieces overlap.
  for (const Rect& r : region.pieces()) n += inside(r, p);
  return n;
}

TEST(RectRegionTest, TouchingBoardCellsMergeIntoOnePieceAndAHoleStaysOut) {
  std::vector<Rect> cells;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) cells.emplace_back(col * 84.f, row * 84.f, 84, 84);
  EXPECT_EQ(RectRegion::unionOf(cells).pieces().size(), 1u);

  // The cells were added row by row, so row 4, column 4 is at index 40.
  cells.erase(cells.begin() + 4 * 9 + 4);  // the centre cell
  RectRegion board = RectRegion::unionOf(cells);
  // Four strips are enough around one hole: the rows below, the rows above, and the parts to its
  // left and right.
  EXPECT_LE(board.pieces().size(), 4u);
  EXPECT_FLOAT_EQ(board.area(), 80 * 84 * 84);
  RectRegion hole = RectRegion::complementOf(cells, Rect(0, 0, 9 * 84, 9 * 84));
  ASSERT_EQ(hole.pieces().size(), 1u);
  EXPECT_TRUE(hole.pieces()[0].equals(Rect(4 * 84, 4 * 84, 84, 84)));
}

TEST(RectRegionTest, EmptyInputsAndDegenerateRectangles) {
  Rect bounds(0, 0, 10, 10);
  EXPECT_TRUE(RectRegion::unionOf({}).isEmpty());
  EXPECT_TRUE(RectRegion::unionOf({Rect(1, 1, 0, 5), Rect(1, 1, 5, -1)}).isEmpty());
  RectRegion all = RectRegion::complementOf({}, bounds);
  ASSERT_EQ(all.pieces().size(), 1u);
  EXPECT_TRUE(all.pieces()[0].equals(bounds));
  EXPECT_TRUE(RectRegion::complementOf({Rect(-5, -5, 30, 30)}, bounds).isEmpty());
  EXPECT_TRUE(RectRegion(bounds).intersection(RectRegion(Rect(10, 0, 5, 5))).isEmpty());  // shared edge only
}

// Random overlapping rectangles against a point-by-point check: every point
// of the union (or of its complement) is in exactly one piece, others in none.
TEST(RectRegionTest, PiecesCoverExactlyTheShapeAndNeverOverlap) {
  // A fixed seed gives the same shapes on each run, so a failing round can be repeated.
  srand48(7);
  const Rect bounds(0, 0, 40, 40);
  for (int round = 0; round < 40; ++round) {
    std::vector<Rect> rects;
    int n = 1 + int(lrand48() % 6);
    for (int i = 0; i < n; ++i)
      rects.emplace_back(float(lrand48() % 50) - 5, float(lrand48() % 50) - 5, float(lrand48() % 20),
                         float(lrand48() % 20));
    RectRegion uni = RectRegion::unionOf(rects);
    RectRegion inverse = RectRegion::complementOf(rects, bounds);
    RectRegion clipped = uni.intersection(RectRegion(Rect(10, 10, 15, 15)));
    // The rectangles have whole-number edges and the samples lie on halves, so no sample falls on
    // an edge and each unit square is tested once at its centre.
    for (float y = -6.5f; y < 46; y += 1) {
      for (float x = -6.5f; x < 46; x += 1) {
        Vec2 p(x, y);
        bool covered = false;
        for (const Rect& r : rects) covered |= inside(r, p);
        ASSERT_EQ(piecesHolding(uni, p), covered ? 1 : 0) << round << " at " << x << "," << y;
        ASSERT_EQ(piecesHolding(inverse, p), !covered && inside(bounds, p) ? 1 : 0) << round;
        ASSERT_EQ(piecesHolding(clipped, p), covered && inside(Rect(10, 10, 15, 15), p) ? 1 : 0);
      }
    }
  }
}

}  // namespace
