// Candies that leave the board are recycled by the refill: a recycled candy
// must look and behave as a fresh one, whatever it carried when it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <typeinfo>

#include "BoardFixture.h"
#include "automation/PlayStateJson.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"

namespace {

// Every visible property of the tree, children in drawing order.
void describeTree(const engine::Node* node, int depth, std::ostringstream& out) {
  const engine::Vec2 p = node->getPosition(), a = node->getAnchorPoint();
  const engine::Color3B c = node->getColor();
  out << std::string(size_t(depth) * 2, ' ') << typeid(*node).name() << " '" << node->getName() << "' at " << p.x << ","
      << p.y << " anchor " << a.x << "," << a.y << " size " << node->getContentSize().width << "x"
      << node->getContentSize().height << " scale " << node->getScaleX() << "," << node->getScaleY() << " turn "
      << node->getRotation() << (node->isVisible() ? " shown" : " hidden") << " colour " << int(c.r) << "," << int(c.g)
      << "," << int(c.b) << " opacity " << int(node->getOpacity()) << " z " << node->getLocalZOrder() << " tag "
      << node->getTag() << " user " << (node->getUserObject() != nullptr) << " actions "
      << node->getNumberOfRunningActions() << (node->isRunning() ? " running" : "");
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
    const engine::Rect r = sprite->getTextureRect();
    out << " picture " << (sprite->getTexture() ? sprite->getTexture()->getKey() : "none") << " rect " << r.origin.x
        << "," << r.origin.y << "," << r.size.width << "," << r.size.height << " flips " << sprite->isFlippedX()
        << sprite->isFlippedY();
  }
  out << "\n";
  std::vector<const engine::Node*> children;
  for (const auto& child : node->getChildren()) children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(), [](const engine::Node* x, const engine::Node* y) {
    return x->getLocalZOrder() < y->getLocalZOrder();
  });
  for (const engine::Node* child : children) describeTree(child, depth + 1, out);
}

std::string describe(Candy* c) {
  std::ostringstream out;
  out << "cell " << c->getRow() << "," << c->getCol() << " type " << c->getCandyType() << " colour "
      << c->getColorType() << " centre " << c->getCandyPosition().x << "," << c->getCandyPosition().y << " flags "
      << c->getIsRemoveItem() << c->getIsNeedHeti() << c->getIsHetiItem() << c->getIsNeedRemove()
      << c->getIsRemoveAction() << c->getIgnoreCombo() << c->getComboPlaying() << c->getIgnoreComboAction()
      << c->getIgnoreCheck() << c->getIsNewAddDrop() << c->getIsBrickHold() << c->getIsBrickUnlockAction()
      << c->getIsIceLocked() << c->getIsIceUnlockAction() << c->getIsDessertUnlockAction() << c->getIsBubbleCandy()
      << " remove " << c->getRemoveMode() << " combo " << c->getComboMode() << " action " << c->getComboAction()
      << " counts " << c->getBrickUnlockCount() << c->getIceUnlockCount() << c->getDessertUnlockCount() << " layers "
      << c->brickLayerCount << c->iceLayerCount << c->dessertLayerCount << " heti " << c->getHetiPoints().first << ","
      << c->getHetiPoints().second << " path";
  for (auto [row, col] : c->getDropPoints()) out << " " << row << "," << col;
  out << " timeline '" << c->getAnimationManager()->getRunningSequenceName() << "'\n";
  describeTree(c, 0, out);
  return out.str();
}

class CandyRecycleTest : public BoardFixture {
 protected:
  // Leaves `c` in one of the states a piece can leave the board in.
  void dress(Candy* c, int kind) {
    switch (kind % 9) {
      case 0:  // a bomb about to go: its fuse, its blink and the special's pulse
        c->setComboMode(COMBO_BOMB);
        c->playBombBlink();
        break;
      case 1:  // a line special marked by a match
        c->setComboMode(COMBO_LIGHTNING_H);
        c->markNeedRemove(REMOVE_DIRECT);
        c->setComboAction(COMBO_BOMB);
        break;
      case 2:  // a bubble, with a colour to take
        c->setIsBubbleCandy(true);
        c->setColorType(CANDY_3);
        break;
      case 3:  // the hint's wobble over iced, bricked layers on their way to a merge
        c->doTipAction();
        c->setIsIceLocked(true);
        c->iceLayerCount = 2;
        c->brickLayerCount = 1;
        c->dessertLayerCount = 3;
        c->setIceUnlockCount(1);
        c->setHetiPoints({3, 3});
        c->addDropPoint({1, 1});
        break;
      case 4:  // taken off by a collect flight; tinted and turned for good measure
        c->setLocalZOrder(7);
        c->setVisible(false);
        c->setIsRemoveAction(true);
        c->setOpacity(90);
        c->setColor(engine::Color3B(10, 20, 30));
        c->setRotation(33);
        c->getCandySprite()->setFlippedX(true);
        break;
      case 5:  // the landing squash
        c->playFallMove();
        c->setIgnoreCombo(true);
        break;
      case 6:  // half way through a swap that goes back
        c->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, c->getPosition() + engine::Vec2(80, 0)),
                                              engine::MoveTo::create(0.2f, c->getPosition())));
        break;
      case 7:  // falling into its cell from above the board
        c->setPosition(c->getPosition() + engine::Vec2(0, 300));
        c->addDropPoint({c->getRow(), c->getCol()});
        c->drop();
        break;
      default:  // an ordinary clear: its leave shrinks it and frees the cell at the end
        layer->explodeCandy(c);
        break;
    }
  }
};

