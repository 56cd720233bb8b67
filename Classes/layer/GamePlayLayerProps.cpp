// Where the props meet the board. A touch that lands on a valid target
// with a prop armed comes here; the prop's own action and its analytics
// report belong to the prop bar.
#include "layer/GamePlayLayer.h"

void GamePlayLayer::reportToolUseInfo(const std::string&) {}

void GamePlayLayer::playPropsAction(ToolType) {}
