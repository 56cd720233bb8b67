/*
 * Fills the life shop's labels once its layout has loaded: the lives and the countdown come from
 * DataHandle, the two prices from the class constants. The show methods write one label each and
 * keep nothing, so they can be called again whenever the numbers change.
 */
#include "ccbnode/AddLifeNode.h"

#include "app/MemberDisplay.h"
#include "ccbnode/TimeText.h"
#include "data/DataHandle.h"
#include "engine/io/BindMember.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/ccbnode/AddLifeNode";
}

bool AddLifeNode::assignMember(Ref* target, const std::string& name, Node* node) {
  if (target != this) return false;
  if (name == "LifeRedCount") return bindMember(node, name, LifeRedCount, kSource);
  if (name == "LifeLeftTime") return bindMember(node, name, LifeLeftTime, kSource);
  if (name == "mOneCostGems") return bindMember(node, name, mOneCostGems, kSource);
  if (name == "mFullCostGems") return bindMember(node, name, mFullCostGems, kSource);
  if (name == "mHeatParticle") return bindMember(node, name, mHeatParticle, kSource);
  return false;
}

void AddLifeNode::onNodeLoaded(Node*, LayoutReader*) {
  showLifeRedCount();
  int minutes = 0, seconds = 0;
  DataHandle::getInstance()->getLifeCountDownTime(minutes, seconds);
  showlifeLeftTime(minutes, seconds);
  showText(mOneCostGems, std::to_string(kOneLifeGems));
  showText(mFullCostGems, std::to_string(kFullLivesGems));
  if (mHeatParticle) mHeatParticle->setBlendAdditive(false);
}

void AddLifeNode::showLifeRedCount() {
  showText(LifeRedCount, std::to_string(DataHandle::getInstance()->storeInfo[STORE_LIFE]));
}

// Unlike the life count, the time is not read here. The caller passes it, so a refresh needs a new
// getLifeCountDownTime call first.
void AddLifeNode::showlifeLeftTime(int minutes, int seconds) { showText(LifeLeftTime, timeText(minutes, seconds)); }
