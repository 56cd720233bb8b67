#pragma once
// One level's button on the map: its number, the stars of its last win and,
// for the highlighted level, a halo. Buttons of locked levels are hidden and
// ignore touches. A press is a touch that began on the button picture and
// neither jumped (one step over 10 points) nor dragged the map.
#include <map>

#include "app/LayoutBound.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/EventDispatcher.h"

class LevelHitNode : public engine::Node, public LayoutBound {
 public:
  static engine::RefPtr<LevelHitNode> create() { return engine::createNode<LevelHitNode>(); }
  ~LevelHitNode() override;

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  // Shows the level's number and stars; hides the button while it is locked.
  void setLevelId(int level);
  int getLevelId() const { return levelId; }
  void showLightQuan();
  void hideLightQuan();
  bool hasLightQuan() const { return halo != nullptr; }
  // The end of a press: opens the level's start panel.
  void touchLevelBtn();

  bool isUnlocked() const;
  bool isArmed() const { return armed; }

 private:
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded();

  int levelId = 0;
  engine::RefPtr<engine::Label> LevelId;
  engine::RefPtr<engine::Sprite> mLevelBtn;
  engine::RefPtr<engine::Node> mLightParent;
  std::map<int, engine::RefPtr<engine::Sprite>> stars;
  engine::RefPtr<engine::Node> halo;
  bool armed = false;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};

using LevelHitNodeLoader = engine::LayoutLoader<LevelHitNode, engine::NodeLoader>;
