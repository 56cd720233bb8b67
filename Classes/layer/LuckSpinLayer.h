#pragma once
// The prize wheel over the level map: one free spin a calendar day, then
// spins for gems. The sector is drawn when the spin starts, from the
// candidates that the count of earlier spins allows, and the prize is
// granted at that moment together with the payment and the count, so that
// closing the popup (or leaving the map) while the wheel turns never loses
// what was paid for. The wheel then turns four times and lands on it, and
// the award animation shows the prize. The level map removes the popup at
// the end of "disappear".
#include <map>
#include <string>
#include <vector>

#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"

class LuckSpinLayer : public PopupNode<engine::Layer> {
 public:
  static constexpr int kLights = 16;
  static constexpr int kZOrder = 6;
  static constexpr float kFullTurns = 1440;
  static constexpr float kTurnSeconds = 6;
  static constexpr float kEaseRate = 4;

  static engine::RefPtr<LuckSpinLayer> create() { return engine::createNode<LuckSpinLayer>(); }
  // What the map's spin icon does: the spin music instead of the map's,
  // then "ui/LuckSpinLayer.ccbi" read with `owner` (the level map) as owner,
  // set up and added there; null when the file yields no popup.
  static LuckSpinLayer* show(engine::Node* owner);
  std::string popupName() const override { return "LuckSpinLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  void initLuckSpin();
  void updateLuckSpinStatus();
  void switchSpin(bool isFree);
  int randomPropsIndex(const std::vector<int>& candidates);
  void spinFinishCallback();
  void awardFinishCallback(engine::Node* node);

  void touchFreeSpinBtn(engine::Ref* sender);
  void touchPaidSpinBtn(engine::Ref* sender);
  void touchCloseBtn(engine::Ref* sender);

  int getSpinCost() const { return spinCost; }
  bool isSpinning() const { return landingSector >= 0; }
  engine::Sprite* getWheel() const { return mSpinSprite.get(); }

 private:
  void setSpinMenusEnabled(bool enabled);
  void playCat(const std::string& movement);

  int spinCost = 0;
  int landingSector = -1;  // the sector the turning wheel will stop on; -1 while it stands
  engine::RefPtr<engine::Sprite> mSpinSprite;
  std::map<int, engine::RefPtr<engine::Node>> mFlicker;
  engine::RefPtr<engine::Menu> mFreeSpinMenu;
  engine::RefPtr<engine::Menu> mPaidSpinMenu;
  engine::RefPtr<engine::Sprite> mAwardProps;
  engine::RefPtr<engine::Label> mAwardPropsNum;
  // The cat beside the wheel, optional: it spins along and cheers the prize.
  engine::RefPtr<engine::Armature> mSpinCat;
};

using LuckSpinLayerLoader = engine::LayoutLoader<LuckSpinLayer, engine::LayerLoader>;
