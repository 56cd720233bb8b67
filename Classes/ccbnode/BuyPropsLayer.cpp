/*
 * Sells a fixed number of one prop for gems. initToolNode looks up the offer and keeps its tool
 * and price; buyProps then spends that price, adds the props and closes the popup. If the price
 * cannot be paid, the gem shop is asked for instead and the popup stays. TOOL_NONE marks a popup
 * without an offer, so initToolNode must have found one before buyProps does anything.
 */
#include "ccbnode/BuyPropsLayer.h"

#include "app/BindingTables.h"
#include "app/GemShopScreen.h"
#include "app/HostBridge.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"
#include "node/ToolNames.h"

namespace {
constexpr const char* kSource = "Classes/ccbnode/BuyPropsLayer";
}  // namespace

engine::MenuCallback BuyPropsLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<BuyPropsLayer> buttons = {
      {"buyProps", &BuyPropsLayer::buyProps},
      {"closePropsLayer", &BuyPropsLayer::closePropsLayer},
  };
  return button(buttons, target, name);
}

bool BuyPropsLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<BuyPropsLayer> members(kSource, {
                                                               member("t_PropsName", &BuyPropsLayer::t_PropsName),
                                                               member("t_PropsNum", &BuyPropsLayer::t_PropsNum),
                                                               member("t_Explain", &BuyPropsLayer::t_Explain),
                                                               member("t_GemsCost", &BuyPropsLayer::t_GemsCost),
                                                               member("t_PropsSprite", &BuyPropsLayer::t_PropsSprite),
                                                           });
  return members.assign(this, target, name, node);
}

void BuyPropsLayer::initToolNode(int toolType) {
  const PropOffer* offer = findPropOffer(toolType);
  if (!offer) {
    engine::logError("BuyPropsLayer: no offer for tool %d", toolType);
    // Resetting both fields drops the offer of an earlier call, so buyProps returns at once
    // instead of selling the previous prop.
    tool = TOOL_NONE;
    price = 0;
    return;
  }
  tool = offer->tool;
  // The label below and the charge in buyProps both read this field, so the price shown is the
  // price asked.
  price = offer->price;
  showPicture(t_PropsSprite.get(), offer->icon);
  showText(t_PropsName.get(), offer->name);
  showText(t_PropsNum.get(), "X" + std::to_string(kPropsPerPurchase));
  showText(t_Explain.get(), offer->description);
  showText(t_GemsCost.get(), std::to_string(price));
}

void BuyPropsLayer::reportToolBuyInfo(const std::string& name) {
  HostBridge::send("umengEvent",
                   engine::ValueMap{{"eventId", "ToolBuy"}, {"data", engine::ValueMap{{"ToolType", name}}}});
}

void BuyPropsLayer::addBuyGemsNode() {
  MusicDefine::playEffect("music/btn.mp3");
  // Without a current play screen the call ends after the sound.
  if (GemShopScreen* screen = GemShopScreen::current(GemShopScreen::Kind::PlayScreen)) screen->addBuyGemsNode();
}

void BuyPropsLayer::buyProps(engine::Ref*) {
  // Without an offer the price would be 0: nothing to sell.
  if (tool == TOOL_NONE) return;
  auto* data = DataHandle::getInstance();
  // The group is declared before costGems and lasts until the function returns, so the payment and
  // the added props both fall inside it.
  DataHandle::SaveGroup saving(*data);  // the gems and the props they buy
  // False means the price was not paid, so the report, the props and the closing are all skipped.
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
