// The board's outline, floor and per-column rows from the "color" layer.
#include "node/BorderLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../layer/BoardFixture.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "node/Border.h"

namespace {

// Builds a board from a list of cells and reduces the finished outline to counts, so that the
// tests compare shapes rather than positions.
class BorderLayerTest : public BoardFixture {
 protected:
  // Board cells given as (row, col); everything else is outside.
  static engine::TileLayer colorLayer(const std::vector<BoardPos>& cells) {
    std::vector<uint32_t> gids(81, 0);
    // The layer stores its top row first while board rows count from the bottom: cell (0, 0) lands
    // at index 72 and cell (8, 8) at index 8. Any cell left at gid 0 is off the board.
    for (auto [row, col] : cells) gids[size_t((8 - row) * 9 + col)] = 1;
    return engine::TileLayer("color", 9, 9, gids);
  }

  struct Pieces {
    std::vector<int> strips;  // lengths
    int outerCorners = 0;
    int innerCorners = 0;
  };

  // Looks two levels down, at the children of each Border, and recognises a piece by a part of its
  // texture key. A child that is no sprite or has no texture gets an empty key and matches
  // nothing.
  static Pieces piecesOf(const BorderLayer& outline) {
    Pieces pieces;
    for (const auto& cell : outline.getChildren()) {
      if (!dynamic_cast<Border*>(cell.get())) continue;
      for (const auto& child : cell->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        std::string key = sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "";
        if (key.find("h_line") != std::string::npos) pieces.strips.push_back(int(sprite->getContentSize().height));
        if (key.find("r_wai") != std::string::npos) ++pieces.outerCorners;
        if (key.find("r_nei") != std::string::npos) ++pieces.innerCorners;
      }
    }
    // Sorted, so that expected lengths can be listed in ascending order whatever order the pieces
    // were added in.
    std::sort(pieces.strips.begin(), pieces.strips.end());
    return pieces;
  }
};

TEST_F(BorderLayerTest, ASingleCellGetsFourShortStripsAndFourOuterCorners) {
  // The two board corners are included because their neighbours fall outside the 9x9 layer and
  // must count as off the board.
  for (BoardPos cell : {BoardPos(0, 0), BoardPos(4, 4), BoardPos(8, 8)}) {
    auto color = colorLayer({cell});
    Pieces pieces = piecesOf(*BorderLayer::createBorder(&color));
    EXPECT_EQ(pieces.strips, std::vector<int>({66, 66, 66, 66})) << cell.first << "," << cell.second;
    EXPECT_EQ(pieces.outerCorners, 4);
    EXPECT_EQ(pieces.innerCorners, 0);
  }
}

TEST_F(BorderLayerTest, TwoNeighboursShareNoStrip) {
  auto color = colorLayer({{0, 3}, {0, 4}});
  Pieces pieces = piecesOf(*BorderLayer::createBorder(&color));
  // The shared edge has no strip, which leaves six of eight. The two ends have a corner on both
  // sides and stay at 66; the four strips along the top and bottom have only one corner and reach
  // 75.
  EXPECT_EQ(pieces.strips, std::vector<int>({66, 66, 75, 75, 75, 75}));
  EXPECT_EQ(pieces.outerCorners, 4);
}

TEST_F(BorderLayerTest, AHoleInsideTheBoardGetsInnerCorners) {
  std::vector<BoardPos> cells;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col)
      if (!(row == 4 && col == 4)) cells.push_back({row, col});
  auto color = colorLayer(cells);
  auto outline = BorderLayer::createBorder(&color);
  Pieces pieces = piecesOf(*outline);
  EXPECT_EQ(pieces.innerCorners, 4);
  EXPECT_EQ(std::count(pieces.strips.begin(), pieces.strips.end(), 66), 4) << "the hole's four sides";
  EXPECT_FALSE(outline->withinMap(4, 4));
  EXPECT_TRUE(outline->withinMap(4, 5));
  // Rows and columns beyond the layer are valid questions and answer false.
  EXPECT_FALSE(outline->withinMap(9, 0));
  EXPECT_FALSE(outline->withinMap(0, -1));
  for (const auto& dot : outline->getEffects()) EXPECT_FALSE(dot->isVisible());
  outline->showBorderEffect();
  // The loops over the effects would also pass on an empty list, so this makes sure there are dots
  // to show.
  ASSERT_FALSE(outline->getEffects().empty());
  for (const auto& dot : outline->getEffects()) EXPECT_TRUE(dot->isVisible());
}

TEST_F(BorderLayerTest, TheFloorGivesTheRowsOfEachColumn) {
  // Column 0 has a gap between rows 1 and 5; only its outermost cells count. Row 7 in column 3
  // sets the maximum for the whole board.
  auto color = colorLayer({{1, 0}, {5, 0}, {2, 3}, {7, 3}, {3, 3}});
  auto floor = BorderLayer::createMap(&color);
  EXPECT_EQ(floor->getMaxRow(), 7);
  EXPECT_EQ(floor->getMinRow(), 1);
  EXPECT_EQ(floor->getColTopRow()[0], 5);
  EXPECT_EQ(floor->getColBottomRow()[0], 1);
  EXPECT_EQ(floor->getColTopRow()[3], 7);
  // A column without cells keeps top -1 and bottom 9, so a loop from bottom to top runs zero
  // times.
  EXPECT_EQ(floor->getColTopRow()[1], -1);
  EXPECT_EQ(floor->getColBottomRow()[1], 9);

  auto empty = colorLayer({});
  auto none = BorderLayer::createMap(&empty);
  // The overall maximum of an empty board is 0, not the -1 of an empty column, so it can't be told
  // from a board whose highest row is 0; the minimum of 9 can.
  EXPECT_EQ(none->getMaxRow(), 0);
  EXPECT_EQ(none->getMinRow(), 9);
  EXPECT_TRUE(piecesOf(*BorderLayer::createBorder(&empty)).strips.empty());
}

TEST_F(BorderLayerTest, TheStencilHasOneSquarePerBoardCell) {
  auto color = colorLayer({{0, 0}, {8, 8}});
  auto floor = BorderLayer::createMap(&color);
  auto stencil = BorderLayer::createStencil(floor->getMap());
  auto* squares = dynamic_cast<engine::DrawNode*>(stencil->getChildren().front().get());
  ASSERT_TRUE(squares);
  ASSERT_EQ(squares->getFilledRects().size(), 2u);
  EXPECT_EQ(squares->getFilledRects()[1].size.width, 83);
}

}  // namespace
