// Chapter 1, the Orchard Gate (levels 1 - 23): the guided first moves and the
// five props, then floors, ice, bricks and the first desserts, one at a time.
// In the piece drawings 1 yellow, 2 red, 3 brown, 4 purple, 5 blue, 6 green.
#include "Chapters.h"
#include "Palette.h"
#include "Shapes.h"

namespace levelgen {

void orchardGate(Book& book) {
  // Guided swap (1,2) up: column 2 reads, from row 0, 5 2 1 2 2 4. The red at
  // (1,2) trades places with the yellow above it and lands under the two reds
  // at (3,2) and (4,2): a column of three, rows 2 - 4. (5,2) is purple, so it
  // stays three; (2,1) and (2,3) are not red, so no row joins in; the yellow
  // lands between purple and brown at row 1 and makes nothing. The opening is
  // fixed in full, so the hand points at the same move on every device.
  book.level(1, "First picking")
      .fixedBoard({
          ".........",
          ".........",
          ".........",
          "..4......",
          "..2......",
          "..2......",
          ".315.....",
          ".423.....",
          "..5......",
      })
      .moves(20)
      .stars(1415, 2885, 3215)
      .goal(collect(kRed), 12);

  // Guided swap (3,3) up: row 3 reads 2 5 3 5 5 4 from column 1. The blue at
  // (4,3) drops into the brown's place and completes blue at columns 2 - 5, a
  // line of four between a red and a purple. The swap was vertical, so the
  // swapped blue becomes a column lightning at (3,3). Below it (2,3) is yellow,
  // and the brown that rises to (4,3) sits between purple and yellow under a
  // red: nothing else matches.
  book.level(2, "Striped surprise")
      .fixedBoard({
          ".........",
          ".........",
          ".........",
          "...2.....",
          "..451....",
          ".253554..",
          "...1.....",
          ".........",
          ".........",
      })
      .moves(20)
      .stars(1505, 3045, 3465)
      .goal(collect(kBlue), 15);

  // Guided swap (6,4) down: the purple at (6,4) changes places with the red at
  // (5,4) and closes two lines at once, purple at (3,4), (4,4), (5,4) in the
  // column and at (5,2), (5,3), (5,4) in the row: an L whose corner is the
  // swapped candy, which becomes a bomb. (2,4) blue, (5,1) yellow and (5,5)
  // green keep both arms at three; the red rises between two blues under a
  // brown and stays alone.
  book.level(3, "Corner piece")
      .fixedBoard({
          ".........",
          "....3....",
          "...545...",
          ".14426...",
          "...343...",
          "...141...",
          "....5....",
          ".........",
          ".........",
      })
      .moves(20)
      .stars(1590, 3185, 3590)
      .goal(collect(kPurple), 16);

  // Guided swap (4,5) left: column 4 holds yellow at rows 2, 3, 5 and 6 with a
  // blue at row 4. The yellow at (4,5) slides into the gap and makes five in a
  // column, rows 2 - 6, between a red at (1,4) and a brown at (7,4): the
  // swapped candy becomes a colour candy. The blue that moves to (4,5) has a
  // brown to its right and purple and red above and below.
  book.level(4, "Rainbow drop")
      .fixedBoard({
          ".........",
          "....3....",
          "....1....",
          "....12...",
          "...4513..",
          "....14...",
          "....1....",
          "....2....",
          ".........",
      })
      .moves(22)
      .stars(1822, 3331, 3710)
      .goal(collect(kYellow), 20);

  // The hammer on (4,3): the brown there is the only thing between the two
  // reds at (4,1), (4,2) and the red above it at (5,3). Smashing it lets the
  // red fall into its place and the row clears itself; the purple at (4,0)
  // and the yellow at (4,4) keep it a line of three. The rest of the board
  // is drawn at random.
  book.level(5, "Hammer time")
      .shape(octagon(2))
      .pieces({
          ".........",
          ".........",
          ".........",
          "...2.....",
          "42231....",
          ".........",
          ".........",
          ".........",
          ".........",
      })
      .moves(24)
      .stars(1375, 2787, 3125)
      .unlocks(TOOL_HAMMER)
      .goal(collect(kRed), 18)
      .goal(collect(kBrown), 18);

  // Floors: a small diamond of one-layer soil in the middle, where most
  // matches happen anyway.
  book.level(6, "Soft ground").floor(1, diamond(2)).moves(31).stars(1264, 2983, 3359).goal(GOAL_MAP_BG);

  // The column prop: soil runs down the whole of column 3 (where the tutorial
  // asks for the first sweep) and column 5, so one sweep clears half the goal.
  book.level(7, "Garden path")
      .floor(1, col(3) | col(5))
      .moves(31)
      .stars(1235, 2996, 3317)
      .unlocks(TOOL_COLUMN)
      .goal(GOAL_MAP_BG);

  // Two mirrored beds and a double-dug strip in the middle of a diamond board.
  book.level(8, "Twin beds")
      .shape(diamond(5))
      .floor(1, mirrorLeftRight(rect(2, 1, 4, 3)))
      .floor(2, rect(5, 3, 6, 5))
      .moves(43)
      .stars(979, 2155, 2331)
      .goal(GOAL_MAP_BG);

  // The row prop: a board seven columns wide, so the tutorial's row 6
  // (columns 0 - 6) is a whole row, laid with soil like row 2.
  book.level(9, "The long row")
      .shape(cols(0, 6))
      .floor(1, (row(6) | row(2)) & cols(0, 6))
      .moves(52)
      .stars(1432, 2171, 2318)
      .unlocks(TOOL_ROW)
      .goal(GOAL_MAP_BG);

  // Ice: a snowflake of nine frozen candies; a match through one cracks it.
  // Frozen candies hold still and stop what falls onto them, so ice is laid
  // with gaps: no cell ever has three of it above itself in a row.
  book.level(10, "First frost").ice(1, diamond(2) & checker(0)).moves(28).stars(1371, 3103, 3483).goal(GOAL_ICE);

  // The bomb prop: soil lies in the four corners, where one blast at the
  // corner's inner cell covers a whole patch, and in the middle. No ice and
  // no other pieces, so every cell the tutorial lights up takes the bomb.
  book.level(11, "Blast off")
      .floor(1, corners(2) | centre(3))
      .moves(50)
      .stars(1400, 2860, 3142)
      .unlocks(TOOL_BOMB)
      .goal(GOAL_MAP_BG);

  book.level(12, "Frosted edges")
      .ice(1, ring(1) & checker(0))
      .ice(2, cell(4, 4))
      .moves(38)
      .stars(1573, 3147, 3450)
      .goal(GOAL_ICE);

  // The colour prop: two big colour goals, and nothing but plain candies, so
  // any cell the tutorial lights up clears a whole colour towards them.
  book.level(13, "Colour burst")
      .shape(octagon(1))
      .moves(26)
      .stars(1046, 3042, 3412)
      .unlocks(TOOL_COLOR)
      .goal(collect(kYellow), 25)
      .goal(collect(kPurple), 25);

  book.level(14, "Frost and soil")
      .floor(1, rows(0, 1))
      .ice(1, rect(5, 1, 6, 7) & checker(1))
      .moves(40)
      .stars(1405, 3062, 3440)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_ICE);

