#pragma once
// A board (BoardFixture) seen as the play screen: the host messages it
// sends, the popups it has open, its buttons and the back key.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "app/PopupTag.h"
#include "engine/scene/EventDispatcher.h"
#include "game/app/RecordingHost.h"

class PlayScreenFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
  }
  void TearDown() override {
    BoardFixture::TearDown();
    HostBridge::resetForTests();
  }

  // Starts the level with its turn loop running, as the play screen does.
  GamePlayLayer* play(const LevelSpec& spec) {
    start(spec);
    layer->scheduleUpdate();
    return layer.get();
  }

  // The class (or layout) names of the popups on the screen, in drawing order.
  std::vector<std::string> popups() const {
    std::vector<std::string> names;
    for (const auto& child : layer->getChildren())
      if (auto* tag = dynamic_cast<PopupTag*>(child.get())) names.push_back(tag->popupName());
    return names;
  }
  bool isOpen(const std::string& name) const {
    for (const std::string& open : popups())
      if (open == name) return true;
    return false;
  }

  // A finger on the centre of the front-most node named `name`.
  void tap(const std::string& name) {
    engine::Node* node = nullptr;
    for (const auto& child : layer->getChildren()) {
      engine::Node* found = child->findDescendant([&](engine::Node* n) { return n->getName() == name; });
      if (found && found->isVisibleInTree()) node = found;
    }
    ASSERT_NE(node, nullptr) << name;
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(centre);
    dispatcher->dispatchTouchEnded(centre);
  }

  static void backKey() { engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(6); }

  int sentCount(const std::string& message) const { return int(host.named(message).size()); }

  RecordingHost host;
};
