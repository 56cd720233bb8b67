#include "ccbnode/AddGemsNode.h"

#include <memory>
#include <string>

#include "app/GemShopScreen.h"
#include "app/HostBridge.h"
#include "ccbnode/BuyGemsBox.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kCallbackGroup = "PurchaseCallbackSelector";

// The store's answer: {"productId": n, "result": 1 on success}.
void creditStoreAnswer(const engine::Value& value) {
  if (!value.isDict()) return;
  const GemPack* pack = findGemPack(value["productId"].asInt());
  // A pack the shop does not sell credits nothing, so it is not reported as bought.
  const bool success = value["result"].asInt() == 1 && pack;
  if (success) DataHandle::getInstance()->purchaseGems(pack->gemsCredited);
  if (GemShopScreen* map = GemShopScreen::current(GemShopScreen::Kind::LevelMap)) map->purchaseGemsCallbck(success);
  if (GemShopScreen* play = GemShopScreen::current(GemShopScreen::Kind::PlayScreen)) play->purchaseGemsCallbck(success);
}

// Answers to purchases asked in a shop that has closed since; each closed
// shop has its own group, gone once its answers are in.
void hearLateAnswers(int awaited) {
  static int closedShops = 0;
  const std::string group = std::string(kCallbackGroup) + ".closed" + std::to_string(++closedShops);
  auto left = std::make_shared<int>(awaited);
  HostBridge::addCallback(group, "purchaseCallback", [left, group](const engine::Value& value) {
    creditStoreAnswer(value);
    if (--*left == 0) HostBridge::removeGroup(group);
  });
}

}  // namespace

AddGemsNode::AddGemsNode() {
  HostBridge::addCallback(kCallbackGroup, "purchaseCallback", [this](const engine::Value& v) { purchaseCallback(v); });
}

AddGemsNode::~AddGemsNode() {
  HostBridge::removeGroup(kCallbackGroup);
  if (answersAwaited > 0) hearLateAnswers(answersAwaited);
}

void AddGemsNode::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  for (int id = 1; id <= kBoxCount; ++id) {
    const int tag = kFirstBoxTag + id - 1;
    auto* box = dynamic_cast<BuyGemsBox*>(findDescendant([tag](engine::Node* n) { return n->getTag() == tag; }));
    if (box) {
      box->setBuyBoxId(id);
      box->setOnPurchaseAsked([this] { ++answersAwaited; });
    } else
      engine::logError("AddGemsNode: no gem box tagged %d", tag);
  }
}

void AddGemsNode::purchaseCallback(const engine::Value& value) {
  if (answersAwaited > 0) --answersAwaited;
  creditStoreAnswer(value);
}
