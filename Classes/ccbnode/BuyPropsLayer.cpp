#include "ccbnode/BuyPropsLayer.h"

#include "app/GemShopScreen.h"
#include "app/HostBridge.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"
#include "engine/io/BindMember.h"
#include "node/ToolNames.h"

namespace {
constexpr const char* kSource = "Classes/ccbnode/BuyPropsLayer";
}  // namespace

engine::MenuCallback BuyPropsLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  if (target != this) return {};
  if (name == "buyProps") return button(&BuyPropsLayer::buyProps);
  if (name == "closePropsLayer") return button(&BuyPropsLayer::closePropsLayer);
  return {};
}

bool BuyPropsLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "t_PropsName") return engine::bindMember(node, name, t_PropsName, kSource);
  if (name == "t_PropsNum") return engine::bindMember(node, name, t_PropsNum, kSource);
  if (name == "t_Explain") return engine::bindMember(node, name, t_Explain, kSource);
  if (name == "t_GemsCost") return engine::bindMember(node, name, t_GemsCost, kSource);
  if (name == "t_PropsSprite") return engine::bindMember(node, name, t_PropsSprite, kSource);
  return false;
}

void BuyPropsLayer::initToolNode(int toolType) {
  const PropOffer* offer = findPropOffer(toolType);
  if (!offer) {
    engine::logError("BuyPropsLayer: no offer for tool %d", toolType);
    tool = TOOL_NONE;
    price = 0;
    return;
  }
  tool = offer->tool;
  price = offer->price;
  showPicture(t_PropsSprite.get(), offer->icon);
  showText(t_PropsName.get(), offer->name);
  showText(t_PropsNum.get(), "X" + std::to_string(kPropsPerPurchase));
  showText(t_Explain.get(), offer->description);
  showText(t_GemsCost.get(), std::to_string(price));
}

void BuyPropsLayer::reportToolBuyInfo(const std::string& name) {
  HostBridge::send("umengEvent", engine::ValueMap{{"eventId", "ToolBuy"}, {"data", engine::ValueMap{{"ToolType", name}}}});
}

void BuyPropsLayer::addBuyGemsNode() {
  MusicDefine::playEffect("music/btn.mp3");
  if (GemShopScreen* screen = GemShopScreen::current(GemShopScreen::Kind::PlayScreen)) screen->addBuyGemsNode();
}

void BuyPropsLayer::buyProps(engine::Ref*) {
  // Without an offer the price would be 0: nothing to sell.
  if (tool == TOOL_NONE) return;
  auto* data = DataHandle::getInstance();
  DataHandle::SaveGroup saving(*data);  // the gems and the props they buy
  if (!data->costGems(price)) {
    addBuyGemsNode();
    return;
  }
  reportToolBuyInfo(toolAnalyticsName(tool));
  MusicDefine::playEffect("music/coin.mp3");
  data->purchaseToolCount(static_cast<ToolType>(tool), kPropsPerPurchase);
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}

void BuyPropsLayer::closePropsLayer(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}
