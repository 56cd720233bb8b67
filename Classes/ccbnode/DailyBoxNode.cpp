/*
 * Shows one day of the reward calendar and plays its celebration. initDailyBox picks the prize
 * from the day and the saved reward index, then decides which of the paired pictures and labels
 * are visible. rewardDay starts the "reward" timeline and adds the effects; rewardFinishCallback,
 * which timelines reach by name, climbs to the enclosing popup and closes it.
 */
#include "ccbnode/DailyBoxNode.h"

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"
#include "app/Popup.h"
#include "data/DailyRewardPrizes.h"
#include "data/DataHandle.h"
#include "engine/io/LayoutReader.h"
#include "layer/DailyRewardLayer.h"

namespace {

constexpr const char* kSource = "Classes/ccbnode/DailyBoxNode";
const char* const kEffects[] = {"ui/cceffect/bean.ccbi", "ui/cceffect/star.ccbi"};

}  // namespace

engine::TimelineCallback DailyBoxNode::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  static const CallbackTable<DailyBoxNode> callbacks = {{"rewardFinishCallback", &DailyBoxNode::rewardFinishCallback}};
  return callbacks.resolve(this, target, name);
}

bool DailyBoxNode::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<DailyBoxNode> members(kSource, {
                                                              member("mDayTitle1", &DailyBoxNode::mDayTitle1),
                                                              member("mDayTitle2", &DailyBoxNode::mDayTitle2),
                                                              member("mDayLabel1", &DailyBoxNode::mDayLabel1),
                                                              member("mDayLabel2", &DailyBoxNode::mDayLabel2),
                                                              member("mAwardNumLabel", &DailyBoxNode::mAwardNumLabel),
                                                              member("mDayRewards", &DailyBoxNode::mDayRewards),
                                                              member("mDaySelect", &DailyBoxNode::mDaySelect),
                                                              member("mDayLock", &DailyBoxNode::mDayLock),
                                                          });
  return members.assign(this, target, name, node);
}

void DailyBoxNode::initDailyBox(int boxDay, int todayDay) {
  day = boxDay;
  // The index is kept with the prize it chose, so getPrizeIndex still matches getPrize if the
  // saved index moves on later.
  prizeIndex = DataHandle::getInstance()->getRewardIndex();
  prize = dailyRewardPrize(day, prizeIndex);
  showPicture(mDayRewards.get(), prize.icon);

  const bool today = day == todayDay;
  // With today 3, days 1 and 2 are reached and show mDaySelect, day 3 is reached and shows its
  // amount instead, and days 4 to 7 show the lock. With 0 no day is reached, so all seven show the
  // lock.
  const bool reached = todayDay > 0 && day <= todayDay;
  setShown(mDayTitle1.get(), reached);
  setShown(mDayTitle2.get(), !reached);
  setShown(mDaySelect.get(), reached && !today);
  setShown(mDayLock.get(), !reached);
  // Only the label that is about to be shown gets the number; the other is hidden just below.
  engine::Label* number = reached ? mDayLabel1.get() : mDayLabel2.get();
  showText(number, std::to_string(day));
  setShown(mDayLabel1.get(), reached);
  setShown(mDayLabel2.get(), !reached);
  showText(mAwardNumLabel.get(), prize.amountText());
  setShown(mAwardNumLabel.get(), today);
}

void DailyBoxNode::rewardDay() {
  // The icon goes to order 2 and the effects are added at 1, so under their common parent the
  // effects are drawn behind it.
  if (mDayRewards) mDayRewards->setLocalZOrder(kRewardsZOrder);
  popup::runTimeline(this, "reward");
  addParticleNode();
}

void DailyBoxNode::addParticleNode() {
  // The effects become siblings of the icon because its position is in its parent's coordinates
  // and z orders compare only among siblings. Without a placed icon they hang on the box itself.
  engine::Node* parent = mDayRewards && mDayRewards->getParent() ? mDayRewards->getParent() : this;
  for (const char* file : kEffects) {
    engine::LayoutReader reader;
    engine::RefPtr<engine::Node> effect = reader.readNodeGraphFromFile(file, this);
    // A file that gives no node is skipped, so the other effect can still appear.
    if (!effect) continue;
    if (mDayRewards) effect->setPosition(mDayRewards->getPosition());
    parent->addChild(effect, kEffectZOrder);
  }
}

// The box lives inside the popup's panel; the popup closes as its close
// button would, unless the player closed it already.
void DailyBoxNode::rewardFinishCallback(engine::Node*) {
  // Climbing the parents works however deep the box sits in the panel. The nearest
  // DailyRewardLayer ends the search, and a box outside one does nothing.
  for (engine::Node* n = getParent(); n; n = n->getParent()) {
    if (auto* popup = dynamic_cast<DailyRewardLayer*>(n)) {
      if (!popup->isClosing()) popup->touchCloseBtn(this);
      return;
    }
  }
}
