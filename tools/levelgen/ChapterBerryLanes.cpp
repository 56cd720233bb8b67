// Chapter 2, the Berry Lanes (levels 24 - 53): desserts grow layers, jam
// arrives, boards get holes that candies fall through, bars fence the lanes,
// and the last levels mix it all and try six colours.
#include "Chapters.h"
#include "Palette.h"
#include "Shapes.h"

namespace levelgen {

void berryLanes(Book& book) {
  // A harvest: the goals are gentle, but every move is played, so the score
  // of the whole row of moves decides the stars.
  book.level(24, "Morning harvest")
      .shape(octagon(1))
      .moves(9)
      .stars(811, 2622, 3878)
      .harvest()
      .goal(collect(kRed), 15)
      .goal(collect(kBlue), 15);

  book.level(25, "Pudding row")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          "d.d.d.d.d",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(21)
      .stars(919, 3285, 4281)
      .goal(GOAL_DESSERT)
      .goal(collect(kYellow), 20);

  book.level(26, "Tiered treats")
      .pieces({
          ".........",
          ".........",
          "..T...T..",
          ".........",
          ".........",
          "....D....",
          ".........",
          ".........",
          ".........",
      })
      .bricks(1, row(1) & (cols(2, 3) | cols(5, 6)))
      .moves(23)
      .stars(1073, 3100, 4022)
      .goal(GOAL_DESSERT)
      .goal(GOAL_BRICK);

  book.level(27, "Frozen pudding")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".D..D..D.",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .ice(1, (row(2) | row(6)) & checker(0))
      .moves(35)
      .stars(1391, 3142, 3852)
      .goal(GOAL_DESSERT)
      .goal(GOAL_ICE);

  book.level(28, "Sweet tooth")
      .pieces({
          ".........",
          ".........",
          "..D.D.D..",
          ".........",
          "..D...D..",
          ".........",
          "..D.D.D..",
          ".........",
          ".........",
      })
      .moves(25)
      .stars(1168, 3064, 3980)
      .goal(GOAL_DESSERT);

  // Jam: three jammy cells at the foot of the board. Every match that takes a
  // candy from a jammy cell spreads jam under the whole match.
  book.level(29, "First jam").jam(rect(0, 3, 0, 5)).moves(15).stars(1053, 3520, 4680).goal(GOAL_JAM, 20);

  book.level(30, "Jam spread")
      .jam(cell(0, 1) | cell(0, 7))
      .moves(19)
      .stars(989, 3331, 4432)
      .colours({1, 2, 3, 5, 6})
      .goal(GOAL_JAM, 32);

  book.level(31, "Jam and frost")
      .jam(cell(4, 4))
      .ice(1, ring(2) & checker(0))
      .moves(23)
      .stars(1417, 3339, 4322)
      .goal(GOAL_JAM, 35)
      .goal(GOAL_ICE);

  // A wall of double bricks with loopholes; the jam starts on both sides of it.
  book.level(32, "Jam wall")
      .jam(cell(0, 0) | cell(8, 8))
      .bricks(2, row(4) & (cols(1, 2) | col(4) | cols(6, 7)))
      .moves(30)
      .stars(1260, 3160, 3864)
      .goal(GOAL_JAM, 30)
      .goal(GOAL_BRICK);

  book.level(33, "Jam tarts")
      .jam(cell(4, 4))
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
      .moves(19)
      .stars(1100, 3342, 4395)
      .goal(GOAL_JAM, 30)
      .goal(GOAL_DESSERT);

  book.level(34, "Jam jar")
      .shape(diamond(4))
      .jam(cell(4, 4))
      .moves(19)
      .stars(731, 1857, 2306)
      .colours({2, 3, 4, 5, 6})
      .goal(GOAL_JAM, 30);

  book.level(35, "Sticky beds")
      .floor(1, centre(5))
      .jam(cell(8, 4))
      .moves(28)
      .stars(1171, 3260, 4075)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_JAM, 30);

  // Holes: five single cells are missing. Candies above a hole rest on it;
  // the cell under it is fed from the sides.
  book.level(36, "Stepping stones")
      .shape(full() - mirrorFourWays(cell(2, 2)) - cell(4, 4))
      .moves(18)
      .stars(938, 2772, 3784)
      .colours({1, 2, 3, 5, 6})
      .goal(collect(kGreen), 25)
      .goal(collect(kYellow), 25);

  // Two islands, one above the other. Candies fall through the gap row, so
  // the lower island is fed through it.
  book.level(37, "Waterfall")
      .shape(full() - row(4))
      .fallThrough()
      .floor(1, rows(0, 1))
      .moves(40)
      .stars(1197, 2272, 2693)
      .goal(GOAL_MAP_BG);

  book.level(38, "Hollow tree")
      .shape(full() - centre(3))
      .fallThrough()
      .ice(1, ring(2) & checker(0))
      .moves(33)
      .stars(672, 2133, 2558)
      .goal(GOAL_ICE);

  // Bars: a fence between columns 3 and 4. A bar goes after two matches that
  // clear both of its sides at once; no swap crosses it.
  book.level(39, "Fence posts")
      .bars(MAP_ZHUZI_RIGHT, rect(3, 3, 5, 3))
      .moves(43)
      .stars(1488, 2958, 3582)
      .goal(GOAL_ZHUZI);

  book.level(40, "Picket fence")
      .bars(MAP_ZHUZI_RIGHT, rect(3, 1, 5, 1) | rect(3, 6, 5, 6))
      .moves(52)
      .stars(1703, 3082, 3706)
      .goal(GOAL_ZHUZI)
      .goal(collect(kPurple), 20);

