/*
 * Makes one grid cell as a sprite: createMap gives the cell's picture, createBorder its share of
 * the outline around the board. initCell notes which of the eight neighbours belong to the board,
 * and addOutline builds strips and corners from those flags. Each stretch of outline is drawn by a
 * single cell, a board cell or an empty one, so the line closes only if both kinds go through
 * createBorder. Glow dots are collected in effects for the layer.
 */
#include "node/Border.h"

#include "node/BoardGeometry.h"
#include "node/EffectLayout.h"

namespace {

constexpr float kCorner = 9;  // the room a corner takes at a strip's end
const engine::Vec2 kMiddleRight(1, 0.5f), kTopRight(1, 1), kBottomRight(1, 0);

// One entry per StripKind, in cell space (0 to 84). A strip shortened at one end is anchored by
// its whole end, so the missing 9 units open where the corner goes.
struct StripPlace {
  float turn;
  engine::Vec2 fullAt;      // 66 or 84 long: anchored middle-right here
  engine::Vec2 anchorEndA;  // 75 long with only its right/bottom end shortened
  engine::Vec2 atEndA;
  engine::Vec2 anchorEndB;  // 75 long with only its left/top end shortened
  engine::Vec2 atEndB;
  bool horizontal;
  float dotLine;  // the x (vertical strips) or y (horizontal ones) of its glow dots
};

// The first four put their dots 20 units outside the cell (-20 or 104). The last two belong to
// empty cells and put them at 64, 20 units inside the top or right edge, which is again outside
// the board.
const StripPlace kStrips[] = {
    {-90, {42, 0}, kTopRight, {0, 0}, kBottomRight, {84, 0}, true, -20},
    {0, {0, 42}, kTopRight, {0, 84}, kBottomRight, {0, 0}, false, -20},
    {90, {42, 84}, kBottomRight, {0, 84}, kTopRight, {84, 84}, true, 104},
    {180, {84, 42}, kBottomRight, {84, 84}, kTopRight, {84, 0}, false, 104},
    {-90, {42, 84}, kTopRight, {0, 84}, kBottomRight, {84, 84}, true, 64},
    {0, {84, 42}, kTopRight, {84, 84}, kBottomRight, {84, 0}, false, 64},
};

constexpr float kCornerTurn[] = {0, 90, -90, 180};
const engine::Vec2 kCornerAt[] = {{0, 84}, {84, 84}, {0, 0}, {84, 0}};
// Offsets from the corner point, by SharpPos. The first two restore dots that shortened strips
// leave out: at the top left (0, 84), {14, 20} gives (14, 104), the top strip's first dot.
const engine::Vec2 kOuterDots[4][3] = {
    {{14, 20}, {-20, -14}, {-12, 12}},
    {{-14, 20}, {20, -14}, {12, 12}},
    {{14, -20}, {-20, 14}, {-12, -12}},
    {{-14, -20}, {20, 14}, {12, -12}},
};
const engine::Vec2 kInnerDot[] = {{18, -18}, {-18, -18}, {18, 18}, {-18, 18}};

}  // namespace

engine::RefPtr<Border> Border::createMap(int row, int col, const int* map) {
  if (!isInsideBoard(row, col)) return nullptr;
  auto cell = engine::RefPtr<Border>::adopt(new Border());
  const char* picture = map[cellIndex(row, col)] == MAP_CELL ? "grid/grid.png" : "grid/blank.png";
  return cell->initCell(row, col, map, picture) ? cell : nullptr;
}

engine::RefPtr<Border> Border::createBorder(int row, int col, const int* map) {
  if (!isInsideBoard(row, col)) return nullptr;
  auto cell = engine::RefPtr<Border>::adopt(new Border());
  if (!cell->initCell(row, col, map, "grid/blank.png")) return nullptr;
  cell->addOutline();
  return cell;
}

