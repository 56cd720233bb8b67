// Chapter 5, the Summit Garden (levels 115 - 158): the terraces (odd board
// shapes, triple layers), the greenhouse (cakes, bubbles and jam under six
// colours), the hilltop (special-candy goals over obstacles) and the summit,
// where everything meets before the festival of level 158.
#include "Chapters.h"
#include "Palette.h"
#include "Shapes.h"

namespace levelgen {
namespace {

// At namespace scope the array behind this list lives for the whole run, so each level that passes
// it to colours() reads a list that still exists. The entry 6 is green, which a level needs if it
// asks for green candies, as level 120 does.
constexpr std::initializer_list<int> kSixColours = {1, 2, 3, 4, 5, 6};

// A board that climbs from the bottom-left to three full columns on the right.
Cells terraces() {
  // The first string is row 8 and the last is row 0. Columns 0 to 5 are open up to row c + 2, so
  // column 3 ends at row 5, and columns 6 to 8 reach row 8. That makes 60 cells; goals and
  // obstacles on this board have to fit within them.
  return art({
      "......###",
      ".....####",
      "....#####",
      "...######",
      "..#######",
      ".########",
      "#########",
      "#########",
      "#########",
  });
}

// Colours 1 to 5 are passed twice over, ten entries with no green. Handing back the Recipe lets
// the caller wrap book.level() and carry on the chain. The levels that draw M pieces, 129, 143 and
// 155, all start this way.
Recipe& mergeLevel(Recipe& r) { return r.colours({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}); }

}  // namespace

// Levels are written in rising order, one chain each. Their numbers must agree with the Summit
// Garden entry in kChapters, 115 to 158, so adding or dropping a level at the end means changing
// that entry as well.
void summitGarden(Book& book) {
  // The terraces.
  book.level(115, "Terrace steps")
      .shape(terraces())
      .floor(2, rows(0, 1))
      .moves(38)
      .stars(997, 2123, 2566)
      .goal(GOAL_MAP_BG);

  // The two floor calls cover separate cells: the single-layer ring goes round the triple-layer
  // middle, so neither lays soil over the other.
  book.level(116, "Upper meadow")
      .colours(kSixColours)
      .floor(1, ring(2))
      .floor(3, centre(3))
      .moves(38)
      .stars(797, 1826, 2258)
      .goal(GOAL_MAP_BG);

  // The odd squares of the diamond are those one or three steps from the centre, 4 + 12 = 16
  // frozen candies. No two share a side and (4,4) itself stays free, so there is room to match
  // between them.
  book.level(117, "Frost terrace").ice(2, diamond(3) & checker(1)).moves(28).stars(1714, 3439, 4543).goal(GOAL_ICE);

  // The bricks stand at columns 1, 3, 5 and 7 only, and the open columns between them let candies
  // through to the rows below. Four bricks of three layers make 12 layers to break in 13 moves.
  book.level(118, "Stone terrace")
      .bricks(3, row(3) & (col(1) | col(3) | col(5) | col(7)))
      .moves(13)
      .stars(746, 3961, 5593)
      .goal(GOAL_BRICK)
      .goal(collect(kBrown), 20);

  // Two gardens side by side with no way across but the candies' colours.
  book.level(119, "Side gardens")
      .shape(full() - col(4))
      .floor(1, rows(0, 3) - col(4))
      .moves(39)
      .stars(853, 1725, 2106)
      .goal(GOAL_MAP_BG);

  book.level(120, "Harvest terrace")
      .shape(terraces())
      .colours(kSixColours)
      .moves(15)
      .stars(500, 1113, 1400)
      .harvest()
      .goal(collect(kRed), 14)
      .goal(collect(kGreen), 14)
      .goal(collect(kBlue), 14);

  book.level(121, "Stair jam").shape(terraces()).jam(cell(0, 4)).moves(16).stars(831, 2412, 3138).goal(GOAL_JAM, 34);

  // The listed cells are the top open cell of columns 0 to 5. Shifting them down a row puts the
  // ice just under each step, at (1,0) below (2,0) for instance, and leaves a free cell above it.
  // If terraces() changes, this list has to follow.
  book.level(122, "Cold stair")
      .shape(terraces())
      .ice(2, shifted(cell(2, 0) | cell(3, 1) | cell(4, 2) | cell(5, 3) | cell(6, 4) | cell(7, 5), -1, 0))
      .bricks(2, cell(0, 6) | cell(0, 8) | cell(1, 7) | cell(2, 6) | cell(2, 8))
      .moves(36)
      .stars(927, 2105, 2587)
      .goal(GOAL_ICE)
      .goal(GOAL_BRICK);

  // cakesFrom() counts columns from 1 while cell() and rect() count from 0, so 7 and 9 are the
  // columns over the boxes at (0,6) and (0,8). The other cake levels keep the same offset of one;
  // a cake column and its box must be moved together.
  book.level(123, "Cake terrace")
      .shape(terraces())
      .boxes(rect(0, 6, 0, 8))
      .cakesFrom({7, 9})
      .moves(24)
      .stars(916, 2308, 2834)
      .goal(GOAL_CAKE, 2);

  // These numbers count from 1 as well: 9 is the last column of the board, and the three together
  // are the full-height columns 6 to 8 of the terraces.
  book.level(124, "Bubble terrace")
      .colours(kSixColours)
      .shape(terraces())
      .bubblesFrom({7, 8, 9})
      .moves(35)
      .stars(628, 1482, 1800)
      .goal(GOAL_BUBBLE, 5);

  book.level(125, "Terrace top")
      .floor(1, rows(0, 1))
      .ice(2, rect(6, 1, 7, 1) | rect(6, 7, 7, 7))
      .bricks(1, cell(4, 3) | cell(4, 5))
      .jam(cell(2, 4))
      .moves(28)
      .stars(1732, 3625, 4529)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_ICE)
      .goal(GOAL_BRICK)
      .goal(GOAL_JAM, 30);