  {
    const Cells beds = mirrorLeftRight(rect(1, 1, 3, 3));
    book.level(41, "Fenced beds")
        .floor(1, beds)
        .bars(MAP_ZHUZI_RIGHT, rect(2, 3, 3, 3))
        .bars(MAP_ZHUZI_LEFT, rect(2, 5, 3, 5))
        .moves(36)
        .stars(1669, 3216, 4034)
        .goal(GOAL_MAP_BG)
        .goal(GOAL_ZHUZI);
  }

  // Row 4 is cut into single cells: nothing swaps along it, but a candy
  // swapped in from above or below can still line up with its neighbours.
  book.level(42, "Lane markers")
      .bars(MAP_ZHUZI_RIGHT, rect(4, 2, 4, 5))
      .ice(1, (row(3) | row(5)) & checker(0))
      .moves(38)
      .stars(1386, 3165, 3895)
      .goal(GOAL_ZHUZI)
      .goal(GOAL_ICE);

  book.level(43, "Gate keeper")
      .bricks(2, centre(3) & checker(0))
      .bars(MAP_ZHUZI_RIGHT, rect(3, 2, 5, 2))
      .bars(MAP_ZHUZI_LEFT, rect(3, 6, 5, 6))
      .moves(51)
      .stars(1529, 3041, 3616)
      .goal(GOAL_BRICK)
      .goal(GOAL_ZHUZI);

  book.level(44, "Sheltered sweets")
      .pieces({
          ".........",
          ".........",
          ".........",
          ".........",
          ".D.D.D.D.",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .bars(MAP_ZHUZI_RIGHT, rect(6, 1, 6, 6))
      .moves(52)
      .stars(1592, 2928, 3500)
      .goal(GOAL_DESSERT)
      .goal(GOAL_ZHUZI);

  // A hedge maze of upright bars, and two low hedges between rows 1 and 2
  // that candies cannot fall through; the cells beneath are fed from the side.
  book.level(45, "Hedge maze")
      .bars(MAP_ZHUZI_RIGHT, art({
                                 ".........",
                                 ".#....#..",
                                 "...##....",
                                 ".#....#..",
                                 "...##....",
                                 ".#....#..",
                                 ".........",
                                 ".........",
                                 ".........",
                             }))
      .bars(MAP_ZHUZI_TOP, cell(1, 2) | cell(1, 6))
      .moves(56)
      .stars(1789, 3175, 3747)
      .askForRating()
      .goal(GOAL_ZHUZI);

  book.level(46, "Summer fair")
      .floor(2, centre(3))
      .jam(cell(0, 0) | cell(0, 8))
      .moves(27)
      .stars(1329, 3318, 4126)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_JAM, 30);

  book.level(47, "Berry press")
      .jam(cell(4, 4))
      .bars(MAP_ZHUZI_RIGHT, rect(2, 3, 6, 4))
      .moves(55)
      .stars(1621, 2934, 3464)
      .goal(GOAL_JAM, 30)
      .goal(GOAL_ZHUZI);

  book.level(48, "Honey harvest")
      .floor(1, centre(3))
      .moves(15)
      .stars(986, 2846, 3880)
      .harvest()
      .goal(GOAL_MAP_BG)
      .goal(collect(kYellow), 20);

  {
    const Cells board = full() - corners(3);
    book.level(49, "Crossroads")
        .shape(board)
        .floor(1, centre(3))
        .ice(1, (rows(3, 4) & (col(0) | col(8))) | (row(0) & board))
        .moves(51)
        .stars(733, 1549, 1738)
        .goal(GOAL_MAP_BG)
        .goal(GOAL_ICE);
  }

  book.level(50, "Festival lights")
      .floor(1, rows(0, 1))
      .pieces({
          ".........",
          ".........",
          ".........",
          ".D..T..D.",
          ".........",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .bars(MAP_ZHUZI_RIGHT, cell(3, 2) | cell(3, 5) | cell(7, 2) | cell(7, 5))
      .moves(50)
      .stars(1470, 2950, 3552)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_DESSERT)
      .goal(GOAL_ZHUZI);

  {
    const Cells board = hourglass(2);
    book.level(51, "Narrow lane")
        .shape(board)
        .jam(cell(0, 4))
        .bricks(1, rect(3, 2, 5, 2) | rect(3, 6, 5, 6))
        .moves(16)
        .stars(862, 2587, 3307)
        .goal(GOAL_JAM, 25)
        .goal(GOAL_BRICK);
  }

  // Six colours for the first time: fewer matches fall into place by
  // themselves, so the goals are plain and the moves generous.
  book.level(52, "Lanterns")
      .shape(octagon(2))
      .colours({1, 2, 3, 4, 5, 6})
      .moves(19)
      .stars(710, 1800, 2264)
      .goal(collect(kYellow), 18)
      .goal(collect(kGreen), 18);

  book.level(53, "Lane's end")
      .jam(cell(0, 4))
      .bricks(2, cell(6, 3) | cell(6, 5))
      .bars(MAP_ZHUZI_RIGHT, rect(2, 1, 4, 1))
      .bars(MAP_ZHUZI_LEFT, rect(2, 7, 4, 7))
      .ice(1, row(0) & (cols(0, 1) | cols(7, 8)))
      .moves(62)
      .stars(1712, 2920, 3412)
      .goal(GOAL_JAM, 35)
      .goal(GOAL_BRICK)
      .goal(GOAL_ZHUZI)
      .goal(GOAL_ICE);
}

}  // namespace levelgen
