#pragma once
// What a "candy" layer tile of a level map stands for. Candy applies the
// result to the piece it builds; the board builder asks for the fixed type
// to avoid opening the level with a ready-made line of three.
#include "node/BoardTypes.h"

struct MapTileCandy {
  CandyType type = CANDY_NONE;
  int dessertLayers = 0;  // 1 - 3 for dessert tiles
  bool bubble = false;
  ComboMode comboMode = COMBO_NONE;
};

// `drawnColor` is the random plain colour the builder drew for the cell;
// bubble and special tiles keep it.
MapTileCandy convertMapType(MapType tile, CandyType drawnColor);

// The fixed type of a tile, CANDY_NONE when the tile fixes none.
CandyType convertType(MapType tile);
