#include "ccbnode/AddGemsNode.h"

#include "app/GemShopScreen.h"
#include "app/HostBridge.h"
#include "ccbnode/BuyGemsBox.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kCallbackGroup = "PurchaseCallbackSelector";

}  // namespace

AddGemsNode::AddGemsNode() {
  HostBridge::addCallback(kCallbackGroup, "purchaseCallback", [this](const engine::Value& v) { purchaseCallback(v); });
}

AddGemsNode::~AddGemsNode() { HostBridge::removeGroup(kCallbackGroup); }

void AddGemsNode::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  for (int id = 1; id <= kBoxCount; ++id) {
    const int tag = kFirstBoxTag + id - 1;
    auto* box = dynamic_cast<BuyGemsBox*>(findDescendant([tag](engine::Node* n) { return n->getTag() == tag; }));
    if (box) box->setBuyBoxId(id);
    else engine::logError("AddGemsNode: no gem box tagged %d", tag);
  }
}

void AddGemsNode::purchaseCallback(const engine::Value& value) {
  if (!value.isDict()) return;
  const GemPack* pack = findGemPack(value["productId"].asInt());
  // A pack the shop does not sell credits nothing, so it is not reported as bought.
  const bool success = value["result"].asInt() == 1 && pack;
  if (success) DataHandle::getInstance()->purchaseGems(pack->gemsCredited);
  if (GemShopScreen* map = GemShopScreen::current(GemShopScreen::Kind::LevelMap)) map->purchaseGemsCallbck(success);
  if (GemShopScreen* play = GemShopScreen::current(GemShopScreen::Kind::PlayScreen)) play->purchaseGemsCallbck(success);
}