bool Border::initCell(int r, int c, const int* grid, const char* picture) {
  // Set before the neighbour tests below, which read through it. Only the pointer is kept, so the
  // table must outlive its use.
  map = grid;
  row = r;
  col = c;
  mapType = MapType(grid[cellIndex(r, c)]);
  initWithFile(picture);
  // Pieces are laid out in cell units, whatever the picture turned out to be.
  setContentSize(engine::Size(kCellSize, kCellSize));
  borderPosition = engine::Vec2(float(c) * kCellSize + 42, float(r) * kCellSize + 42);
  isLeftEmpty = !isBoardCell(r, c - 1);
  isRightEmpty = !isBoardCell(r, c + 1);
  isTopEmpty = !isBoardCell(r + 1, c);
  isBottomEmpty = !isBoardCell(r - 1, c);
  isTopLeftEmpty = !isBoardCell(r + 1, c - 1);
  isTopRightEmpty = !isBoardCell(r + 1, c + 1);
  isBottomLeftEmpty = !isBoardCell(r - 1, c - 1);
  isBottomRightEmpty = !isBoardCell(r - 1, c + 1);
  return true;
}

// The bounds test also keeps rows apart: for (0, 9) cellIndex gives 9, which is cell (1, 0), so a
// right edge would see the next row.
bool Border::isBoardCell(int r, int c) const { return isInsideBoard(r, c) && map[cellIndex(r, c)] != 0; }

void Border::addOutline() {
  if (mapType != MAP_NONE)
    addBoardCellPieces();
  else
    addOutsideCellPieces();
}

// Draws the top and right edges and the corner at the top right. The left and bottom edges fall to
// the neighbours there, except in column 0 and row 0, which have none.
void Border::addBoardCellPieces() {
  const bool L = !isLeftEmpty, R = !isRightEmpty, T = !isTopEmpty, B = !isBottomEmpty;
  const bool TL = !isTopLeftEmpty, TR = !isTopRightEmpty, BR = !isBottomRightEmpty;
  if (row == 0) {
    addStrip(STRIP_OUTER_BOTTOM, !L, !R);
    if (!R) addOuterCorner(SHARP_BOTTOM_RIGHT, kCornerAt[SHARP_BOTTOM_RIGHT]);
  }
  if (col == 0) {
    addStrip(STRIP_OUTER_LEFT, !T, !B);
    if (!T) addOuterCorner(SHARP_TOP_LEFT, kCornerAt[SHARP_TOP_LEFT]);
  }
  if (row == 0 && col == 0) addOuterCorner(SHARP_BOTTOM_LEFT, kCornerAt[SHARP_BOTTOM_LEFT]);
  // An end is shortened where a corner sits: with TL set the line turns up, with L empty it turns
  // down. With L set and TL empty it runs straight on.
  if (!T) addStrip(STRIP_OUTER_TOP, TL || !L, TR || !R);
  if (!R) addStrip(STRIP_OUTER_RIGHT, TR || !T, BR || !B);
  const engine::Vec2 topRight(84, 84);
  if (!TR) {
    if (!T && !R) addOuterCorner(SHARP_TOP_RIGHT, topRight);
    if (T && R) addInnerCorner(SHARP_BOTTOM_LEFT, topRight);
  } else {
    // When T and R are both empty, two board cells touch at this point, and both tests add an
    // inner corner.
    if (!T) addInnerCorner(SHARP_BOTTOM_RIGHT, topRight);
    if (!R) addInnerCorner(SHARP_TOP_LEFT, topRight);
  }
}

