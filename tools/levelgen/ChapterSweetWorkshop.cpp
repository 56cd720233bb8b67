// Chapter 4, the Sweet Workshop (levels 85 - 114): merge pieces that grow when
// three line up, then goals that ask for special candies to be fired and for
// the two special pairs, and a closing mix.
#include "Chapters.h"
#include "Palette.h"
#include "Shapes.h"

namespace levelgen {
namespace {

// Merge levels list each colour twice, so the merge piece that the goal adds
// to the draw comes one time in eleven instead of one in six and the board
// does not fill up with pieces that no match removes.
Recipe& mergeLevel(Recipe& r) { return r.colours({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}); }

}  // namespace

// Each book.level call starts a recipe and the chained calls after it fill it in. Levels must be
// added in number order without a gap, because the content folder code finds level N at index N -
// 1. The strings of pieces() run from row 8 at the top down to row 0, so the fourth string is row
// 5, and columns count from 0 at the left. The numbers in stars() are points per move. A goal
// without a count takes it from the cooked map, so changing floor, ice, bricks, bars or desserts
// also changes what that goal asks for.
void sweetWorkshop(Book& book) {
  // Merge pieces: three second-stage pieces wait around (4,4). Swapping the
  // one at (5,4) down lines up three in row 4, which become one finished
  // piece and count for the goal at once.
  mergeLevel(book.level(85, "First merge"))
      .pieces({
          ".........",
          ".M.....M.",
          ".........",
          "....M....",
          "...M.M...",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(16)
      .stars(356, 1981, 2532)
      .goal(GOAL_BARFIX, 1);

  // The top M at (7,4) is two rows above the gap between (5,3) and (5,5), so no single swap closes
  // this line as it does in level 85. At three second-stage pieces for each finished one, the goal
  // of 2 needs six and the board gives five. The floor goal comes to 18: two rows of nine with one
  // layer each.
  mergeLevel(book.level(86, "Merge lane"))
      .pieces({
          ".........",
          "....M....",
          "..M...M..",
          "...M.M...",
          "...m.m...",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .floor(1, rows(2, 3))
      .moves(53)
      .stars(635, 1547, 1800)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_MAP_BG);

  // Five M stand apart with no line one swap away, which the goal of 1 leaves room for. The
  // checker keeps 9 of the 18 cells in rows 2 and 3, so the ice goal comes to 9.
  mergeLevel(book.level(87, "Frozen parts"))
      .pieces({
          ".........",
          "....M....",
          ".........",
          "..M...M..",
          ".........",
          "...M.M...",
          ".........",
          ".........",
          ".........",
      })
      .ice(1, rows(2, 3) & checker(0))
      .moves(55)
      .stars(616, 1580, 1844)
      .goal(GOAL_BARFIX, 1)
      .goal(GOAL_ICE);

  // Swapping (7,4) down to (6,4) fills the gap between (6,3) and (6,5) and makes the one finished
  // piece. The brick goal comes to 4, for single-layer bricks at columns 1, 2, 6 and 7 of row 4.
  mergeLevel(book.level(88, "Workshop wall"))
      .pieces({
          ".........",
          "....M....",
          "...M.M...",
          ".........",
          ".........",
          ".........",
          ".M.....M.",
          ".........",
          ".........",
      })
      .bricks(1, row(4) & (cols(1, 2) | cols(6, 7)))
      .moves(20)
      .stars(585, 1765, 2335)
      .goal(GOAL_BARFIX, 1)
      .goal(GOAL_BRICK);

  // Swapping (6,4) down would complete row 5, and one of the two bars lies on that same cell. Bars
  // are counted by tile, so that goal comes to 2.
  mergeLevel(book.level(89, "Assembly line"))
      .pieces({
          ".........",
          ".M.....M.",
          "....M....",
          "...M.M...",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .bars(MAP_ZHUZI_RIGHT, rect(6, 3, 6, 4))
      .moves(51)
      .stars(721, 1584, 1863)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_ZHUZI);

  // The six M are exactly enough for two finished pieces of three each, so losing the use of one
  // means growing another.
  mergeLevel(book.level(90, "Double batch"))
      .pieces({
          ".........",
          ".........",
          ".M.M.M.M.",
          ".........",
          ".M.....M.",
          "..m.m.m..",
          ".........",
          ".........",
          ".........",
      })
      .moves(27)
      .stars(511, 1477, 1897)
      .goal(GOAL_BARFIX, 2);

  // The jam count has to be written out: left to the map, the goal would ask for each board cell
  // that does not start with jam, which is 80 on a full board of 81.
  mergeLevel(book.level(91, "Merge and jam"))
      .jam(cell(0, 4))
      .pieces({
          ".........",
          ".........",
          "....M....",
          "...M.M...",
          ".........",
          ".........",
          "..M...M..",
          ".........",
          ".........",
      })
      .moves(32)
      .stars(634, 1603, 2016)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_JAM, 30);

  // Cake columns count from 1 and cells from 0, so column 5 is cell column 4, above the middle of
  // the boxes at columns 3 to 5. With cakes dropping in, the map cannot give the goal its number,
  // and leaving out the count makes cooking throw.
  mergeLevel(book.level(92, "Spare parts"))
      .boxes(rect(0, 3, 0, 5))
      .cakesFrom({5})
      .pieces({
          ".........",
          "....M....",
          ".........",
          "..M...M..",
          ".........",
          "..M...M..",
          ".........",
          ".........",
          ".........",
      })
      .moves(50)
      .stars(712, 1604, 1852)
      .goal(GOAL_BARFIX, 1)
      .goal(GOAL_CAKE, 1);

  // Special-candy goals: each line special that fires counts. Two wait on
  // the board to show the way.
  book.level(93, "Spark")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "..H...V..",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(9)
      .stars(1022, 3900, 5723)
      .goal(GOAL_LIGHTNING, 4);

  // The two waiting line specials cover part of the 6, and the rest must be made in play. The
  // floor goal comes to 27, three full rows with one layer.
  book.level(94, "Lightning rows")
      .pieces({
          ".........",
          ".........",
          ".H.....H.",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .floor(1, rows(0, 2))
      .moves(28)
      .stars(1600, 3450, 4343)
      .goal(GOAL_LIGHTNING, 6)
      .goal(GOAL_MAP_BG);

  // Nothing is placed here, so the line specials for all 8 have to be made in play. Only the ice
  // goal follows the map.
  book.level(95, "Storm")
      .ice(1, ring(1) & checker(0))
      .moves(23)
      .stars(1665, 3852, 4927)
      .goal(GOAL_LIGHTNING, 8)
      .goal(GOAL_ICE);

  // Two bombs wait at (5,2) and (5,6), so a third has to be made within the 8 moves.
  book.level(96, "Fireworks")
      .pieces({
          ".........",
          ".........",
          ".........",
          "..B...B..",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(8)
      .stars(1187, 4075, 6563)
      .goal(GOAL_BOMB, 3);

  // Floor is counted by layer and not by cell: a cell with two layers adds 2 to the goal.
  book.level(97, "Boom and bloom")
      .floor(2, corners(2))
      .moves(48)
      .stars(1735, 3245, 3888)
      .goal(GOAL_BOMB, 3)
      .goal(GOAL_MAP_BG);

  // A brick with two layers adds 2 to the brick goal, so changing the first argument of bricks()
  // changes the goal as much as changing the cells does.
  book.level(98, "Demolition")
      .bricks(2, (rect(2, 2, 2, 6) | rect(6, 2, 6, 6)) & checker(0))
      .moves(28)
      .stars(1417, 3371, 4293)
      .goal(GOAL_BOMB, 4)
      .goal(GOAL_BRICK);

  // A colour candy waits in the middle; the second must be made from five.
  book.level(99, "Rainbow")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "....*....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(20)
      .stars(1895, 4250, 5280)
      .goal(GOAL_COLOR, 2);

  // The dessert goal adds up the stages of the four D pieces, so removing one or changing its
  // stage moves the target. The colour goal has no such source and must state its count.
  book.level(100, "Double rainbow")
      .pieces({
          ".........",
          ".........",
          "..D...D..",
          ".........",
          ".........",
          ".........",
          "..D...D..",
          ".........",
          ".........",
      })
      .moves(20)
      .stars(1605, 3640, 4730)
      .askForRating()
      .goal(GOAL_COLOR, 1)
      .goal(GOAL_DESSERT);

  // No colour candy is placed, so the one asked for has to be made in play. Jam starts from a
  // single cell at the bottom and needs its explicit 30 for the same reason as in level 91.
  book.level(101, "Prism").jam(cell(0, 4)).moves(23).stars(1352, 3617, 4570).goal(GOAL_COLOR, 1).goal(GOAL_JAM, 30);

  // The pair goals: swapping two line specials fires a row and a column at
  // once. The first pair waits side by side; the second has to be built.
  book.level(102, "Crossfire")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "...HV....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(10)
      .stars(2090, 3800, 5210)
      .goal(GOAL_COMBO_LIGHTNING, 1);

  // The pair stands upright here, V at (7,3) over H at (6,3). The row and the column of floor
  // share cell (4,4), which the union holds once, so the floor goal is 9 + 9 - 1 = 17.
  book.level(103, "Lattice")
      .pieces({
          ".........",
          "...V.....",
          "...H.....",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .floor(1, row(4) | col(4))
      .moves(23)
      .stars(1534, 3473, 4548)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_MAP_BG);

  // Two pairs wait in row 6 while the goal asks for one, which leaves the other as a spare. The
  // checker takes half of the 18 cells in rows 0 and 1, so the ice goal is 9.
  book.level(104, "Cross stitch")
      .pieces({
          ".........",
          ".........",
          ".HV...VH.",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .ice(1, rows(0, 1) & checker(0))
      .moves(32)
      .stars(1334, 3321, 4119)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_ICE);

  // A line special swapped with a bomb sweeps three rows or columns.
  book.level(105, "Big bang")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "...HB....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(28)
      .stars(1646, 3632, 4558)
      .floor(1, corners(2))
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1)
      .goal(GOAL_MAP_BG);

  // The V at (2,4) stands right above the B at (1,4), ready to swap. The four bricks in row 5 have
  // one layer each, so the brick goal is 4.
  book.level(106, "Blast lines")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          "....V....",
          "....B....",
          ".........",
      })
      .bricks(1, row(5) & (cols(1, 2) | cols(6, 7)))
      .moves(8)
      .stars(1375, 4425, 6450)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1)
      .goal(GOAL_BRICK);

  // Each pair goal has its own pair on the board: H and V at (6,3) and (6,4), H and B at (2,4) and
  // (2,5). All three counts are written out because these goal kinds cannot be read from a map.
  book.level(107, "Thunderclap")
      .pieces({
          ".........",
          ".........",
          "...HV....",
          ".........",
          ".........",
          ".........",
          "....HB...",
          ".........",
          ".........",
      })
      .moves(9)
      .stars(1311, 4233, 6067)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_BOMB, 2);

  // The shape replaces the full board, and the entry columns follow it: a column gets one only if
  // it still has a board cell.
  book.level(108, "Workshop rush")
      .shape(octagon(2))
      .moves(25)
      .stars(1200, 2948, 3736)
      .goal(GOAL_LIGHTNING, 6)
      .goal(GOAL_BOMB, 3);

  // Cake columns 3 and 7 count from 1, so they match the boxes at cell columns 2 and 6. Move both
  // together. The candy in the middle is enough for the colour goal of 1.
  book.level(109, "Sparkling cakes")
      .boxes(cell(0, 2) | cell(0, 6))
      .cakesFrom({3, 7})
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "....*....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(33)
      .stars(1921, 3621, 4537)
      .goal(GOAL_COLOR, 1)
      .goal(GOAL_CAKE, 3);

  // As in level 88, swapping (7,4) down completes row 6. That uses three of the five M, so the
  // second finished piece needs at least one more to be grown. The floor goal is 18, one layer on
  // rows 4 and 6.
  mergeLevel(book.level(110, "Grand workshop"))
      .pieces({
          ".........",
          "....M....",
          "...M.M...",
          ".........",
          ".........",
          ".........",
          ".M.....M.",
          ".........",
          ".........",
      })
      .floor(1, row(4) | row(6))
      .moves(46)
      .stars(663, 1573, 1933)
      .goal(GOAL_BARFIX, 2)
      .goal(GOAL_LIGHTNING, 4)
      .goal(GOAL_MAP_BG);

  // Bubble columns count from 1, so these are cell columns 1, 4 and 7. Since bubbles drop in
  // during play, the goal must carry its own count or cooking throws.
  book.level(111, "Bubble spark")
      .bubblesFrom({2, 5, 8})
      .moves(32)
      .stars(1578, 3390, 4404)
      .goal(GOAL_BUBBLE, 7)
      .goal(GOAL_LIGHTNING, 5);

  // The sixth colour also makes the level use the six-colour defaults wherever it gives no numbers
  // of its own, as it does here for the stars.
  book.level(112, "Six sparks")
      .colours({1, 2, 3, 4, 5, 6})
      .jam(cell(0, 0) | cell(0, 8))
      .moves(28)
      .stars(778, 1882, 2279)
      .goal(GOAL_LIGHTNING, 5)
      .goal(GOAL_JAM, 30);

  // Jam and bars can share cell (4,4) because jam is stored in the bg layer and bars in the slide
  // layer. The two rectangles cover a block of two by two cells, so the bar goal is 4.
  mergeLevel(book.level(113, "Jammed gears"))
      .jam(cell(4, 4))
      .pieces({
          ".........",
          ".........",
          ".M.....M.",
          ".........",
          "..M...M..",
          ".........",
          ".M.....M.",
          ".........",
          ".........",
      })
      .bars(MAP_ZHUZI_RIGHT, rect(4, 3, 5, 3) | rect(4, 4, 5, 4))
      .moves(53)
      .stars(743, 1592, 1831)
      .goal(GOAL_BARFIX, 1)
      .goal(GOAL_JAM, 25)
      .goal(GOAL_ZHUZI);

  // The H and B in the middle serve the first goal, while the two line specials for the second
  // must be made in play. The dessert goal again sums the stages of the four D pieces.
  book.level(114, "Workshop finale")
      .colours({1, 2, 3, 4, 5, 6})
      .pieces({
          ".........",
          ".........",
          "..D...D..",
          ".........",
          "...HB....",
          ".........",
          "..D...D..",
          ".........",
          ".........",
      })
      .moves(36)
      .stars(866, 1938, 2253)
      .goal(GOAL_COMBO_LIGHTNING_BOMB, 1)
      .goal(GOAL_COMBO_LIGHTNING, 1)
      .goal(GOAL_DESSERT);
}

}  // namespace levelgen
