/*
 * Builds a fixed board piece and takes it through its hits. The piece's type doubles as its layer
 * count: ids within ice and brick rise with the layers, so a hit lowers the id and swaps the
 * picture to match. Bars keep their type and use isIntact for the first hit instead. Each hit
 * plays its effect first, then changes the state.
 */
#include "node/Element.h"

#include <cstdio>

#include "node/BoardGeometry.h"
#include "node/EffectLayout.h"
#include "node/PieceGoals.h"

namespace {

constexpr bool isIce(int type) { return type >= MAP_ICE_1 && type <= MAP_ICE_3; }
constexpr bool isBrick(int type) { return type >= MAP_BRICK_1 && type <= MAP_BRICK_3; }
constexpr bool isBar(int type) { return type >= MAP_ZHUZI_RIGHT && type <= MAP_ZHUZI_LEFT; }

// Bars and cake boxes get the blank picture here, because their visible part is a child sprite
// added in initElement.
std::string layerPicture(int type) {
  char text[32] = "grid/blank.png";
  if (isIce(type)) std::snprintf(text, sizeof text, "grid/ice%d.png", type - MAP_ICE_1 + 1);
  if (isBrick(type)) std::snprintf(text, sizeof text, "grid/brick%d.png", type - MAP_BRICK_1 + 1);
  return text;
}

// Where a bar sits in its cell, and how it is turned.
struct BarPlace {
  engine::Vec2 position;
  float rotation;
};

BarPlace barPlace(int type) {
  const float half = kCellSize / 2;
  switch (type) {
    case MAP_ZHUZI_RIGHT: return {{kCellSize, half}, 90};
    case MAP_ZHUZI_BOTTOM: return {{half, 0}, 0};
    case MAP_ZHUZI_TOP: return {{half, kCellSize}, 0};
    // Stands for MAP_ZHUZI_LEFT, as both callers check isBar first.
    default: return {{0, half}, 90};
  }
}

}  // namespace

engine::RefPtr<Element> Element::create(int row, int col, MapType type) {
  auto element = engine::RefPtr<Element>::adopt(new Element());
  return element->initElement(row, col, type) ? element : nullptr;
}

bool Element::initElement(int cellRow, int cellCol, MapType type) {
  row = cellRow;
  col = cellCol;
  elementType = type;
  isIntact = isBar(type);
  initWithFile(layerPicture(type));
  if (type == MAP_CAKE_BOX) {
    // The box hangs below the cell it collects from.
    auto box = engine::Sprite::create("game/cakebox.png");
    box->setPosition(kCellSize / 2, -box->getContentSize().height / 2);
    addChild(box);
  } else if (isBar(type)) {
    auto bar = engine::Sprite::create("game/zhuzi1.png");
    BarPlace place = barPlace(type);
    bar->setPosition(place.position);
    bar->setRotation(place.rotation);
    addChild(bar, 1, kBarTag);
  }
  // Worked out once; setRow and setCol do not update it.
  elementPosition = cellCentre(row, col);
  return true;
}

void Element::setLayerPicture() { setTexture(layerPicture(elementType)); }

void Element::doRemoveAction() {
  // Must come before the type changes, since the effect file is chosen by the current type.
  playRemoveEffect();
  if (isBar(elementType) && isIntact) {
    // The type stays, so the next hit skips this branch and ends at MAP_NONE.
    isIntact = false;
    if (auto* bar = dynamic_cast<engine::Sprite*>(getChildByTag(kBarTag))) bar->setTexture("game/zhuzi2.png");
    return;
  }
  if (elementType == MAP_ICE_2 || elementType == MAP_ICE_3 || elementType == MAP_BRICK_2 ||
      elementType == MAP_BRICK_3) {
    elementType = MapType(elementType - 1);
    setLayerPicture();
    return;
  }
  elementType = MAP_NONE;
}

// MAP_BRICK_3 (11) hit for 2 layers has 1 left and becomes MAP_BRICK_1 (9); hit for 3 it has none
// left and becomes MAP_NONE. A bar counts 0 layers, so it goes at once, intact or not.
void Element::doRemoveAction(int layers) {
  playRemoveEffect();
  int left = getElementCount() - layers;
  if ((isIce(elementType) || isBrick(elementType)) && layers >= 1 && left >= 1) {
    elementType = MapType(elementType - layers);
    setLayerPicture();
    return;
  }
  elementType = MAP_NONE;
}

void Element::playRemoveEffect() {
  const char* file = nullptr;
  if (isIce(elementType)) file = "game/break_3_gan.ccbi";
  if (elementType == MAP_BRICK_1) file = "game/break_chocolate2_1.ccbi";
  if (elementType == MAP_BRICK_2) file = "game/break_chocolate2_2.ccbi";
  if (elementType == MAP_BRICK_3) file = "game/break_chocolate2_3.ccbi";
  if (isBar(elementType)) file = "game/break_zhuzi.ccbi";
  if (!file) return;  // cake boxes are never hit
  engine::Vec2 at = elementPosition;
  // barPlace measures from the cell's corner and elementPosition is its centre, so half a cell
  // comes off: a right bar ends up half a cell to the right of the centre.
  if (isBar(elementType)) at += barPlace(elementType).position - engine::Vec2(kCellSize / 2, kCellSize / 2);
  addEffectLayout(file, this, getParent(), at, 7);
}

int Element::getElementCount() const {
  if (isIce(elementType)) return elementType - MAP_ICE_1 + 1;
  if (isBrick(elementType)) return elementType - MAP_BRICK_1 + 1;
  return 0;
}

// Follows the current type, so ask before the hit that clears the piece; afterwards it gives
// GOAL_NONE.
GoalType Element::getGoalType() const { return goalOfElementType(elementType); }
