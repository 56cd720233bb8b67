/*
 * Opens the daily reward popup from its layout and connects the layout's names to this class. Once
 * the layout is read, onNodeLoaded() pays the day's prize and sets up each box it finds; later the
 * timeline calls rewardDayCallback(), which hands over to the box of that day. rewardDay carries
 * the day from the first step to the second.
 */
#include "layer/DailyRewardLayer.h"

#include "app/BindingTables.h"
#include "app/LevelMapScreen.h"
#include "app/MusicDefine.h"
#include "data/DailyRewardPrizes.h"
#include "data/DataHandle.h"

namespace {

constexpr const char* kSource = "Classes/layer/DailyRewardLayer";

}  // namespace

DailyRewardLayer* DailyRewardLayer::show(engine::Node* owner) {
  engine::LoaderRegistry loaders;
  // Both loaders must be registered before the file is read, so that its custom nodes become these
  // classes.
  loaders.registerLoader("DailyRewardLayer", DailyRewardLayerLoader::loader());
  loaders.registerLoader("DailyBoxNode", DailyBoxNodeLoader::loader());
  return popup::open<DailyRewardLayer>("ui/DailyRewardLayer.ccbi", owner, std::move(loaders), kZOrder);
}

engine::MenuCallback DailyRewardLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<DailyRewardLayer> buttons = {{"touchCloseBtn", &DailyRewardLayer::touchCloseBtn}};
  return button(buttons, target, name);
}

engine::TimelineCallback DailyRewardLayer::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  static const CallbackTable<DailyRewardLayer> callbacks = {
      {"rewardDayCallback", &DailyRewardLayer::rewardDayCallback}};
  return callbacks.resolve(this, target, name);
}

bool DailyRewardLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<DailyRewardLayer> members(kSource,
                                                     {numberedMembers("mDayBox", kDays, &DailyRewardLayer::dayBoxes)});
  return members.assign(this, target, name, node);
}

// The reward is granted here and not by today's box, so that a layout
// that lacks the box still pays what the economy has marked as taken.
void DailyRewardLayer::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  DataHandle* data = DataHandle::getInstance();
  DataHandle::SaveGroup saving(*data);  // the day marked taken and its prize
  rewardDay = data->getRewardDay();
  if (rewardDay > 0) {
    const Prize prize = dailyRewardPrize(rewardDay, data->getRewardIndex());
    grantPrize(prize);
    if (LevelMapScreen* map = LevelMapScreen::current(); map && prize.isGems()) map->updateTitleHud();
  }
  // Every box found is set up, even when rewardDay is 0. On day 3, boxes 1 to 7 each get their own
  // number and the 3, and box 3 is the one rewardDayCallback() picks later.
  for (int day = 1; day <= kDays; ++day)
    if (DailyBoxNode* box = getDayBox(day)) box->initDailyBox(day, rewardDay);
}

void DailyRewardLayer::rewardDayCallback(engine::Node*) {
  // A day whose box the layout lacks is passed over; its prize was paid in onNodeLoaded().
  if (DailyBoxNode* box = getDayBox(rewardDay)) box->rewardDay();
}

void DailyRewardLayer::touchCloseBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}

DailyBoxNode* DailyRewardLayer::getDayBox(int day) const {
  auto it = dayBoxes.find(day);
  return it == dayBoxes.end() ? nullptr : it->second.get();
}
