#pragma once
// The play screen as the game builds it, from "ui/GamePlayScene.ccbi", on
// one of the game's own levels, with a finger through the touch dispatch.
#include "PlayScreenFixture.h"
#include "app/GameScenes.h"

class PlayLayoutFixture : public PlayScreenFixture {
 protected:
  // Opens `level` of the game's catalogue; false when the screen did not come up.
  bool openPlayScreen(int level) {
    if (layer) layer->removeFromParent();
    layer = nullptr;
    DataHandle::getInstance()->setLevelInd(level);
    GamePlayScene::runWithLayer(scene.get());
    layer = GamePlayLayer::getInstance();
    if (!layer) return false;
    frames(40);  // the layout's "appear": the tutorial comes at its start, the bars slide in
    return settle();
  }

  static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

  void tapAt(const engine::Vec2& world) {
    dispatcher()->dispatchTouchBegan(world);
    dispatcher()->dispatchTouchEnded(world);
    frames(1);
  }

  void tapCell(int row, int col) { tapAt(layer->getMapBoxPosByRowCol(row, col)); }

  static engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

  // A finger dragged from one cell's centre to a neighbour's.
  void dragCell(int row, int col, int toRow, int toCol) {
    const engine::Vec2 from = layer->getMapBoxPosByRowCol(row, col);
    const engine::Vec2 to = layer->getMapBoxPosByRowCol(toRow, toCol);
    dispatcher()->dispatchTouchBegan(from);
    for (int step = 1; step <= 4; ++step) dispatcher()->dispatchTouchMoved(from + (to - from) * (float(step) / 4));
    dispatcher()->dispatchTouchEnded(to);
  }
};
