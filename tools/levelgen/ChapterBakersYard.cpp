// Chapter 3, the Baker's Yard (levels 54 - 84): cakes that have to be walked
// down into their boxes, bubbles to burst, both mixed with the older pieces,
// and a closing stretch with six colours.
#include "Chapters.h"
#include "Palette.h"
#include "Shapes.h"

namespace levelgen {

// Appends to the book in play order, after berryLanes has brought it to level 53; Book::level
// refuses any other number, so a level inserted here shifts all later ones, in later chapters too.
// Columns come in two counts: cells and drawings start at 0, cakesFrom and bubblesFrom at 1. Level
// 54 shows it: cakesFrom({5}) feeds column 4, where the K stands, over the boxes in columns 3 to
// 5. Of its two cakes, one is drawn and the other has to come in from the top.
void bakersYard(Book& book) {
  // Cakes: one waits half way down column 4 above the boxes; when it is in,
  // the next one enters at the top of the same column. A cake can slide
  // aside on its way down, so the boxes take the neighbouring columns too.
  book.level(54, "Cake walk")
      .boxes(rect(0, 3, 0, 5))
      .pieces({
          ".........",
          ".........",
          "....K....",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({5})
      .moves(28)
      .stars(1178, 3153, 4086)
      .goal(GOAL_CAKE, 2);

  // The inlets 3 and 7 are columns 2 and 6, straight above the two boxes. Two cakes are drawn and
  // three are wanted, so at least one box takes more than one.
  book.level(55, "Two ovens")
      .boxes(cell(0, 2) | cell(0, 6))
      .pieces({
          ".........",
          ".........",
          ".........",
          "..K...K..",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({3, 7})
      .moves(44)
      .stars(1604, 2918, 3523)
      .goal(GOAL_CAKE, 3);

  // Inlets 2, 5 and 8 lie over the boxes in columns 1, 4 and 7, and the ice lies in the two rows
  // just above those boxes.
  book.level(56, "Cakes on ice")
      .boxes(cell(0, 1) | cell(0, 4) | cell(0, 7))
      .cakesFrom({2, 5, 8})
      .ice(1, rows(1, 2) & checker(0))
      .moves(47)
      .stars(1531, 2780, 3358)
      .goal(GOAL_CAKE, 1)
      .goal(GOAL_ICE);

  // Drawn in Tiled (its map is marked hand-made): the boxes under columns
  // 4 - 6 and four double bricks, the upper pair a row higher than a mirror
  // would put it. Only the play settings live here.
  book.level(57, "Bakery walls")
      .cakesFrom({4, 5, 6})
      .moves(37)
      .stars(1256, 2827, 3471)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_BRICK);

  book.level(58, "Cake on the path")
      .boxes(cell(0, 2) | cell(0, 6))
      .cakesFrom({3, 7})
      .floor(1, col(2) | col(6))
      .moves(44)
      .stars(1411, 2900, 3450)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_MAP_BG);

  // Cakes fall through the gap between the islands like any candy.
  book.level(59, "Long drop")
      .shape(full() - row(4))
      .fallThrough()
      .boxes(cell(0, 4))
      .pieces({
          ".........",
          "....K....",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({5})
      .moves(42)
      .stars(1109, 2069, 2391)
      .goal(GOAL_CAKE, 1);

  // The three drawn cakes already stand in the box columns 1, 4 and 7 and are enough for the goal.
  book.level(60, "Cake festival")
      .boxes(cell(0, 1) | cell(0, 4) | cell(0, 7))
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".K..K..K.",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({2, 5, 8})
      .moves(47)
      .stars(1600, 2789, 3311)
      .goal(GOAL_CAKE, 3);

  // No cake is drawn, so both come in through column 4, between the desserts in columns 3 and 5.
  book.level(61, "Sweet delivery")
      .boxes(rect(0, 3, 0, 5))
      .cakesFrom({5})
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          "...D.D...",
          ".........",
          ".........",
          ".........",
      })
      .moves(32)
      .stars(1337, 3012, 3744)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_DESSERT);

  // Bubbles: candies in bubbles match like any other; each one burst counts.
  book.level(62, "Soap bubbles")
      .pieces({
          ".........",
          ".........",
          "..o...o..",
          ".........",
          "....o....",
          ".........",
          ".o.....o.",
          "....o....",
          ".........",
      })
      .moves(22)
      .stars(1040, 3400, 4382)
      .goal(GOAL_BUBBLE);

  // New bubbles drift in at the top of three columns while too few are left.
  book.level(63, "Bubble bath")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "..o...o..",
          ".........",
          "..o...o..",
          ".........",
          ".........",
      })
      .bubblesFrom({3, 5, 7})
      .moves(28)
      .stars(1271, 3292, 4083)
      .goal(GOAL_BUBBLE, 7);

  // The checker thins just the two bottom rows, left and right of columns 3 to 5; centre(1) is
  // added afterwards and stays whole.
  book.level(64, "Bubbles on ice")
      .pieces({
          ".........",
          ".........",
          ".o.....o.",
          ".........",
          "...o.o...",
          ".........",
          ".o.....o.",
          ".........",
          ".........",
      })
      .ice(1, ((rows(0, 1) - cols(3, 5)) & checker(0)) | centre(1))
      .moves(32)
      .stars(1378, 3215, 4022)
      .goal(GOAL_BUBBLE)
      .goal(GOAL_ICE);

