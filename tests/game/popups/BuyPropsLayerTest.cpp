/*
 * Drives the popup that sells a tool for gems. Each test opens it for a tool number, taps its
 * buttons by name and then reads the gem balance, the tool count, the messages sent to the host
 * and the sounds played. Closing takes time: a popup reaches the owner's finished list only after
 * some frames have run.
 */
#include "game/popups/PopupFixture.h"

namespace {

class BuyPropsLayerTest : public PopupFixture {
 protected:
  // Takes a plain int so that numbers without an offer can be opened too.
  BuyPropsLayer* openFor(int tool) {
    return open<BuyPropsLayer>("ui/BuyPropsLayer.ccbi", [=](BuyPropsLayer* p) { p->initToolNode(tool); });
  }
};

}  // namespace

TEST_F(BuyPropsLayerTest, ShowsTheOffer) {
  BuyPropsLayer* popup = openFor(TOOL_BOMB);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "t_PropsName"), "Bomb");
  EXPECT_EQ(text(popup, "t_PropsNum"), "X3");
  EXPECT_EQ(text(popup, "t_Explain"), "Removes 9 candy nearby");
  EXPECT_EQ(text(popup, "t_GemsCost"), "150");
  auto* icon = static_cast<engine::Sprite*>(named(popup, "t_PropsSprite"));
  // The backend knows what is on screen only once a frame has been drawn.
  frames(1);
  ASSERT_TRUE(backend.isOnScreen(icon));
  EXPECT_EQ(backend.piecesDrawnBy(icon)[0].textureKey, "ui/images/play/remove3x3.png");
}

TEST_F(BuyPropsLayerTest, ExactlyThePriceBuysThreeAndCloses) {
  // Exactly the price, so 150 - 150 leaves 0; a check that asked for more than the price would
  // refuse this purchase.
  data()->purchaseGems(150);
  BuyPropsLayer* popup = openFor(TOOL_BOMB);
  ASSERT_NE(popup, nullptr);
  tap(popup, "buyProps");
  tap(popup, "buyProps");  // the popup is closing: no second purchase
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0);
  EXPECT_EQ(data()->toolCountInfo[TOOL_BOMB], 3);
  EXPECT_EQ(
      host.sent,
      (std::vector<std::pair<std::string, engine::Value>>{
          {"umengEvent", engine::ValueMap{{"eventId", "ToolBuy"}, {"data", engine::ValueMap{{"ToolType", "Bomb"}}}}}}));
  EXPECT_EQ(effects(), (std::vector<std::string>{"music/coin.mp3", "music/btn.mp3"}));
  frames(30);
  EXPECT_EQ(owner->finished, std::vector<engine::Node*>{popup});
}

TEST_F(BuyPropsLayerTest, ShortOfGemsOpensTheGemShopAndStays) {
  // One gem short of the price.
  data()->purchaseGems(149);
  BuyPropsLayer* popup = openFor(TOOL_BOMB);
  ASSERT_NE(popup, nullptr);
  tap(popup, "buyProps");
  EXPECT_EQ(owner->gemShopsOpened, 1);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 149);
  EXPECT_EQ(data()->toolCountInfo[TOOL_BOMB], 0);
  EXPECT_EQ(effects(), std::vector<std::string>{"music/btn.mp3"});
  EXPECT_TRUE(host.sent.empty());
  // As many frames as the closing tests wait, so a parent still set afterwards means the popup
  // stayed open.
  frames(30);
  EXPECT_EQ(popup->getParent(), owner.get());
}

TEST_F(BuyPropsLayerTest, AToolWithoutAnOfferCannotBeBought) {
  // Plenty of gems, so that a refusal can't be put down to the price.
  data()->purchaseGems(1000);
  for (int tool : {0, 6, -1}) {
    BuyPropsLayer* popup = openFor(tool);
    ASSERT_NE(popup, nullptr);
    tap(popup, "buyProps");
    EXPECT_EQ(data()->storeInfo[STORE_GEMS], 1000) << tool;
    EXPECT_EQ(owner->gemShopsOpened, 0);
    popup->removeFromParent();
  }
}

TEST_F(BuyPropsLayerTest, CloseClicksAndCloses) {
  BuyPropsLayer* popup = openFor(TOOL_HAMMER);
  ASSERT_NE(popup, nullptr);
  tap(popup, "closePropsLayer");
  EXPECT_EQ(effects(), std::vector<std::string>{"music/btn.mp3"});
  frames(30);
  EXPECT_EQ(owner->finished, std::vector<engine::Node*>{popup});
}
