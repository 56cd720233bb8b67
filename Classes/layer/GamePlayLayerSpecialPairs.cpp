// What a swap does when it lands on two specials, or on a colour candy:
// such a swap always stands, and the pair decides the blast.
#include <cstdlib>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"

void GamePlayLayer::propsCandyExchangeCallback() {
  Candy* a = swapCandyA.get();
  Candy* b = swapCandyB.get();
  if (!a || !b) return;
  if (a->getComboMode() != COMBO_NONE && b->getComboMode() != COMBO_NONE) {
    swapComboCandy(a, b);
    return;
  }
  const bool colourA = a->getCandyType() == CANDY_COLOR, colourB = b->getCandyType() == CANDY_COLOR;
  if ((colourA && b->getComboMode() != COMBO_NONE) || (colourB && a->getComboMode() != COMBO_NONE)) {
    Candy* colour = colourA ? a : b;
    Candy* special = colourA ? b : a;
    changeComboCandyAction(colour, special);
    colour->markNeedRemove(REMOVE_DIRECT);
    colour->setColorType(special->getCandyType());
    return;
  }
  if (colourA && colourB) {
    cleanAllCandy();
    return;
  }
  if (colourA || colourB) {
    Candy* colour = colourA ? a : b;
    colour->setColorType((colourA ? b : a)->getCandyType());
    markRemove(colour, true);
  }
}

void GamePlayLayer::swapComboCandy(Candy* a, Candy* b) {
  if (a->isLightningMode() && b->isLightningMode()) {
    accomplishGoals(GOAL_COMBO_LIGHTNING, false, 1);
    // One clears the row and the other the column: the touched one takes
    // the row when they were stacked, the column when side by side.
    if (std::abs(a->getRow() - b->getRow()) == 1) {
      a->setComboMode(COMBO_LIGHTNING_H);
      b->setComboMode(COMBO_LIGHTNING_V);
    } else if (std::abs(a->getCol() - b->getCol()) == 1) {
      b->setComboMode(COMBO_LIGHTNING_H);
      a->setComboMode(COMBO_LIGHTNING_V);
    }
    markRemove(a, true);
    markRemove(b, true);
    return;
  }
  const bool lineAndBomb = (a->isLightningMode() && b->getComboMode() == COMBO_BOMB) ||
                           (b->isLightningMode() && a->getComboMode() == COMBO_BOMB);
  if (lineAndBomb) {
    accomplishGoals(GOAL_COMBO_LIGHTNING_BOMB, false, 1);
    Candy* line = a->isLightningMode() ? a : b;
    for (Candy* piece : {a, b}) {
      piece->markNeedRemove(REMOVE_DIRECT);
      piece->setIgnoreComboAction(true);  // the wide blast below replaces their own
    }
    markThreeHVCandy(a->getRow(), a->getCol(), line);
    explodeSpecialThreeHV(a, line->getComboMode());
    return;
  }
  if (a->getComboMode() == COMBO_BOMB && b->getComboMode() == COMBO_BOMB) {
    b->setIgnoreCombo(true);  // it waits for the board to settle
    b->playBombBlink();
    markRemove(a, true);
  }
}

void GamePlayLayer::changeComboCandyAction(Candy* colour, Candy* special) {
  const engine::Vec2 from = convertToNodeSpace(boardNode->convertToWorldSpace(colour->getPosition()));
  const CandyType type = special->getCandyType();
  const ComboMode mode = special->getComboMode();
  for (int index = 0; index < rowCount * colCount; ++index) {
    Candy* candy = candyAt(index);
    if (!candy || candy->getCandyType() != type) continue;
    auto star = engine::Sprite::create("ui/images/play/removeFlyStar.png");
    star->setPosition(from);
    addChild(star, 6);
    const engine::Vec2 to = convertToNodeSpace(boardNode->convertToWorldSpace(candy->getPosition()));
    star->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.2f, to),
                                 engine::CallFunc::create([this, index, mode] { addComboCandyMark(index, mode); }),
                                 engine::RemoveSelf::create()));
  }
}