  // The greenhouse.
  book.level(126, "Greenhouse door")
      .shape(full() - rect(2, 3, 6, 5))
      .fallThrough()
      .bubblesFrom({4, 5, 6})
      .moves(38)
      .stars(557, 1650, 1993)
      .goal(GOAL_BUBBLE, 5)
      .goal(collect(kPurple), 20);

  book.level(127, "Seedlings")
      .colours(kSixColours)
      .pieces({
          ".........",
          ".........",
          "..T...T..",
          ".........",
          ".........",
          ".........",
          "..T...T..",
          ".........",
          ".........",
      })
      .jam(cell(4, 4))
      .moves(20)
      .stars(805, 1840, 2360)
      .goal(GOAL_DESSERT)
      .goal(GOAL_JAM, 25);

  // Within the middle five by five, the even squares give 13 frozen candies, corners included, and
  // no two of them share a side.
  book.level(128, "Glass panes").ice(2, checker(0) & centre(5)).moves(24).stars(1516, 3666, 4746).goal(GOAL_ICE);

  mergeLevel(book.level(129, "Potting bench"))
      .pieces({
          ".........",
          ".M.M.M.M.",
          ".........",
          "..M...M..",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .bricks(2, rect(2, 2, 2, 6) & checker(0))
      .moves(22)
      .stars(454, 1572, 2073)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_BRICK);

  // The five bubbles are drawn on the board and there is no bubblesFrom(), so the goal carries no
  // number. Levels that feed bubbles in from the top state a count instead.
  book.level(130, "Watering day")
      .colours(kSixColours)
      .pieces({
          ".........",
          ".........",
          "..o...o..",
          ".........",
          "....o....",
          ".........",
          "..o...o..",
          ".........",
          ".........",
      })
      .moves(15)
      .stars(640, 1466, 1987)
      .harvest()
      .goal(GOAL_BUBBLE);

  // A right-hand bar stands on the line between its cell and the next column. Columns 1 and 6
  // therefore look lopsided but are a mirrored pair: the bars leave two columns outside them on
  // either side.
  book.level(131, "Vine bars")
      .jam(cell(0, 4))
      .bars(MAP_ZHUZI_RIGHT, rect(2, 1, 6, 1) | rect(2, 6, 6, 6))
      .moves(47)
      .stars(1559, 3317, 3975)
      .goal(GOAL_JAM, 35)
      .goal(GOAL_ZHUZI);

  // Rows 2 and 3 of the checker give every column exactly one frozen cell. In the cake columns
  // these are (3,1), (2,4) and (3,7), so the ice there stops a cake falling straight down until it
  // is cracked.
  book.level(132, "Hothouse cakes")
      .boxes(cell(0, 1) | cell(0, 4) | cell(0, 7))
      .cakesFrom({2, 5, 8})
      .ice(1, rows(2, 3) & checker(0))
      .moves(47)
      .stars(1780, 2976, 3498)
      .goal(GOAL_CAKE, 3)
      .goal(GOAL_ICE);

  book.level(133, "Sprouts")
      .floor(3, rows(0, 1) & cols(1, 7))
      .moves(34)
      .stars(1329, 3538, 4456)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_LIGHTNING, 5);

