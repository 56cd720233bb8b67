// Every popup opens with its panel fitted to the screen, binds all its
// members without a fault, and closes through the right
// "actionFinishCallback": the play screen's popups, read over a stand-in
// play screen, and the level map's, shown by their openers over a
// stand-in map.
#include "engine/io/LayoutReader.h"
#include "game/meta/MetaPopupFixture.h"
#include "layer/DailyRewardLayer.h"
#include "layer/LuckSpinLayer.h"
#include "layer/UnlockProps.h"
#include "social/FacebookLayer.h"
#include "support/LogCapture.h"
#include "support/ParamName.h"

namespace {

// One popup and the way to open it. Exactly one of file and show is set in each row, and that
// choice also decides which screen must receive the popup and its finish callback.
struct PopupCase {
  const char* name;
  const char* popupName;                     // as automation lists it
  const char* file;                          // read over the play screen; null: opened by `show`
  engine::Node* (*show)(engine::Node* map);  // adds it to the map at `zOrder`
  int zOrder;                                // where it sits on its screen
  bool leadsToMap;                           // the result popup removes itself and leaves for the map
};

// The first column names the test, the second is what the popup calls itself. They differ where
// one class serves two layouts or openers: both result files report LevelResultLayer, and login
// and logout both report FacebookLayer.
const PopupCase kPopups[] = {
    {"PauseLayer", "PauseLayer", "ui/PauseLayer.ccbi", nullptr, 0, false},
    {"OutOfMoveLayer", "OutOfMoveLayer", "ui/OutOfMoveLayer.ccbi", nullptr, 0, false},
    {"LevelSuccessLayer", "LevelResultLayer", "ui/LevelSuccessLayer.ccbi", nullptr, 0, true},
    {"LevelFailLayer", "LevelResultLayer", "ui/LevelFailLayer.ccbi", nullptr, 0, true},
    {"BuyPropsLayer", "BuyPropsLayer", "ui/BuyPropsLayer.ccbi", nullptr, 0, false},
    {"AddGemsNode", "AddGemsNode", "ui/AddGemsNode.ccbi", nullptr, 0, false},
    {"PurchaseResult", "PurchaseResult", "ui/PurchaseResult.ccbi", nullptr, 0, false},
    {"DailyRewardLayer", "DailyRewardLayer", nullptr,
     [](engine::Node* map) -> engine::Node* { return DailyRewardLayer::show(map); }, 6, false},
    {"LuckSpinLayer", "LuckSpinLayer", nullptr,
     [](engine::Node* map) -> engine::Node* { return LuckSpinLayer::show(map); }, 6, false},
    {"UnlockProps", "UnlockProps", nullptr,
     [](engine::Node* map) -> engine::Node* { return UnlockProps::show(map, TOOL_COLOR, 1); }, 6, false},
    {"FacebookLogin", "FacebookLayer", nullptr,
     [](engine::Node* map) -> engine::Node* { return FacebookLayer::showLogin(map); }, 3, false},
    {"FacebookLogout", "FacebookLayer", nullptr,
     [](engine::Node* map) -> engine::Node* { return FacebookLayer::showLogout(map); }, 3, false},
};

class PopupLayoutTest : public MetaPopupFixture, public ::testing::WithParamInterface<PopupCase> {};

}  // namespace

TEST_P(PopupLayoutTest, OpensFittedBindsCleanlyAndClosesThroughItsFinishCallback) {
  const PopupCase& c = GetParam();
  // The scene is 800 wide, so 720 / 800 gives 0.9, while the height of 1280 still fits in full.
  // The size is set before the popup is made because the panel's scale is checked before any frame
  // has run.
  view->setFrameSize(720, 1280);  // a narrow phone: content shrinks to 0.9
  // Starts capturing before the popup is read, so errors logged while its members are bound are
  // caught.
  LogCapture log;
  // The screen that should become the popup's parent and see it finish: the play screen for a
  // file, the map for an opener.
  PopupOwner* screen = c.file ? static_cast<PopupOwner*>(owner.get()) : map.get();
  // Holding a reference keeps the popup alive after its screen removes it, so its parent can still
  // be asked for at the end.
  engine::RefPtr<engine::Node> popup =
      c.file ? popup::read(c.file, owner.get(), popupLoaders()) : engine::RefPtr<engine::Node>(c.show(map.get()));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(log.errors, std::vector<std::string>{});
  ASSERT_NE(dynamic_cast<PopupTag*>(popup.get()), nullptr);
  EXPECT_EQ(dynamic_cast<PopupTag*>(popup.get())->popupName(), c.popupName);
  engine::Node* panel = popup->findDescendant([](engine::Node* n) { return n->getTag() == popup::kContentPanelTag; });
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.9f);

  // An opener has already added its popup to the map; one read from a file is added here, as its
  // opener would do.
  if (c.file) owner->addChild(popup);
  EXPECT_EQ(popup->getParent(), screen);
  EXPECT_EQ(popup->getLocalZOrder(), c.zOrder);
  frames(30);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.9f) << "\"appear\" must not undo the fit";
  // Closing is only started here. The popup must still pass through its timeline in the frames
  // that follow before it loses its parent.
  ASSERT_TRUE(popup::disappear(popup));
  frames(30);
  EXPECT_EQ(popup->getParent(), nullptr);
  // A result popup is judged by the scene it leaves for. The others must appear exactly once in
  // the finished list of their own screen, which proves that the callback went to the right owner.
  if (c.leadsToMap)
    EXPECT_EQ(sceneShown(), "map");
  else
    EXPECT_EQ(screen->finished, std::vector<engine::Node*>{popup.get()});
}

