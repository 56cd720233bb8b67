#pragma once
// The buy-a-prop popup of the play screen: three of one prop for gems.
// Short of gems, it opens the play screen's gem shop and stays open. The
// play screen removes it at the end of "disappear" and then refreshes its
// prop bar.
#include <string>

#include "app/PopupNode.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class BuyPropsLayer : public PopupNode<engine::Node> {
 public:
  static engine::RefPtr<BuyPropsLayer> create() { return engine::createNode<BuyPropsLayer>(); }
  std::string popupName() const override { return "BuyPropsLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // A tool without an offer (outside 1 - 5) shows nothing and cannot be bought.
  void initToolNode(int tool);
  // Tells the host's analytics that a prop was bought ("ChuiZi", ...).
  void reportToolBuyInfo(const std::string& name);
  void addBuyGemsNode();

  void buyProps(engine::Ref* sender);
  void closePropsLayer(engine::Ref* sender);

  int getTool() const { return tool; }
  int getPrice() const { return price; }

 private:
  int tool = 0;
  int price = 0;
  engine::RefPtr<engine::Label> t_PropsName;
  engine::RefPtr<engine::Label> t_PropsNum;
  engine::RefPtr<engine::Label> t_Explain;
  engine::RefPtr<engine::Label> t_GemsCost;
  engine::RefPtr<engine::Sprite> t_PropsSprite;
};

using BuyPropsLayerLoader = engine::LayoutLoader<BuyPropsLayer, engine::NodeLoader>;
