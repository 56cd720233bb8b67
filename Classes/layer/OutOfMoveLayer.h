#pragma once
// The offer shown when the moves run out before the goals are met: how far
// each goal got, and five more moves for 30 gems. Both buttons
// ("touchBuyMoveBtn", "closeBuyMoveLayer") and the removal at the end of
// "disappear" belong to the play screen, the owner of the layout.
#include <map>

#include "app/PopupNode.h"
#include "data/GoalInfo.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class OutOfMoveLayer : public PopupNode<engine::Layer> {
 public:
  static constexpr int kMoveOfferGems = 30;

  static engine::RefPtr<OutOfMoveLayer> create() { return engine::createNode<OutOfMoveLayer>(); }
  OutOfMoveLayer();
  std::string popupName() const override { return "OutOfMoveLayer"; }

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  // The goal slots take the nodes the layout bound.
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  // `goalTable`: the play screen's goal slots 1 - 4; their kinds and counts
  // are shown on the popup's own slot nodes.
  void initGoalInfos(const std::map<int, GoalInfo>& goalTable);

  const std::map<int, GoalInfo>& getGoalInfos() const { return goals; }

 private:
  // How far each goal got, done or not; empty slots hide. Answers how many
  // goals there are.
  int setGoalResultInfo();

  engine::RefPtr<engine::Label> mCostGemsLabel;
  std::map<int, engine::RefPtr<engine::Sprite>> goalSprites;  // "goal1" - "goal4"
  std::map<int, engine::RefPtr<engine::Label>> goalLabels;    // "goalNum1" - "goalNum4"
  std::map<int, engine::RefPtr<engine::Sprite>> doneMarks;    // "goalGou1" - "goalGou4"
  std::map<int, GoalInfo> goals;                              // the node pointers refer to the three tables above
};

using OutOfMoveLayerLoader = engine::LayoutLoader<OutOfMoveLayer, engine::LayerLoader>;
