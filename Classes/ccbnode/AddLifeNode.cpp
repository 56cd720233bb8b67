/*
 * Fills the life shop's labels and keeps two of them open to later updates. Nodes from the layout
 * are bound to members by name through assignMember, and onNodeLoaded then writes the life count,
 * the countdown and the two prices into them.
 */
#include "ccbnode/AddLifeNode.h"

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"
#include "ccbnode/TimeText.h"
#include "data/DataHandle.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/ccbnode/AddLifeNode";
}

bool AddLifeNode::assignMember(Ref* target, const std::string& name, Node* node) {
  // The table is built once and serves every instance; each string has to match the name given in
  // the layout.
  static const MemberTable<AddLifeNode> members(kSource, {
                                                             member("LifeRedCount", &AddLifeNode::LifeRedCount),
                                                             member("LifeLeftTime", &AddLifeNode::LifeLeftTime),
                                                             member("mOneCostGems", &AddLifeNode::mOneCostGems),
                                                             member("mFullCostGems", &AddLifeNode::mFullCostGems),
                                                             member("mHeatParticle", &AddLifeNode::mHeatParticle),
                                                         });
  return members.assign(this, target, name, node);
}

void AddLifeNode::onNodeLoaded(Node*, LayoutReader*) {
  showLifeRedCount();
  int minutes = 0, seconds = 0;
  // The call fills both numbers, which start at zero.
  DataHandle::getInstance()->getLifeCountDownTime(minutes, seconds);
  showlifeLeftTime(minutes, seconds);
  showText(mOneCostGems, std::to_string(kOneLifeGems));
  showText(mFullCostGems, std::to_string(kFullLivesGems));
  if (mHeatParticle) mHeatParticle->setBlendAdditive(false);
}

// Reads the stored count anew on each call, so it can be called again after the count changes.
void AddLifeNode::showLifeRedCount() {
  showText(LifeRedCount, std::to_string(DataHandle::getInstance()->storeInfo[STORE_LIFE]));
}

void AddLifeNode::showlifeLeftTime(int minutes, int seconds) { showText(LifeLeftTime, timeText(minutes, seconds)); }
