// The prop bar: each prop's count, buy sign and lock, arming and
// disarming, and the buy popup for a prop that has run out. What an armed
// prop does to the board is in GamePlayLayerPropEffects.cpp.
#include "app/HostBridge.h"
#include "ccbnode/BuyPropsLayer.h"
#include "data/DataHandle.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"

void GamePlayLayer::setToolShow(int tool) {
  DataHandle* data = DataHandle::getInstance();
  const ToolType type = ToolType(tool);
  const bool unlocked = data->isUnlockProps(type);
  if (engine::MenuItem* item = propItems[tool].get()) item->setVisible(unlocked);
  if (engine::Sprite* lock = propLocks[tool].get()) lock->setVisible(!unlocked);
  if (!unlocked) return;
  const int count = data->toolCountInfo[type];
  if (engine::Label* label = toolNumLabels[tool].get()) label->setString(std::to_string(count));
  if (engine::Sprite* sign = addItemSigns[tool].get()) sign->setVisible(count < 1);
}

void GamePlayLayer::initPropsItem() {
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) setToolShow(tool);
}

engine::Node* GamePlayLayer::getToolBoxByType(int tool) const {
  auto it = propLocks.find(tool);
  return it == propLocks.end() ? nullptr : it->second.get();
}

void GamePlayLayer::touchTool(int tool) {
  DataHandle* data = DataHandle::getInstance();
  if (!data->isUnlockProps(ToolType(tool))) return;
  if (toolSelected_) {
    disarmTool();
    return;
  }
  if (data->toolCountInfo[ToolType(tool)] < 1) {
    openBuyPropsLayer(tool);
    return;
  }
  // One prop effect at a time: a second one would take over the first's
  // effect node and target before the first has acted.
  if (propPlaying_) return;
  toolSelected_ = true;
  selectedTool_ = ToolType(tool);
  if (borderLayer) borderLayer->showBorderEffect();
  if (toolMaskLayer) toolMaskLayer->setVisible(true);
  stopTipTimer();
}

void GamePlayLayer::disarmTool() {
  toolSelected_ = false;
  selectedTool_ = TOOL_NONE;
  if (borderLayer) borderLayer->stopBorderEffect();
  if (toolMaskLayer) toolMaskLayer->setVisible(false);
}

void GamePlayLayer::openBuyPropsLayer(int tool) {
  if (buyPropsNode) return;
  engine::LoaderRegistry loaders;
  loaders.registerLoader("BuyPropsLayer", BuyPropsLayerLoader::loader());
  engine::RefPtr<engine::Node> node = readPopup("ui/BuyPropsLayer.ccbi", loaders);
  auto* offer = dynamic_cast<BuyPropsLayer*>(node.get());
  if (!offer) return;
  offer->initToolNode(tool);
  buyPropsNode = node;
  addChild(node, kPopupZ);
}

void GamePlayLayer::reportToolUseInfo(const std::string& toolName) {
  HostBridge::send("umengEvent",
                   engine::ValueMap{{"eventId", "ToolUse"}, {"data", engine::ValueMap{{"ToolType", toolName}}}});
}
