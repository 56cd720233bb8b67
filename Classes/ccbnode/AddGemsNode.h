#pragma once
// The gem shop: four gem packs (BuyGemsBox nodes tagged 201 - 204) sold
// through the host store. For as long as it exists it hears the store's
// answers, credits the gems and lets the screen that is up show the
// result. Its close button ("closeGemsNode") and its removal belong to the
// screen that opened it. A shop closed before the store answered a
// purchase leaves a listener behind that still credits that answer: the
// player may have paid.
#include "app/PopupNode.h"
#include "engine/io/LayoutLoader.h"

class AddGemsNode : public PopupNode<engine::Node> {
 public:
  static constexpr int kFirstBoxTag = 201;
  static constexpr int kBoxCount = 4;

  static engine::RefPtr<AddGemsNode> create() { return engine::createNode<AddGemsNode>(); }
  AddGemsNode();
  ~AddGemsNode() override;
  std::string popupName() const override { return "AddGemsNode"; }

  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  // The store's answer: {"productId": n, "result": 1 on success}.
  void purchaseCallback(const engine::Value& value);

 private:
  int answersAwaited = 0;
};

using AddGemsNodeLoader = engine::LayoutLoader<AddGemsNode, engine::NodeLoader>;
