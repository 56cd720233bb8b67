#pragma once
// One gem pack of the gem shop ("ui/BuyGemsBox.ccbi"): its gems, price,
// bonus and picture, and the button that asks the host store to sell it.
#include <functional>
#include <string>

#include "app/LayoutBound.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class BuyGemsBox : public engine::Node, public LayoutBound {
 public:
  static constexpr int kParticleTag = 101;

  static engine::RefPtr<BuyGemsBox> create() { return engine::createNode<BuyGemsBox>(); }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  // Shows pack `id` (1 - 4); another id shows nothing and sells nothing.
  void setBuyBoxId(int id);
  void buyGems(engine::Ref* sender);

  int getBuyBoxId() const { return boxId; }
  // Told each time the box asks the store to sell its pack.
  void setOnPurchaseAsked(std::function<void()> told) { onPurchaseAsked = std::move(told); }

 private:
  int boxId = 0;
  std::function<void()> onPurchaseAsked;
  std::string gemsText, costText, offerText;
  engine::RefPtr<engine::Label> gemsNum;
  engine::RefPtr<engine::Label> costNum;
  engine::RefPtr<engine::Label> mOfferSp;
  engine::RefPtr<engine::Sprite> mGemsSp;
};

using BuyGemsBoxLoader = engine::LayoutLoader<BuyGemsBox, engine::NodeLoader>;
