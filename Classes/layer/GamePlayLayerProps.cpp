// The prop bar and where props meet the board. A touch that lands on a
// valid target with a prop armed comes here; the prop's own action and its
// analytics report belong to the prop bar.
#include "data/DataHandle.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"

void GamePlayLayer::reportToolUseInfo(const std::string&) {}

void GamePlayLayer::playPropsAction(ToolType) {}

void GamePlayLayer::touchTool(int) {}

void GamePlayLayer::setToolShow(int tool) {
  DataHandle* data = DataHandle::getInstance();
  const ToolType type = ToolType(tool);
  if (data->isUnlockProps(type)) {
    const int count = data->toolCountInfo[type];
    if (engine::Label* label = toolNumLabels[tool].get()) label->setString(std::to_string(count));
    if (engine::Sprite* sign = addItemSigns[tool].get()) sign->setVisible(count < 1);
    return;
  }
  if (engine::MenuItem* item = propItems[tool].get()) item->setVisible(false);
  if (engine::Sprite* lock = propLocks[tool].get()) lock->setVisible(true);
}

void GamePlayLayer::initPropsItem() {
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) setToolShow(tool);
}
