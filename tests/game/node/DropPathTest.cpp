// A fall's path kept inside the candy: taken from the front as the legs
// start, added to at the back, and never losing the cell the fall ends in.
#include "node/DropPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DropPathTest, LegsLeaveTheFrontWhileNewOnesJoinTheBack) {
  DropPath path{{5, 1}, {4, 1}};
  path.popFront();
  for (int row = 3; row >= 0; --row) path.add({row, 2});
  EXPECT_EQ(std::vector<BoardPos>(path), (std::vector<BoardPos>{{4, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}));
  EXPECT_EQ(path.front(), BoardPos(4, 1));
  while (!path.empty()) path.popFront();
  path.popFront();  // an empty path stays empty
  EXPECT_TRUE(path.empty());
  path.add({8, 8});
  EXPECT_EQ(std::vector<BoardPos>(path), (std::vector<BoardPos>{{8, 8}}));
}

TEST(DropPathTest, APathLongerThanItsRoomStillEndsInTheLastCell) {
  DropPath path;
  for (size_t i = 0; i < DropPath::kRoom; ++i) path.add({int(i), 0});
  path.popFront();  // room at the front is used again
  path.add({20, 3});
  ASSERT_EQ(path.size(), DropPath::kRoom);
  path.add({21, 4});
  ASSERT_EQ(path.size(), DropPath::kRoom);
  const std::vector<BoardPos> cells(path);
  EXPECT_EQ(cells.front(), BoardPos(1, 0));
  EXPECT_EQ(cells.back(), BoardPos(21, 4));
}

}  // namespace