  // A trellis: upright bars in a grid over frozen candies.
  book.level(134, "Trellis")
      .bars(MAP_ZHUZI_RIGHT, (row(2) | row(4) | row(6)) & (col(3) | col(4)))
      .ice(1, (row(3) | row(5)) & checker(0))
      .moves(32)
      .stars(1775, 3556, 4363)
      .goal(GOAL_ZHUZI)
      .goal(GOAL_ICE);

  book.level(135, "Greenhouse jam")
      .colours(kSixColours)
      .jam(cell(0, 4) | cell(8, 4))
      .moves(16)
      .stars(631, 2131, 2769)
      .goal(GOAL_JAM, 40);

  // The bars on the right of columns 1, 2, 5 and 6 close both sides of columns 2 and 6 at row 4,
  // the columns the cakes come down. The bubbles enter over column 4, above the two puddings.
  book.level(136, "Greenhouse finale")
      .boxes(cell(0, 2) | cell(0, 6))
      .cakesFrom({3, 7})
      .bubblesFrom({5})
      .pieces({
          ".........",
          ".........",
          ".........",
          "....D....",
          ".........",
          "....D....",
          ".........",
          ".........",
          ".........",
      })
      .bars(MAP_ZHUZI_RIGHT, rect(4, 1, 4, 2) | rect(4, 5, 4, 6))
      .moves(33)
      .stars(1545, 3412, 4291)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_BUBBLE, 5)
      .goal(GOAL_DESSERT)
      .goal(GOAL_ZHUZI);

  // The hilltop.
  book.level(137, "Hilltop path")
      .bricks(2, row(6) & (cols(1, 2) | col(4) | cols(6, 7)))
      .moves(20)
      .stars(1385, 3775, 4885)
      .goal(GOAL_LIGHTNING, 8)
      .goal(GOAL_BRICK);

  book.level(138, "Bonfire")
      .floor(2, centre(3) | corners(1))
      .moves(35)
      .stars(1622, 3531, 4380)
      .goal(GOAL_BOMB, 4)
      .goal(GOAL_MAP_BG);

  // Leaving out row 8 keeps the top cells of the two side columns free of ice. What remains is the
  // sides and the bottom row, 32 - 9 = 23 cells.
  book.level(139, "Rainbow hill")
      .ice(1, ring(0) - row(8))
      .moves(29)
      .stars(1693, 3810, 4659)
      .goal(GOAL_COLOR, 1)
      .goal(GOAL_ICE);

  // The H at (5,3) and the V at (4,3) touch, so the lightning pair the goal asks for is ready from
  // the start. The soil subtracts the same corners(3) as the shape; change one and the other must
  // follow, or soil would lie off the board.
  book.level(140, "Windmill")
      .shape(full() - corners(3))
      .pieces({
          ".........",
          ".........",
          ".........",
          "...H.....",
          "...V.....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(12)
      .stars(825, 1983, 2475)
      .floor(1, rows(0, 1) - corners(3))
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_MAP_BG);

  book.level(141, "Hill harvest")
      .colours(kSixColours)
      .floor(1, diamond(3))
      .moves(22)
      .stars(704, 1613, 1978)
      .harvest()
      .goal(GOAL_MAP_BG);

  // The H and B at (2,3) and (2,4) provide one of the two pairs asked for; the player has to build
  // the second. Column 4 stays open between the bricks.
  book.level(142, "Rockslide")
      .bricks(3, row(3) & (cols(2, 3) | cols(5, 6)))
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          "...HB....",
          ".........",
          ".........",
      })
      .moves(34)
      .stars(1420, 3179, 3983)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 2)
      .goal(GOAL_BRICK);

  // The ice in row 3 falls on columns 1, 3, 5 and 7, directly under the four lower M pieces.
  mergeLevel(book.level(143, "Hill merge"))
      .pieces({
          ".........",
          ".........",
          "..M...M..",
          ".........",
          ".M.M.M.M.",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .ice(1, rows(2, 3) & checker(0))
      .moves(34)
      .stars(658, 1647, 2100)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_ICE);

  // With rows 4 and 5 cut out, fallThrough() is what lets a cake from the top part reach the boxes
  // in row 0. Three cakes from two columns means one column must send more than one.
  book.level(144, "Lookout")
      .shape(full() - row(4) - row(5))
      .fallThrough()
      .boxes(cell(0, 3) | cell(0, 5))
      .cakesFrom({4, 6})
      .moves(26)
      .stars(919, 2076, 2543)
      .goal(GOAL_CAKE, 3);

  book.level(145, "Hill fair")
      .moves(21)
      .stars(1471, 3842, 5158)
      .goal(GOAL_LIGHTNING, 5)
      .goal(GOAL_BOMB, 3)
      .goal(GOAL_COLOR, 1);

  book.level(146, "Storm clouds")
      .colours(kSixColours)
      .bubblesFrom({1, 3, 5, 7, 9})
      .moves(39)
      .stars(984, 1820, 2190)
      .goal(GOAL_BUBBLE, 6)
      .goal(GOAL_LIGHTNING, 6);

  // V and B at (5,6) and (5,7) already touch, but the H at (4,2) and the V at (4,4) have the *
  // between them, so that pair still has to be brought together.
  book.level(147, "Hill crest")
      .pieces({
          ".........",
          ".........",
          ".........",
          "......VB.",
          "..H*V....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(50)
      .stars(1928, 3530, 4136)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1)
      .goal(GOAL_COLOR, 2);

  // The summit.
  book.level(148, "Summit trail")
      .colours(kSixColours)
      .jam(cell(0, 0))
      .bricks(1, row(4) & (cols(2, 3) | cols(5, 6)))
      .ice(1, row(6) & checker(0))
      .moves(27)
      .stars(977, 2129, 2634)
      .goal(GOAL_JAM, 30)
      .goal(GOAL_BRICK)
      .goal(GOAL_ICE);

  {
    // The shape is kept in a constant so that the soil can be cut to it below; rows 0 and 1 alone
    // would reach beyond the hourglass.
    const Cells board = hourglass(1);
    book.level(149, "Thin air")
        .shape(board)
        .floor(2, rows(0, 1) & board)
        .moves(39)
        .stars(1087, 2017, 2447)
        .goal(GOAL_MAP_BG);
  }

  // The mirrored ice lands on (7,1), (7,7), (1,1) and (1,7). The lower two lie over the soil of
  // row 1, so those cells carry both goals.
  book.level(150, "Summit view")
      .floor(3, centre(3))
      .ice(3, mirrorFourWays(cell(7, 1)))
      .floor(1, rows(0, 1))
      .moves(30)
      .stars(1766, 3983, 4960)
      .askForRating()
      .goal(GOAL_MAP_BG)
      .goal(GOAL_ICE);

  // Four islands: candies fall through the gaps into the lower two.
  book.level(151, "Cloud garden")
      .shape(full() - row(4) - col(4))
      .fallThrough()
      .bubblesFrom({1, 2, 8, 9})
      .floor(1, rows(0, 1) - col(4))
      .moves(44)
      .stars(754, 1318, 1562)
      .goal(GOAL_BUBBLE, 5)
      .goal(GOAL_MAP_BG);

  book.level(152, "Summit kitchen")
      .colours(kSixColours)
      .boxes(cell(0, 1) | cell(0, 7))
      .cakesFrom({2, 8})
      .pieces({
          ".........",
          ".........",
          ".........",
          "...D.D...",
          ".........",
          "...D.D...",
          ".........",
          ".........",
          ".........",
      })
      .moves(22)
      .stars(740, 1877, 2341)
      .goal(GOAL_CAKE, 1)
      .goal(GOAL_DESSERT);

  // Right bars on column 2 and left bars on column 6 stand on the two edges of the middle block,
  // shutting in its five frozen candies from both sides.
  book.level(153, "Peak frost")
      .ice(3, centre(3) & checker(0))
      .bars(MAP_ZHUZI_RIGHT, rect(3, 2, 5, 2))
      .bars(MAP_ZHUZI_LEFT, rect(3, 6, 5, 6))
      .moves(37)
      .stars(1610, 3705, 4592)
      .goal(GOAL_ICE)
      .goal(GOAL_ZHUZI);

  // The goals add up to 54 candies in 13 moves, while a bare line of three each move gives only
  // 39, so larger matches and cascades have to supply the rest.
  book.level(154, "Last harvest")
      .colours(kSixColours)
      .shape(octagon(1))
      .moves(13)
      .stars(969, 1715, 2208)
      .harvest()
      .goal(collect(kYellow), 18)
      .goal(collect(kRed), 18)
      .goal(collect(kPurple), 18);

  // The bars run along both sides of column 4 at rows 4 and 5, which parts the M pieces at (5,3)
  // and (5,5) from the cell between them.
  mergeLevel(book.level(155, "Summit forge"))
      .pieces({
          ".........",
          ".M.....M.",
          "....M....",
          "...M.M...",
          ".........",
          "..M...M..",
          ".........",
          ".........",
          ".........",
      })
      .bricks(3, cell(2, 3) | cell(2, 5))
      .bars(MAP_ZHUZI_RIGHT, rect(4, 3, 5, 3) | rect(4, 4, 5, 4))
      .moves(45)
      .stars(573, 1486, 1783)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_BRICK)
      .goal(GOAL_ZHUZI);

  // Each combination goal has its pair laid out side by side: H and V at (6,2) and (6,3), H and B
  // at (2,5) and (2,6). A player who fires one of them singly must build a replacement.
  book.level(156, "Starlight")
      .pieces({
          ".........",
          ".........",
          "..HV.....",
          ".........",
          ".........",
          ".........",
          ".....HB..",
          ".........",
          ".........",
      })
      .moves(21)
      .stars(1933, 4166, 5296)
      .goal(GOAL_LIGHTNING, 10)
      .goal(GOAL_BOMB, 4)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1);

  // Columns 2 and 6 hold a brick at row 5 and ice at row 2, so they are blocked twice on the way
  // down to the row where the jam starts.
  book.level(157, "Eve of the feast")
      .colours(kSixColours)
      .jam(cell(0, 4))
      .bricks(2, rect(5, 1, 5, 2) | rect(5, 6, 5, 7))
      .ice(2, row(2) & checker(0))
      .moves(41)
      .stars(892, 1831, 2242)
      .goal(GOAL_JAM, 44)
      .goal(GOAL_BRICK)
      .goal(GOAL_ICE);

  // The festival: soil to clear, cakes to bring down, bubbles to burst and
  // puddings to eat on a rounded board, with six colours and forty moves.
  book.level(158, "The festival")
      .shape(octagon(2))
      .colours(kSixColours)
      .floor(1, rows(0, 1) & octagon(2))
      .boxes(cell(0, 3) | cell(0, 5))
      .cakesFrom({4, 6})
      .bubblesFrom({2, 8})
      .pieces({
          ".........",
          ".........",
          "..D...D..",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(35)
      .stars(825, 1665, 2046)
      .askForRating()
      .goal(GOAL_MAP_BG)
      .goal(GOAL_CAKE, 1)
      .goal(GOAL_BUBBLE, 3)
      .goal(GOAL_DESSERT);
}

}  // namespace levelgen
