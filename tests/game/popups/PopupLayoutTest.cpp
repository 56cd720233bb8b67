// Every popup layout opens with its panel fitted to the screen, binds all
// its members without a fault, and closes through the right
// "actionFinishCallback".
#include "game/popups/PopupFixture.h"
#include "engine/io/LayoutReader.h"
#include "support/LogCapture.h"

namespace {

struct PopupCase {
  const char* file;
  const char* popupName;
  bool closesThroughOwner;  // else the popup removes itself (the result popup)
};

const PopupCase kPopups[] = {
    {"ui/PauseLayer.ccbi", "PauseLayer", true},
    {"ui/OutOfMoveLayer.ccbi", "OutOfMoveLayer", true},
    {"ui/LevelSuccessLayer.ccbi", "LevelResultLayer", false},
    {"ui/LevelFailLayer.ccbi", "LevelResultLayer", false},
    {"ui/BuyPropsLayer.ccbi", "BuyPropsLayer", true},
    {"ui/AddGemsNode.ccbi", "AddGemsNode", true},
    {"ui/PurchaseResult.ccbi", "PurchaseResult", true},
};

class PopupLayoutTest : public PopupFixture, public ::testing::WithParamInterface<PopupCase> {};

}  // namespace

TEST_P(PopupLayoutTest, OpensFittedBindsCleanlyAndClosesThroughItsFinishCallback) {
  const PopupCase& c = GetParam();
  view->setFrameSize(720, 1280);  // a narrow phone: content shrinks to 0.9
  LogCapture log;
  engine::RefPtr<engine::Node> popup = popup::read(c.file, owner.get(), popupLoaders());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(log.errors, std::vector<std::string>{});
  ASSERT_NE(dynamic_cast<PopupTag*>(popup.get()), nullptr);
  EXPECT_EQ(dynamic_cast<PopupTag*>(popup.get())->popupName(), c.popupName);
  engine::Node* panel = popup->findDescendant([](engine::Node* n) { return n->getTag() == popup::kContentPanelTag; });
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.9f);

  owner->addChild(popup);
  frames(30);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.9f) << "\"appear\" must not undo the fit";
  ASSERT_TRUE(popup::disappear(popup));
  frames(30);
  EXPECT_EQ(popup->getParent(), nullptr);
  if (c.closesThroughOwner) EXPECT_EQ(owner->finished, std::vector<engine::Node*>{popup.get()});
  else EXPECT_EQ(sceneShown(), "map");
}

INSTANTIATE_TEST_SUITE_P(AllPopups, PopupLayoutTest, ::testing::ValuesIn(kPopups),
                         [](const auto& instance) { return std::string(instance.param.popupName) + std::to_string(instance.index); });

TEST_F(PopupFixture, APopupFileThatCannotBeReadYieldsNothing) {
  LogCapture log;
  EXPECT_EQ(popup::read("ui/NoSuchPopup.ccbi", owner.get(), popupLoaders()), nullptr);
  EXPECT_FALSE(popup::scaleContentPanel(nullptr));
  EXPECT_FALSE(popup::disappear(nullptr));
}

TEST_F(PopupFixture, OnlyTheTopPopupTakesTouches) {
  data()->purchaseGems(1000);
  auto* props = open<BuyPropsLayer>("ui/BuyPropsLayer.ccbi", [](BuyPropsLayer* p) { p->initToolNode(TOOL_BOMB); });
  ASSERT_NE(props, nullptr);
  auto* shop = open<AddGemsNode>("ui/AddGemsNode.ccbi");
  ASSERT_NE(shop, nullptr);
  tap(props, "buyProps");  // under the gem shop's backdrop
  EXPECT_EQ(data()->toolCountInfo[TOOL_BOMB], 0);
  tap(shop, "closeGemsNode");
  EXPECT_EQ(owner->pressed, std::vector<std::string>{"closeGemsNode"});
}

// A layout that lost every member and timeline: the popups show less, but
// every operation still runs, and the result popup still leads away.
TEST_F(PopupFixture, PopupsWithNothingButTheirRootStillWork) {
  auto bare = [this](const std::string& customClass, const char* kind = "Layer") {
    engine::LayoutReader reader(popupLoaders());
    std::string doc = std::string(R"({"root": {"class": ")") + kind + R"(", "customClass": ")" + customClass + "\"}}";
    engine::RefPtr<engine::Node> node = reader.readNodeGraphFromString(doc, customClass, owner.get());
    owner->addChild(node);
    return node;
  };
  data()->purchaseGems(500);

  auto pause = engine::dynamicRefCast<PauseLayer>(bare("PauseLayer"));
  ASSERT_NE(pause, nullptr);
  pause->touchBgMusicBtn(nullptr);
  pause->touchSoundBtn(nullptr);
  pause->touchResumeBtn(nullptr);

  auto offer = engine::dynamicRefCast<OutOfMoveLayer>(bare("OutOfMoveLayer"));
  ASSERT_NE(offer, nullptr);
  std::map<int, GoalInfo> goals;
  goals[1].goalType = GOAL_CANDY_1;
  goals[1].goalCount = 3;
  offer->initGoalInfos(goals);

  auto props = engine::dynamicRefCast<BuyPropsLayer>(bare("BuyPropsLayer", "Node"));
  ASSERT_NE(props, nullptr);
  props->initToolNode(TOOL_HAMMER);
  props->buyProps(nullptr);
  EXPECT_EQ(data()->toolCountInfo[TOOL_HAMMER], 3);

  auto shop = engine::dynamicRefCast<AddGemsNode>(bare("AddGemsNode", "Node"));
  ASSERT_NE(shop, nullptr);
  auto notice = engine::dynamicRefCast<PurchaseResult>(bare("PurchaseResult"));
  ASSERT_NE(notice, nullptr);
  notice->initPurchase(true);
  notice->touchOKBtn(nullptr);

  auto result = engine::dynamicRefCast<LevelResultLayer>(bare("LevelResultLayer"));
  ASSERT_NE(result, nullptr);
  result->initLevelInfos(true, 2, 100, 3);
  frames(120);
  result->closeLevelResultLayer(nullptr);  // no "disappear" to wait for
  EXPECT_EQ(sceneShown(), "map");
}