  {
    const Cells board = hourglass(2);
    book.level(15, "Deep freeze")
        .shape(board)
        .ice(1, row(0))
        .ice(3, cell(4, 4))
        .moves(59)
        .stars(1152, 1994, 2117)
        .goal(GOAL_ICE);
  }

  // Bricks: a wall across the middle with loopholes, through which the rows
  // under it keep refilling until it is broken.
  book.level(16, "Garden wall")
      .bricks(1, row(4) & (cols(1, 2) | col(4) | cols(6, 7)))
      .moves(22)
      .stars(1513, 3145, 3560)
      .goal(GOAL_BRICK);

  book.level(17, "Stone steps")
      .bricks(1, art({
                     ".........",
                     ".........",
                     ".........",
                     ".........",
                     "...##....",
                     ".##......",
                     ".........",
                     ".........",
                     ".........",
                 }))
      .bricks(2, art({
                     ".........",
                     ".........",
                     ".......#.",
                     ".....##..",
                     ".........",
                     ".........",
                     ".........",
                     ".........",
                     ".........",
                 }))
      .moves(25)
      .stars(1480, 3228, 3612)
      .goal(GOAL_BRICK)
      .goal(collect(kBlue), 15);

  book.level(18, "Walled beds")
      .floor(1, rect(1, 2, 3, 6))
      .bricks(1, rect(1, 1, 3, 1) | rect(1, 7, 3, 7))
      .moves(26)
      .stars(1150, 3280, 3662)
      .goal(GOAL_MAP_BG)
      .goal(GOAL_BRICK);

  {
    const Cells stones = mirrorFourWays(cell(6, 2));
    book.level(19, "Cold stones")
        .bricks(2, stones)
        .ice(1, shifted(stones, 1, 0) | shifted(stones, -1, 0))
        .moves(28)
        .stars(1217, 3107, 3500)
        .goal(GOAL_BRICK)
        .goal(GOAL_ICE);
  }

  // The gatehouse: towers left and right, a gateway of double soil between
  // brick posts, frost on the towers' upper floors.
  {
    const Cells board = full() - rect(7, 3, 8, 5);
    book.level(20, "Gatehouse")
        .shape(board)
        .floor(2, rect(0, 3, 2, 5))
        .bricks(1, rect(3, 2, 5, 2) | rect(3, 6, 5, 6))
        .ice(1, rect(5, 1, 7, 1) | rect(5, 7, 7, 7))
        .moves(35)
        .stars(1008, 2617, 2852)
        .askForRating()
        .goal(GOAL_MAP_BG)
        .goal(GOAL_BRICK)
        .goal(GOAL_ICE);
  }

  // Desserts: six one-layer puddings; a match beside one eats it.
  book.level(21, "Sweet surprise")
      .pieces({
          ".........",
          ".........",
          ".........",
          "..d...d..",
          ".........",
          ".d.d.d.d.",
          ".........",
          ".........",
          ".........",
      })
      .moves(19)
      .stars(989, 3405, 4427)
      .goal(GOAL_DESSERT);

  book.level(22, "Layer cakes")
      .pieces({
          ".........",
          ".........",
          "....T....",
          ".........",
          "..D...D..",
          ".........",
          ".d..d..d.",
          ".........",
          ".........",
      })
      .moves(22)
      .stars(945, 3159, 4087)
      .goal(GOAL_DESSERT);

  {
    const Cells board = octagon(2);
    book.level(23, "Gate party")
        .shape(board)
        .floor(1, rows(0, 1) & board)
        .bricks(1, cell(4, 3) | cell(4, 5) | cell(5, 4))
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
        .moves(30)
        .stars(1400, 2766, 3410)
        .goal(GOAL_MAP_BG)
        .goal(GOAL_BRICK)
        .goal(GOAL_DESSERT);
  }
}

}  // namespace levelgen
