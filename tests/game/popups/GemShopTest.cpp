/*
 * Follows a gem purchase from the shop's boxes to the player's balance. Tapping a box sends the
 * host a "purchase" message that names the callback and group for the answer; the tests then play
 * the store by calling HostBridge::deliver. An answer credits the pack and is reported to the
 * screens that are up. The result of deliver tells whether anybody was still listening.
 */
#include "game/popups/PopupFixture.h"

namespace {

class GemShopTest : public PopupFixture {
 protected:
  AddGemsNode* openShop() { return open<AddGemsNode>("ui/AddGemsNode.ccbi"); }
  static BuyGemsBox* box(engine::Node* shop, int id) {
    // Box tags are consecutive and ids start at 1, so box 1 has kFirstBoxTag itself and box 4 has
    // that plus 3.
    const int tag = AddGemsNode::kFirstBoxTag + id - 1;
    return dynamic_cast<BuyGemsBox*>(shop->findDescendant([tag](engine::Node* n) { return n->getTag() == tag; }));
  }
  static engine::Value answer(int productId, int result) {
    return engine::ValueMap{{"productId", productId}, {"result", result}};
  }
};

}  // namespace

TEST_F(GemShopTest, EachBoxShowsItsPack) {
  AddGemsNode* shop = openShop();
  ASSERT_NE(shop, nullptr);
  // Gems, price and bonus of each pack. The bonus is credited on top: pack 2 is worth 300 + 60.
  const char* expected[][3] = {
      {"100", "0.99", "+10"}, {"300", "2.99", "+60"}, {"500", "4.99", "+150"}, {"1500", "14.99", "+750"}};
  frames(1);
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    BuyGemsBox* b = box(shop, id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBuyBoxId(), id);
    EXPECT_EQ(text(b, "gemsNum"), expected[id - 1][0]);
    EXPECT_EQ(text(b, "costNum"), expected[id - 1][1]);
    EXPECT_EQ(text(b, "mOfferSp"), expected[id - 1][2]);
    auto* icon = named(b, "mGemsSp");
    ASSERT_TRUE(backend.isOnScreen(icon));
    EXPECT_EQ(backend.piecesDrawnBy(icon)[0].textureKey, "ui/images/buyJewel/gems" + std::to_string(id) + ".png");
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(b->getChildByTag(BuyGemsBox::kParticleTag));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPositionType(), engine::ParticlePositionType::Relative);
  }
}

TEST_F(GemShopTest, ABoxAsksTheStoreForItsPack) {
  AddGemsNode* shop = openShop();
  ASSERT_NE(shop, nullptr);
  tap(box(shop, 4), "buyGems");
  // The product id goes out as text, while answers may bring it back as a number or as text.
  EXPECT_EQ(
      host.sent,
      (std::vector<std::pair<std::string, engine::Value>>{
          {"purchase",
           engine::ValueMap{{"productId", "4"}, {"to_be_called", "purchaseCallback"}, {"to_group", "BuyGemsBox"}}}}));
  EXPECT_EQ(effects(), std::vector<std::string>{"music/btn.mp3"});
}

TEST_F(GemShopTest, TheStoresAnswerCreditsThePackAndReachesTheScreensThatAreUp) {
  struct Case {
    const char* what;
    engine::Value answer;
    int gems;
    std::vector<bool> reported;
  };
  // Pack 4 credits 1500 + 750 = 2250 and pack 1 credits 100 + 10 = 110. An unknown product is
  // reported as a failure even with result 1, and an answer that is not a map is reported to
  // nobody.
  const Case cases[] = {
      {"pack 4 bought", answer(4, 1), 2250, {true}},
      {"pack 1 bought, product as text", engine::ValueMap{{"productId", "1"}, {"result", "1"}}, 110, {true}},
      {"pack 4 refused", answer(4, 0), 0, {false}},
      {"a product the shop does not sell", answer(5, 1), 0, {false}},
      {"not a map", engine::Value("1"), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data()->storeInfo[STORE_GEMS] = 0;
    // A second screen besides the owner, kept alive by this variable for one case; both must hear
    // of the outcome.
    auto map = OwnerScreen::create(GemShopScreen::Kind::LevelMap);
    // The owner outlives the cases, so its earlier results have to go; the map screen is new each
    // time.
    owner->purchaseResults.clear();
    AddGemsNode* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // True even for an answer that can't be used: it only says that the open shop received it.
    EXPECT_TRUE(HostBridge::deliver("purchaseCallback", c.answer));
    EXPECT_EQ(data()->storeInfo[STORE_GEMS], c.gems);
    EXPECT_EQ(owner->purchaseResults, c.reported);
    EXPECT_EQ(map->purchaseResults, c.reported);
    shop->removeFromParent();
  }
  EXPECT_FALSE(HostBridge::deliver("purchaseCallback", answer(1, 1)));  // the shop is gone
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0);
}

TEST_F(GemShopTest, ThePurchaseNoticeTellsTheOutcomeAndClosesSilently) {
  for (bool success : {true, false}) {
    auto* notice = open<PurchaseResult>("ui/PurchaseResult.ccbi", [=](PurchaseResult* p) { p->initPurchase(success); });
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text(notice, "mPurchaseResultLabel"), success ? "Purchase Successful!" : "Purchase Failed!");
    tap(notice, "touchOKBtn");
    frames(30);
    // Finished popups add up over the two passes, so the latest is the last entry.
    EXPECT_EQ(owner->finished.back(), notice);
  }
  EXPECT_TRUE(effects().empty());
}

TEST_F(GemShopTest, AShopClosedBeforeTheStoreAnsweredStillCreditsThatPurchase) {
  AddGemsNode* shop = openShop();
  ASSERT_NE(shop, nullptr);
  // This pending purchase keeps a listener after the shop has gone; a shop closed without one
  // leaves nobody to answer.
  tap(box(shop, 2), "buyGems");
  shop->removeFromParent();
  frames(1);
  data()->storeInfo[STORE_GEMS] = 0;
  EXPECT_TRUE(HostBridge::deliver("purchaseCallback", answer(2, 1)));
  // Pack 2 with its bonus: 300 + 60. The repeated answer below must not add it again.
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 360);
  EXPECT_FALSE(HostBridge::deliver("purchaseCallback", answer(2, 1)));  // one purchase, one answer
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 360);
}
