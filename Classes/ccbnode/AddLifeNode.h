#pragma once
// The life shop: how many lives there are, when the next one comes, and the
// prices of one life and of a full set. Its buttons belong to the screen
// that opens it, which also refreshes the count and the timer.
#include "app/PopupNode.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"

class AddLifeNode : public PopupNode<engine::Node> {
 public:
  static engine::RefPtr<AddLifeNode> create() { return engine::createNode<AddLifeNode>(); }

  static constexpr int kOneLifeGems = 30;
  static constexpr int kFullLivesGems = 100;

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;
  std::string popupName() const override { return "AddLifeNode"; }

  void showLifeRedCount();
  void showlifeLeftTime(int minutes, int seconds);

 private:
  engine::RefPtr<engine::Label> LifeRedCount;
  engine::RefPtr<engine::Label> LifeLeftTime;
  engine::RefPtr<engine::Label> mOneCostGems;
  engine::RefPtr<engine::Label> mFullCostGems;
  engine::RefPtr<engine::ParticleSystem> mHeatParticle;
};

using AddLifeNodeLoader = engine::LayoutLoader<AddLifeNode, engine::NodeLoader>;
