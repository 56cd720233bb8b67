#pragma once
// The popup that ends a level, read from "ui/LevelSuccessLayer.ccbi" after
// a win or "ui/LevelFailLayer.ccbi" after a loss (the fail layout has only
// the level label). A win records the stars, tells the host, may ask for a
// rating, and stages the stars and the fireworks. All three buttons lead
// back to the level map.
#include <map>

#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ParticleSystem.h"

class LevelResultLayer : public PopupNode<engine::Layer> {
 public:
  static constexpr int kRateRewardGems = 60;

  static engine::RefPtr<LevelResultLayer> create() { return engine::createNode<LevelResultLayer>(); }
  LevelResultLayer();
  ~LevelResultLayer() override;
  std::string popupName() const override { return "LevelResultLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // Called once, after the popup is read and before it is added.
  void initLevelInfos(bool won, int levelId, int score, int starCount);

  void touchNextBtn(engine::Ref* sender);
  void touchRetryBtn(engine::Ref* sender);
  void closeLevelResultLayer(engine::Ref* sender);

  // The host's answer to "showRateDialog".
  void rateCallback(const engine::Value& value);

  int getLevelId() const { return levelId; }
  int getStarCount() const { return starCount; }

 private:
  // Timeline callbacks.
  void actionFinishCallback(engine::Node* node);
  void awardFinishCallback(engine::Node* node);
  void onStar();
  void effectFinished(int star);
  void onFire(int fire);

  void showStar(int star);
  void showFire();
  void leaveForLevelMap();
  // Reads one of the staging files with this popup as owner.
  engine::RefPtr<engine::Node> readStaging(const std::string& file);

  int levelId = 0;
  int starCount = 0;
  bool rateAsked = false;  // a "showRateDialog" waits for its one answer
  engine::RefPtr<engine::Label> mScoreLabel;
  engine::RefPtr<engine::Label> mLevelLabel;
  engine::RefPtr<engine::MenuItem> pNextBtn;
  std::map<int, engine::RefPtr<engine::Node>> starHolders;            // "m_pStar1" - "m_pStar3"
  std::map<int, engine::RefPtr<engine::ParticleSystem>> starEffects;  // "mEffect1" - "mEffect3"
  std::map<int, engine::RefPtr<engine::ParticleSystem>> fireEffects;  // "mFire1" - "mFire4"
};

using LevelResultLayerLoader = engine::LayoutLoader<LevelResultLayer, engine::LayerLoader>;
