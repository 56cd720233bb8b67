#pragma once
// One day of the daily-reward calendar: its prize, and how it stands to
// today (taken, today's, still locked). Today's box plays its "reward"
// timeline with a burst of effects; the end of that timeline closes the
// popup the box sits in.
#include <string>

#include "app/LayoutBound.h"
#include "data/Prize.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class DailyBoxNode : public engine::Node, public LayoutBound {
 public:
  static engine::RefPtr<DailyBoxNode> create() { return engine::createNode<DailyBoxNode>(); }

  static constexpr int kRewardsZOrder = 2;
  static constexpr int kEffectZOrder = 1;

  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // Shows `day` (1 - 7) as it stands when today is `rewardDay` (0: today's
  // reward was taken already, so every day shows as still to come). Only
  // shows: the popup grants the prize.
  void initDailyBox(int day, int rewardDay);
  // Today's celebration: the icon in front, the "reward" timeline, the effects.
  void rewardDay();
  void addParticleNode();
  void rewardFinishCallback(engine::Node* node);

  int getDay() const { return day; }
  int getPrizeIndex() const { return prizeIndex; }
  const Prize& getPrize() const { return prize; }

 private:
  int day = 0;
  int prizeIndex = 0;  // the reward week the prize was chosen by
  Prize prize;
  engine::RefPtr<engine::Sprite> mDayTitle1;
  engine::RefPtr<engine::Sprite> mDayTitle2;
  engine::RefPtr<engine::Label> mDayLabel1;
  engine::RefPtr<engine::Label> mDayLabel2;
  engine::RefPtr<engine::Label> mAwardNumLabel;
  engine::RefPtr<engine::Sprite> mDayRewards;
  engine::RefPtr<engine::Sprite> mDaySelect;
  engine::RefPtr<engine::Sprite> mDayLock;
};

using DailyBoxNodeLoader = engine::LayoutLoader<DailyBoxNode, engine::NodeLoader>;