INSTANTIATE_TEST_SUITE_P(AllPopups, PopupLayoutTest, ::testing::ValuesIn(kPopups), ParamName());

TEST_F(MetaPopupFixture, WithoutAnOwnerNothingOpens) {
  EXPECT_EQ(DailyRewardLayer::show(nullptr), nullptr);
  EXPECT_EQ(LuckSpinLayer::show(nullptr), nullptr);
  EXPECT_EQ(UnlockProps::show(nullptr, TOOL_BOMB, 1), nullptr);
  EXPECT_EQ(FacebookLayer::showLogin(nullptr), nullptr);
  // Opening the daily reward popup may pay out gems, so the balance shows that a refused opening
  // stops before that point.
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0) << "no daily reward is taken without its popup";
}

TEST_F(PopupFixture, APopupFileThatCannotBeReadYieldsNothing) {
  LogCapture log;
  EXPECT_EQ(popup::read("ui/NoSuchPopup.ccbi", owner.get(), popupLoaders()), nullptr);
  // Both helpers accept null and answer false, so the result of a failed read can be passed
  // straight on to them.
  EXPECT_FALSE(popup::scaleContentPanel(nullptr));
  EXPECT_FALSE(popup::disappear(nullptr));
}

TEST_F(PopupFixture, OnlyTheTopPopupTakesTouches) {
  // Gives the player gems first, so that an empty purse cannot be the reason why no bomb is bought
  // below.
  data()->purchaseGems(1000);
  auto* props = open<BuyPropsLayer>("ui/BuyPropsLayer.ccbi", [](BuyPropsLayer* p) { p->initToolNode(TOOL_BOMB); });
  ASSERT_NE(props, nullptr);
  auto* shop = open<AddGemsNode>("ui/AddGemsNode.ccbi");
  ASSERT_NE(shop, nullptr);
  // tap only uses the button to find a point on the screen and then sends the touch through the
  // dispatcher. The shop was added later and lies on top, so it must swallow the touch before it
  // reaches the button.
  tap(props, "buyProps");  // under the gem shop's backdrop
  EXPECT_EQ(data()->toolCountInfo[TOOL_BOMB], 0);
  tap(shop, "closeGemsNode");
  // The same kind of touch does work on the top popup, so the missing purchase above is not a
  // fault of tapping itself.
  EXPECT_EQ(owner->pressed, std::vector<std::string>{"closeGemsNode"});
}

// A layout that lost every member and timeline: the popups show less, but
// every operation still runs, and the result popup still leads away.
TEST_F(PopupFixture, PopupsWithNothingButTheirRootStillWork) {
  // Builds a layout holding nothing but a root, such as {"root": {"class": "Layer", "customClass":
  // "PauseLayer"}}, and adds the result to the owner. With no children in it, each member the
  // popup would bind stays unbound. The base class is passed as "Node" for the two popups that are
  // not layers.
  auto bare = [this](const std::string& customClass, const char* kind = "Layer") {
    engine::LayoutReader reader(popupLoaders());
    std::string doc = std::string(R"({"root": {"class": ")") + kind + R"(", "customClass": ")" + customClass + "\"}}";
    engine::RefPtr<engine::Node> node = reader.readNodeGraphFromString(doc, customClass, owner.get());
    owner->addChild(node);
    return node;
  };
  // Pays for the hammers bought further down.
  data()->purchaseGems(500);

  auto pause = engine::dynamicRefCast<PauseLayer>(bare("PauseLayer"));
  ASSERT_NE(pause, nullptr);
  // With no buttons to tap, the handlers are called directly, and with a null sender.
  pause->touchBgMusicBtn(nullptr);
  pause->touchSoundBtn(nullptr);
  pause->touchResumeBtn(nullptr);

  auto offer = engine::dynamicRefCast<OutOfMoveLayer>(bare("OutOfMoveLayer"));
  ASSERT_NE(offer, nullptr);
  // Only slot 1 is present, so initGoalInfos must also cope with a table that lacks the other
  // slots.
  std::map<int, GoalInfo> goals;
  goals[1].goalType = GOAL_CANDY_1;
  goals[1].goalCount = 3;
  offer->initGoalInfos(goals);

  auto props = engine::dynamicRefCast<BuyPropsLayer>(bare("BuyPropsLayer", "Node"));
  ASSERT_NE(props, nullptr);
  props->initToolNode(TOOL_HAMMER);
  props->buyProps(nullptr);
  // One purchase adds three hammers, and it must go through even with no labels or pictures to
  // update.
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
  // Lets whatever initLevelInfos has started run against the missing nodes before the popup is
  // closed.
  frames(120);
  result->closeLevelResultLayer(nullptr);  // no "disappear" to wait for
  EXPECT_EQ(sceneShown(), "map");
}