  // The wall leaves columns 1, 4 and 7 open, and the inlets 2 and 8 feed the outer two gaps. Two
  // bubbles are drawn, so at least five of the seven have to drift in.
  book.level(65, "Bubble wall")
      .bricks(1, row(4) & (col(0) | cols(2, 3) | cols(5, 6) | col(8)))
      .bubblesFrom({2, 8})
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          "..o...o..",
          ".........",
          ".........",
      })
      .moves(51)
      .stars(1627, 2945, 3569)
      .goal(GOAL_BUBBLE, 7)
      .goal(GOAL_BRICK);

  book.level(66, "Bubble and jam")
      .jam(cell(0, 4))
      .pieces({
          ".........",
          "....o....",
          ".........",
          ".o.....o.",
          ".........",
          "...o.o...",
          ".........",
          ".........",
          ".........",
      })
      .moves(23)
      .stars(1317, 3382, 4383)
      .goal(GOAL_JAM, 25)
      .goal(GOAL_BUBBLE);

  // In a harvest every move is played, so the score can go on growing after the eight drawn
  // bubbles are gone.
  book.level(67, "Fizzy harvest")
      .shape(octagon(2))
      .pieces({
          ".........",
          ".........",
          "..o.o.o..",
          ".........",
          ".o.....o.",
          ".........",
          "..o.o.o..",
          ".........",
          ".........",
      })
      .moves(20)
      .stars(880, 2420, 3295)
      .harvest()
      .goal(GOAL_BUBBLE);

  // A right-hand bar stands between its cell and the next column, so bars at columns 2 and 5 fence
  // off the middle lane, 3 to 5. The four drawn bubbles start inside it; new ones enter outside,
  // in columns 1 and 7.
  book.level(68, "Bubble fence")
      .bars(MAP_ZHUZI_RIGHT, rect(2, 2, 6, 2) | rect(2, 5, 6, 5))
      .bubblesFrom({2, 8})
      .pieces({
          ".........",
          ".........",
          ".........",
          "...o.o...",
          ".........",
          "...o.o...",
          ".........",
          ".........",
          ".........",
      })
      .moves(55)
      .stars(1781, 3096, 3657)
      .goal(GOAL_BUBBLE, 7)
      .goal(GOAL_ZHUZI);

  book.level(69, "Floating cakes")
      .boxes(rect(0, 3, 0, 5))
      .cakesFrom({5})
      .bubblesFrom({2, 8})
      .moves(37)
      .stars(1340, 3159, 3925)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_BUBBLE, 5);

  book.level(70, "Tea party")
      .boxes(cell(0, 2) | cell(0, 6))
      .cakesFrom({3, 7})
      .floor(1, rows(0, 1))
      .ice(1, row(6) & checker(0))
      .moves(66)
      .stars(1383, 2721, 3126)
      .goal(GOAL_CAKE, 3)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_ICE);

  book.level(71, "Bubble garden")
      .shape(diamond(5))
      .floor(2, diamond(2))
      .bubblesFrom({4, 5, 6})
      .moves(36)
      .stars(1069, 2294, 2712)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_BUBBLE, 8);

  // Inlets 1 and 9 are the edge columns 0 and 8, right above the corner boxes.
  book.level(72, "Jam roll")
      .boxes(cell(0, 0) | cell(0, 8))
      .cakesFrom({1, 9})
      .jam(cell(4, 4))
      .moves(46)
      .stars(1600, 2852, 3427)
      .goal(GOAL_CAKE, 1)
      .goal(GOAL_JAM, 30);

  // The boxes sit behind bricks with one lane open in the middle; the side
  // boxes only take cakes once the bricks over them break.
  book.level(73, "Broken oven")
      .boxes(rect(0, 3, 0, 5))
      .bricks(1, row(1) & (cols(2, 3) | cols(5, 6)))
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "....K....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({4, 5, 6})
      .moves(36)
      .stars(1391, 3000, 3814)
      .goal(GOAL_CAKE, 3)
      .goal(GOAL_BRICK);

  // Column 4 runs through the hole, so its cakes depend on fallThrough to reach the boxes. The ice
  // leaves that column out.
  book.level(74, "Hollow cake")
      .shape(full() - centre(3))
      .fallThrough()
      .boxes(rect(0, 3, 0, 5))
      .cakesFrom({5})
      .ice(1, (ring(2) - col(4)) & checker(0))
      .moves(42)
      .stars(804, 1997, 2391)
      .goal(GOAL_CAKE, 2)
      .goal(GOAL_ICE);

  // As many cakes are drawn as the goal asks for, one above each box; the floor lies in the two
  // rows they cross last before the boxes.
  book.level(75, "Baker's dozen")
      .boxes(row(0) & (col(1) | col(4) | col(7)))
      .pieces({
          ".........",
          ".........",
          ".K..K..K.",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .cakesFrom({2, 5, 8})
      .floor(1, rows(1, 2))
      .moves(50)
      .stars(1616, 2822, 3394)
      .askForRating()
      .goal(GOAL_CAKE, 3)
      .goal(GOAL_MAP_BG);

  // The drawing looks lopsided because each # marks the cell to the left of its bar. The bars
  // themselves mirror: in the fullest row, columns 0, 3, 4 and 7 put them between 0 and 1, 3 and
  // 4, 4 and 5, and 7 and 8.
  book.level(76, "Bubble maze")
      .bars(MAP_ZHUZI_RIGHT, art({
                                 ".........",
                                 "..#..#...",
                                 ".........",
                                 "#..##..#.",
                                 ".........",
                                 "..#..#...",
                                 ".........",
                                 ".........",
                                 ".........",
                             }))
      .bubblesFrom({1, 5, 9})
      .moves(58)
      .stars(1698, 3065, 3649)
      .goal(GOAL_ZHUZI)
      .goal(GOAL_BUBBLE, 6);

  // Rows and columns run from 0 to 8, so mirroring (3, 3) gives (3, 3), (3, 5), (5, 3) and (5, 5),
  // diagonally around the centre.
  book.level(77, "Icing")
      .ice(3, centre(1))
      .ice(2, mirrorFourWays(cell(3, 3)))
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
      .moves(27)
      .stars(948, 3248, 4326)
      .goal(GOAL_ICE)
      .goal(GOAL_DESSERT);

  // Six colours, with cakes to carry; the moves make up for the slower board.
  book.level(78, "Six for tea")
      .colours({1, 2, 3, 4, 5, 6})
      .boxes(cell(0, 3) | cell(0, 5))
      .cakesFrom({4, 6})
      .moves(44)
      .stars(859, 1852, 2100)
      .goal(GOAL_CAKE, 2);

  // rows and cols include both ends, so the floor is 3 by 5, fifteen cells in the bottom middle.
  book.level(79, "Crowded counter")
      .colours({1, 2, 3, 4, 5, 6})
      .floor(2, rows(0, 2) & cols(2, 6))
      .ice(1, rect(6, 1, 6, 7) & checker(1))
      .moves(40)
      .stars(957, 1897, 2235)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_ICE);

  // The inlets are columns 0, 2, 4, 6 and 8. Five bubbles are drawn for a goal of six, so at least
  // one more has to drift in.
  book.level(80, "Rainbow bubbles")
      .colours({1, 2, 3, 4, 5, 6})
      .bubblesFrom({1, 3, 5, 7, 9})
      .pieces({
          ".........",
          ".........",
          ".o.....o.",
          ".........",
          "....o....",
          ".........",
          ".o.....o.",
          ".........",
          ".........",
      })
      .moves(37)
      .stars(894, 1902, 2236)
      .goal(GOAL_BUBBLE, 6);

  // Jam spreads from matches that touch a jammy cell, so both bottom corners and the middle give
  // it three places to start from.
  book.level(81, "Sticky six")
      .colours({1, 2, 3, 4, 5, 6})
      .jam(cell(0, 0) | cell(0, 4) | cell(0, 8))
      .moves(21)
      .stars(657, 2052, 2572)
      .goal(GOAL_JAM, 40);

  // A cell on a middle line is its own mirror in one direction: (2, 4) gives just (2, 4) and (6,
  // 4), and (4, 2) gives (4, 2) and (4, 6). The single bricks are four, not eight.
  book.level(82, "Brick oven")
      .colours({1, 2, 3, 4, 5, 6})
      .bricks(3, centre(1))
      .bricks(2, mirrorFourWays(cell(3, 3)))
      .bricks(1, mirrorFourWays(cell(2, 4)) | mirrorFourWays(cell(4, 2)))
      .moves(24)
      .stars(670, 1854, 2363)
      .goal(GOAL_BRICK);

  book.level(83, "Dessert trolley")
      .colours({1, 2, 3, 4, 5, 6})
      .pieces({
          ".........",
          ".........",
          ".D.D.D.D.",
          ".........",
          ".........",
          ".........",
          ".D.D.D.D.",
          ".........",
          ".........",
      })
      .moves(28)
      .stars(775, 1903, 2265)
      .goal(GOAL_DESSERT);

  // Bars right of columns 2 and 5 part the board in rows 3 to 5: cakes come in over the boxes in
  // columns 1 and 7, bubbles in columns 3 to 5, above the jam at (0, 4). No pieces are drawn, so
  // the inlets have to supply both.
  book.level(84, "Yard party")
      .boxes(cell(0, 1) | cell(0, 7))
      .cakesFrom({2, 8})
      .bubblesFrom({4, 5, 6})
      .jam(cell(0, 4))
      .bars(MAP_ZHUZI_RIGHT, rect(3, 2, 5, 2) | rect(3, 5, 5, 5))
      .moves(65)
      .stars(1632, 2880, 3348)
      .goal(GOAL_CAKE, 3)
      .goal(GOAL_BUBBLE, 6)
      .goal(GOAL_JAM, 30)
      .goal(GOAL_ZHUZI);
}

}  // namespace levelgen
