/*
 * Keeps one table of row and column offsets, built on the first call and shared by reference
 * afterwards.
 */
#include "board/HintShapes.h"

const std::vector<TipShape>& tipShapes() {
  // Order matters, as a search for one hint stops at the first match. First pattern: a pair at
  // columns 4 and 5 draws its third from column 2 into 3.
  static const std::vector<TipShape> shapes = {
      {0,
       1,  // a horizontal pair
       {{0, -2, 0, -1, SLIDE_LEFT},
        {-1, -1, 0, -1, SLIDE_DOWN},
        {-1, 2, 0, 2, SLIDE_DOWN},
        {0, 3, 0, 2, SLIDE_RIGHT},
        {1, 2, 0, 2, SLIDE_UP},
        {1, -1, 0, -1, SLIDE_UP}}},
      {0,
       2,  // a horizontal gap
       {{-1, 1, 0, 1, SLIDE_DOWN}, {1, 1, 0, 1, SLIDE_UP}}},
      {1,
       0,  // a vertical pair
       {{-2, 0, -1, 0, SLIDE_DOWN},
        {-1, 1, -1, 0, SLIDE_RIGHT},
        {2, 1, 2, 0, SLIDE_RIGHT},
        {3, 0, 2, 0, SLIDE_UP},
        {2, -1, 2, 0, SLIDE_LEFT},
        {-1, -1, -1, 0, SLIDE_LEFT}}},
      {2,
       0,  // a vertical gap
       {{1, -1, 1, 0, SLIDE_LEFT}, {1, 1, 1, 0, SLIDE_RIGHT}}},
  };
  return shapes;
}