// The counterpart for an empty cell: its top edge is the bottom edge of the board cell above, its
// right edge the left edge of the one beside it.
void Border::addOutsideCellPieces() {
  const bool L = !isLeftEmpty, R = !isRightEmpty, T = !isTopEmpty, B = !isBottomEmpty;
  const bool TL = !isTopLeftEmpty, TR = !isTopRightEmpty, BR = !isBottomRightEmpty;
  if (row == 0 && R) addOuterCorner(SHARP_BOTTOM_LEFT, engine::Vec2(84, 0));
  if (col == 0 && T) addOuterCorner(SHARP_BOTTOM_LEFT, engine::Vec2(0, 84));
  if (T) addStrip(STRIP_INNER_TOP, !TL || L, !TR || R);
  if (R) addStrip(STRIP_INNER_RIGHT, !TR || T, !BR || B);
  const engine::Vec2 topRight(84, 84);
  if (!TR) {
    if (R && !T) addOuterCorner(SHARP_TOP_LEFT, topRight);
    if (T && !R) addOuterCorner(SHARP_BOTTOM_RIGHT, topRight);
    if (T && R) {
      addInnerCorner(SHARP_TOP_RIGHT, topRight, false);
      addInnerCorner(SHARP_BOTTOM_LEFT, topRight, false);
    }
  } else {
    if (!T && !R) addOuterCorner(SHARP_BOTTOM_LEFT, topRight);
    if (T && R) addInnerCorner(SHARP_TOP_RIGHT, topRight);
  }
}

void Border::addStrip(StripKind kind, bool shortLeftOrTop, bool shortRightOrBottom) {
  const StripPlace& place = kStrips[kind];
  // Each true flag counts as 1 and takes 9 off: 84, 75 or 66.
  float length = LINE_FULL - kCorner * float(shortLeftOrTop) - kCorner * float(shortRightOrBottom);
  auto strip = engine::Sprite::create("grid/h_line.png");
  strip->setTextureRect(engine::Rect(0, 0, kCorner, length));
  strip->setContentSize(engine::Size(kCorner, length));
  strip->setRotation(place.turn);
  if (length == LINE_MIDDLE && shortRightOrBottom) {
    strip->setAnchorPoint(place.anchorEndA);
    strip->setPosition(place.atEndA);
  } else if (length == LINE_MIDDLE) {
    strip->setAnchorPoint(place.anchorEndB);
    strip->setPosition(place.atEndB);
  } else {
    strip->setAnchorPoint(kMiddleRight);
    strip->setPosition(place.fullAt);
  }
  addChild(strip);

  // Dots run 14, 42, 70 along the edge from its left (or bottom) end; a
  // shortened end has a corner there instead.
  const bool shortLow = place.horizontal ? shortLeftOrTop : shortRightOrBottom;
  const bool shortHigh = place.horizontal ? shortRightOrBottom : shortLeftOrTop;
  for (float along : {14.0f, 42.0f, 70.0f}) {
    if ((along == 14 && shortLow) || (along == 70 && shortHigh)) continue;
    addGlowDot(place.horizontal ? engine::Vec2(along, place.dotLine) : engine::Vec2(place.dotLine, along));
  }
}

void Border::addOuterCorner(SharpPos kind, const engine::Vec2& at) {
  auto corner = engine::Sprite::create("grid/r_wai.png");
  const engine::Size& size = corner->getContentSize();
  // Puts the point 9 units in from the picture's left and top on `at`. A picture without size
  // keeps its anchor, as the division would be by zero.
  if (size.width > 0 && size.height > 0)
    corner->setAnchorPoint(engine::Vec2(kCorner / size.width, 1 - kCorner / size.height));
  corner->setRotation(kCornerTurn[kind]);
  corner->setPosition(at);
  addChild(corner);
  for (const engine::Vec2& offset : kOuterDots[kind]) addGlowDot(at + offset);
}

void Border::addInnerCorner(SharpPos kind, const engine::Vec2& at, bool withDot) {
  auto corner = engine::Sprite::create("grid/r_nei.png");
  corner->setAnchorPoint(engine::Vec2(0, 1));
  corner->setRotation(kCornerTurn[kind]);
  corner->setPosition(at);
  addChild(corner);
  if (withDot) addGlowDot(at + kInnerDot[kind]);
}

// The dot is not added as a child here; it waits hidden in effects. An unreadable layout costs
// only the dot, not the outline.
void Border::addGlowDot(const engine::Vec2& at) {
  engine::RefPtr<engine::Node> dot = readEffectLayout("ui/SuperTimeEffect.ccbi", nullptr);
  if (!dot) return;
  dot->setScale(0.8f);
  dot->setVisible(false);
  dot->setPosition(at);  // cell space; the layer moves it to its own space
  effects.push_back(dot);
}
