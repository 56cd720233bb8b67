/*
 * Translates level map tiles into candies. convertMapType gives the full description of the piece,
 * including layers, bubble and combo mode, while convertType gives just a type that needs no drawn
 * colour. Both try the fixed colour range first.
 */
#include "node/MapTileConversion.h"

namespace {
// Ids 13 - 18 hold the fixed colours in reverse: 13 is colour 6, 18 is colour 1.
bool isFixedColorTile(MapType tile) { return tile >= MAP_CANDY_6 && tile <= MAP_CANDY_1; }
// With MAP_CANDY_1 at 18, tile 13 gives 18 + 1 - 13 = 6 and tile 18 gives 1.
CandyType fixedColorOf(MapType tile) { return CandyType(MAP_CANDY_1 + 1 - tile); }
}  // namespace

MapTileCandy convertMapType(MapType tile, CandyType drawnColor) {
  MapTileCandy result;
  if (isFixedColorTile(tile)) {
    result.type = fixedColorOf(tile);
    return result;
  }
  switch (tile) {
    case MAP_CAKE: result.type = CANDY_CAKE; break;
    case MAP_DESSERT_1:
    case MAP_DESSERT_2:
    case MAP_DESSERT_3:
      // MAP_DESSERT_2 gives 2 layers and so CANDY_DESSERT_1 + 1.
      result.dessertLayers = tile - MAP_DESSERT_1 + 1;
      result.type = CandyType(CANDY_DESSERT_1 + result.dessertLayers - 1);
      break;
    case MAP_BUBBLE:
      result.type = drawnColor;
      result.bubble = true;
      break;
    case MAP_LIGHTNING_H:
      result.type = drawnColor;
      result.comboMode = COMBO_LIGHTNING_H;
      break;
    case MAP_LIGHTNING_V:
      result.type = drawnColor;
      result.comboMode = COMBO_LIGHTNING_V;
      break;
    case MAP_BOMB:
      result.type = drawnColor;
      result.comboMode = COMBO_BOMB;
      break;
    case MAP_COLOR: result.type = CANDY_COLOR; break;
    case MAP_BARFIX_1: result.type = CANDY_BARFIX_1; break;
    case MAP_BARFIX_2: result.type = CANDY_BARFIX_2; break;
    default: break;
  }
  return result;
}

// Cake, dessert and MAP_COLOR tiles also give CANDY_NONE here, unlike in convertMapType.
CandyType convertType(MapType tile) {
  if (isFixedColorTile(tile)) return fixedColorOf(tile);
  if (tile == MAP_BARFIX_1) return CANDY_BARFIX_1;
  if (tile == MAP_BARFIX_2) return CANDY_BARFIX_2;
  return CANDY_NONE;
}