TEST_F(CandyRecycleTest, ARecycledCandyLooksAndFallsAsAFreshOne) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  std::set<Candy*> everParked;
  int recycled = 0, made = 0;
  for (int round = 0; round < 6; ++round) {
    std::vector<BoardPos> cells;
    for (int k = 0; k < 14; ++k) cells.push_back({(k + round) % 9, (k * 2 + round) % 9});
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::vector<Candy*> leaving;
    for (size_t k = 0; k < cells.size(); ++k) {
      leaving.push_back(at(cells[k].first, cells[k].second));
      dress(leaving.back(), int(k) + round);
    }
    frames(7);  // timelines and leaves half way
    for (Candy* c : leaving)
      if (!c->getIsRemoveAction() || !c->isVisible()) layer->actionEndCallback(c);
    frames(20);  // the shrinking ones free their cells themselves
    for (Candy* c : leaving) {
      ASSERT_TRUE(c->isParked());
      EXPECT_FALSE(c->isVisible()) << "parked candies wait hidden";
      EXPECT_EQ(std::count(layer->candyGrid.begin(), layer->candyGrid.end(), c), 0);
      everParked.insert(c);
    }

    const std::set<Candy*> stayed(layer->candyGrid.begin(), layer->candyGrid.end());
    layer->fillVacancies();
    std::vector<std::pair<Candy*, engine::RefPtr<Candy>>> pairs;
    for (Candy* reused : layer->candyGrid) {
      if (stayed.count(reused)) continue;
      recycled += everParked.count(reused) > 0;
      ++made;
      engine::RefPtr<Candy> fresh = Candy::createCandy(reused->getRow(), reused->getCol(), reused->getCandyType());
      fresh->setPosition(reused->getPosition());
      fresh->setDropPoints(reused->getDropPoints());
      layer->boardNode->addChild(fresh, 4);
      fresh->drop();
      pairs.emplace_back(reused, fresh);
    }
    ASSERT_EQ(pairs.size(), cells.size());
    for (int frame = 0; frame < 50; ++frame) {
      for (auto& [reused, fresh] : pairs)
        ASSERT_EQ(describe(reused), describe(fresh.get())) << "round " << round << ", frame " << frame;
      frames(1);
    }
    for (auto& pair : pairs) pair.second->removeFromParent();
  }
  EXPECT_EQ(recycled, made) << "the refill reuses what left";
}

// A parked candy waits hidden on the board until the refill: nothing that
// reads the board (the state's grid, a touch, the drawing that taps pick
// from, a second end of its leave) may take it for a piece.
TEST_F(CandyRecycleTest, AParkedCandyIsNobodysPieceUntilTheRefillShowsIt) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  layer->unscheduleUpdate();  // the turn loop would refill at once
  std::vector<Candy*> parked;
  for (int col = 0; col < 3; ++col) parked.push_back(at(4, col));
  for (Candy* c : parked) layer->explodeCandy(c);
  frames(30);  // the leaves end and free their cells
  for (Candy* c : parked) {
    ASSERT_TRUE(c->isParked());
    EXPECT_EQ(c->getParent(), layer->boardNode.get()) << "never off the board";
    EXPECT_EQ(c->getDrawOrder(), 0u) << "not drawn, so no tap finds it";
    layer->actionEndCallback(c);  // a late second end parks nothing twice
  }
  const auto grid = playStateJson(*layer)["grid"];
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(at(4, col), nullptr);
    EXPECT_TRUE(grid[4][col].is_null()) << col;
  }
  layer->openToTouches();
  engine::Touch touch;
  touch.begin(layer->getMapBoxPosByRowCol(4, 1));
  layer->onTouchBegan(&touch, nullptr);
  touch.moveTo(layer->getMapBoxPosByRowCol(5, 1));
  layer->onTouchMoved(&touch, nullptr);
  layer->onTouchEnded(&touch, nullptr);
  EXPECT_FALSE(layer->hasSwapped()) << "a drag from a freed cell moves nothing";

  const size_t children = layer->boardNode->getChildrenCount();
  layer->fillVacancies();
  EXPECT_EQ(layer->boardNode->getChildrenCount(), children) << "the refill adds nothing";
  frames(1);
  for (Candy* c : parked) {
    EXPECT_EQ(std::count(layer->candyGrid.begin(), layer->candyGrid.end(), c), 1) << "one cell each";
    EXPECT_FALSE(c->isParked());
    EXPECT_TRUE(c->isVisible());
    EXPECT_GT(c->getDrawOrder(), 0u);
  }
}

// A swapped candy stays told apart from the new ones as long as the move lasts.
TEST_F(CandyRecycleTest, TheSwappedPairIsNeverRecycled) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  Candy* swapped = at(0, 0);
  layer->swapCandyA = swapped;
  layer->actionEndCallback(swapped);
  layer->fillVacancies();
  for (Candy* c : layer->candyGrid) EXPECT_NE(c, swapped);
  EXPECT_EQ(swapped->getParent(), nullptr);
}

}  // namespace
