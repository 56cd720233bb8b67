/*
 * Draws one calendar day and plays the celebration on today's box. initDailyBox picks the prize
 * from the day and the stored reward index, then sets titles, labels and marks from two flags.
 * rewardDay starts the timeline and adds the effects; when the timeline reports its end, the box
 * searches its ancestors for the popup and has it close.
 */
#include "ccbnode/DailyBoxNode.h"

#include "app/MemberDisplay.h"
#include "app/Popup.h"
#include "data/DailyRewardPrizes.h"
#include "data/DataHandle.h"
#include "engine/io/BindMember.h"
#include "engine/io/LayoutReader.h"
#include "layer/DailyRewardLayer.h"

namespace {

constexpr const char* kSource = "Classes/ccbnode/DailyBoxNode";
const char* const kEffects[] = {"ui/cceffect/bean.ccbi", "ui/cceffect/star.ccbi"};

}  // namespace

engine::TimelineCallback DailyBoxNode::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  if (target == this && name == "rewardFinishCallback") return [this](engine::Node* n) { rewardFinishCallback(n); };
  return {};
}

bool DailyBoxNode::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "mDayTitle1") return engine::bindMember(node, name, mDayTitle1, kSource);
  if (name == "mDayTitle2") return engine::bindMember(node, name, mDayTitle2, kSource);
  if (name == "mDayLabel1") return engine::bindMember(node, name, mDayLabel1, kSource);
  if (name == "mDayLabel2") return engine::bindMember(node, name, mDayLabel2, kSource);
  if (name == "mAwardNumLabel") return engine::bindMember(node, name, mAwardNumLabel, kSource);
  if (name == "mDayRewards") return engine::bindMember(node, name, mDayRewards, kSource);
  if (name == "mDaySelect") return engine::bindMember(node, name, mDaySelect, kSource);
  if (name == "mDayLock") return engine::bindMember(node, name, mDayLock, kSource);
  return false;
}

void DailyBoxNode::initDailyBox(int boxDay, int todayDay) {
  day = boxDay;
  prizeIndex = DataHandle::getInstance()->getRewardIndex();
  prize = dailyRewardPrize(day, prizeIndex);
  showPicture(mDayRewards.get(), prize.icon);

  const bool today = day == todayDay;
  // With today at 3, day 2 is reached and gets the select mark, day 3 is reached and shows its
  // amount, and day 5 gets the lock. With today at 0 no day is reached, so each box shows as
  // locked.
  const bool reached = todayDay > 0 && day <= todayDay;
  setShown(mDayTitle1.get(), reached);
  setShown(mDayTitle2.get(), !reached);
  setShown(mDaySelect.get(), reached && !today);
  setShown(mDayLock.get(), !reached);
  // The number goes into the label that is about to be shown; the other one is hidden just below,
  // so its text does not matter.
  engine::Label* number = reached ? mDayLabel1.get() : mDayLabel2.get();
  showText(number, std::to_string(day));
  setShown(mDayLabel1.get(), reached);
  setShown(mDayLabel2.get(), !reached);
  showText(mAwardNumLabel.get(), prize.amountText());
  setShown(mAwardNumLabel.get(), today);
}

void DailyBoxNode::rewardDay() {
  // The effects join the icon's parent at order 1, so raising the icon to 2 keeps the bursts
  // behind the prize.
  if (mDayRewards) mDayRewards->setLocalZOrder(kRewardsZOrder);
  popup::runTimeline(this, "reward");
  addParticleNode();
}

void DailyBoxNode::addParticleNode() {
  // The effects copy the icon's position, which only has meaning inside the icon's parent, so they
  // are added there. Without an icon they go on the box itself, at the position their layout gives
  // them.
  engine::Node* parent = mDayRewards && mDayRewards->getParent() ? mDayRewards->getParent() : this;
  for (const char* file : kEffects) {
    engine::LayoutReader reader;
    engine::RefPtr<engine::Node> effect = reader.readNodeGraphFromFile(file, this);
    // An effect that cannot be read is left out and the other one still plays.
    if (!effect) continue;
    if (mDayRewards) effect->setPosition(mDayRewards->getPosition());
    parent->addChild(effect, kEffectZOrder);
  }
}

// The box lives inside the popup's panel; the popup closes as its close
// button would, unless the player closed it already.
void DailyBoxNode::rewardFinishCallback(engine::Node*) {
  // The search stops at the nearest DailyRewardLayer; a box placed outside one reaches the root
  // and nothing happens.
  for (engine::Node* n = getParent(); n; n = n->getParent()) {
    if (auto* popup = dynamic_cast<DailyRewardLayer*>(n)) {
      if (!popup->isClosing()) popup->touchCloseBtn(this);
      return;
    }
  }
}
