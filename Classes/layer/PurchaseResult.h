#pragma once
// The notice that tells how a store purchase went. Its owner (the play
// screen or the level map) removes it at the end of "disappear".
#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"

class PurchaseResult : public PopupNode<engine::Layer> {
 public:
  static engine::RefPtr<PurchaseResult> create() { return engine::createNode<PurchaseResult>(); }
  std::string popupName() const override { return "PurchaseResult"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  void initPurchase(bool success);
  void touchOKBtn(engine::Ref* sender);

 private:
  engine::RefPtr<engine::Label> mPurchaseResultLabel;
};

using PurchaseResultLoader = engine::LayoutLoader<PurchaseResult, engine::LayerLoader>;
