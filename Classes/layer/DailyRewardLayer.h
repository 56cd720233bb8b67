#pragma once
// The seven-day login calendar over the level map. Reading it takes
// today's reward (the economy decides which day is due) and grants it at
// once, so closing early never loses it; then today's box celebrates and
// the popup closes itself. The level map removes it at the end of
// "disappear".
#include <map>
#include <string>

#include "app/PopupNode.h"
#include "ccbnode/DailyBoxNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"

class DailyRewardLayer : public PopupNode<engine::Layer> {
 public:
  static constexpr int kDays = 7;
  static constexpr int kZOrder = 6;

  static engine::RefPtr<DailyRewardLayer> create() { return engine::createNode<DailyRewardLayer>(); }
  // Reads "ui/DailyRewardLayer.ccbi" with `owner` (the level map) as owner
  // and adds it there; null when the file yields no popup.
  static DailyRewardLayer* show(engine::Node* owner);
  std::string popupName() const override { return "DailyRewardLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  void rewardDayCallback(engine::Node* node);
  void touchCloseBtn(engine::Ref* sender);

  // Today's day 1 - 7, or 0 when today's reward had been taken already.
  int getRewardDay() const { return rewardDay; }
  DailyBoxNode* getDayBox(int day) const;

 private:
  int rewardDay = 0;
  std::map<int, engine::RefPtr<DailyBoxNode>> dayBoxes;
};

using DailyRewardLayerLoader = engine::LayoutLoader<DailyRewardLayer, engine::LayerLoader>;
