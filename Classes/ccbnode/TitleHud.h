#pragma once
// The map's top bar: lives with the refill timer, and gems, each with a buy
// button. With no life left the heart turns black and a ring sweeps back
// over it as the next life comes.
#include "app/LayoutBound.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

class TitleHud : public engine::Sprite, public LayoutBound {
 public:
  static engine::RefPtr<TitleHud> create() { return engine::createNode<TitleHud>(); }

  // 1 while the level map is the screen: the buy buttons act only then.
  static int refType;

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  void showlifeLeftTime(int minutes, int seconds);
  void showLifeRedCount();
  void showGemsCount();

  void buyLife(engine::Ref* sender);
  void buyGems(engine::Ref* sender);

  engine::ProgressTimer* getLifeRing() const { return lifeRing.get(); }

 private:
  engine::RefPtr<engine::Sprite> redHeart;
  engine::RefPtr<engine::Sprite> blackHeart;
  engine::RefPtr<engine::Label> lifeNum;
  engine::RefPtr<engine::Label> leftTime;
  engine::RefPtr<engine::Label> gemsNum;
  float gemsNumScale = 1;  // as the layout draws it
  engine::RefPtr<engine::ProgressTimer> lifeRing;
};

using TitleHudLoader = engine::LayoutLoader<TitleHud, engine::SpriteLoader>;
