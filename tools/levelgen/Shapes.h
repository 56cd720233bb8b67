#pragma once
// Pattern helpers the recipes are written with: board outlines and the places
// where obstacles go. Rows count from the bottom (row 0) as in the game; the
// centre cell is (4, 4). Everything returns plain cell sets, so patterns
// combine with |, & and -.
#include <initializer_list>

#include "Cells.h"

namespace levelgen {

Cells full();
Cells cell(int row, int col);
// Inclusive corners, in either order.
Cells rect(int row0, int col0, int row1, int col1);
Cells row(int r);
Cells col(int c);
Cells rows(int from, int to);
Cells cols(int from, int to);
// The side x side square around the centre (odd sides sit exactly centred).
Cells centre(int side);

// Cells with |row - 4| + |col - 4| <= radius.
Cells diamond(int radius);
// The full board with a right triangle of `cut` cells per side taken from each corner.
Cells octagon(int cut);
// Full top and bottom rows narrowing towards the middle, where 2 * waist + 1 cells remain.
Cells hourglass(int waist);
// Square rings: cells `inset` to `inset + width - 1` steps in from the board's edge.
Cells ring(int inset, int width = 1);
// Cells whose row + col has the given parity (0 or 1).
Cells checker(int parity);
// The four side x side squares in the corners.
Cells corners(int side);

// Nine lines, top row (row 8) first; any character but '.' and ' ' is a member.
Cells art(std::initializer_list<const char*> lines);

// The set together with its mirror image: left-right, top-bottom, or both ways.
Cells mirrorLeftRight(const Cells& cells);
Cells mirrorTopBottom(const Cells& cells);
Cells mirrorFourWays(const Cells& cells);
Cells shifted(const Cells& cells, int rows, int cols);

}  // namespace levelgen
