// The prop bar of the play screen's layout: what each prop shows, arming
// through its button, and buying one that has run out.
#include <gtest/gtest.h>

#include "PlayLayoutFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// Opens the whole play screen with its layout and presses the prop buttons where a player would,
// then compares lock, count and buy sign with the stock kept in DataHandle. Each test stocks its
// props before openPlayScreen, so the bar has to show that state from the start. tapProp arms a
// prop through its button, tapCell then spends it on the board, and countShown reads the label
// back. The bar must follow a use or a purchase without the screen being opened again.
class PropBarTest : public PlayLayoutFixture {
 protected:
  void tapProp(int tool) { tapAt(centreOf(layer->propItems.at(tool).get())); }
  std::string countShown(int tool) const { return layer->toolNumLabels.at(tool)->getString(); }
};

TEST_F(PropBarTest, ShowsCountsBuySignsAndLocks) {
  auto* data = DataHandle::getInstance();
  data->unlockProps(TOOL_HAMMER, 2);
  data->unlockProps(TOOL_BOMB, 0);
  ASSERT_TRUE(openPlayScreen(6));
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) {
    ASSERT_TRUE(layer->propItems.at(tool) && layer->toolNumLabels.at(tool) && layer->addItemSigns.at(tool) &&
                layer->propLocks.at(tool))
        << "prop " << tool << " is bound";
    const bool unlocked = tool == TOOL_HAMMER || tool == TOOL_BOMB;
    EXPECT_EQ(layer->propItems.at(tool)->isVisible(), unlocked) << tool;
    EXPECT_EQ(layer->propLocks.at(tool)->isVisible(), !unlocked) << tool;
    // The lookup returns the lock node for unlocked props too, where that node is merely hidden.
    EXPECT_EQ(layer->getToolBoxByType(tool), layer->propLocks.at(tool).get());
  }
  EXPECT_EQ(countShown(TOOL_HAMMER), "2");
  EXPECT_FALSE(layer->addItemSigns.at(TOOL_HAMMER)->isVisible());
  EXPECT_EQ(countShown(TOOL_BOMB), "0");
  EXPECT_TRUE(layer->addItemSigns.at(TOOL_BOMB)->isVisible());

  tapProp(TOOL_HAMMER);
  EXPECT_EQ(layer->selectedTool(), TOOL_HAMMER);
  EXPECT_EQ(effectCount("music/btn.mp3"), 1);
  tapCell(4, 4);
  frames(30);
  EXPECT_EQ(countShown(TOOL_HAMMER), "1") << "spent and shown at once";
}

TEST_F(PropBarTest, ARunOutPropOpensTheBuyPopupAndShowsWhatWasBought) {
  auto* data = DataHandle::getInstance();
  data->unlockProps(TOOL_COLOR, 0);
  data->purchaseGems(200);
  ASSERT_TRUE(openPlayScreen(6));
  tapProp(TOOL_COLOR);
  ASSERT_NE(layer->buyPropsNode, nullptr);
  frames(30);  // "appear"
  engine::Node* buy = layer->buyPropsNode->findDescendant([](engine::Node* n) { return n->getName() == "buyProps"; });
  ASSERT_NE(buy, nullptr);
  tapAt(centreOf(buy));
  // From a balance of 200 gems, 40 remain: three props cost 160, paid at the tap, while the label
  // changes once the popup has gone.
  EXPECT_EQ(data->storeInfo[STORE_GEMS], 40);
  EXPECT_EQ(countShown(TOOL_COLOR), "0") << "the popup is still closing";
  frames(60);
  EXPECT_EQ(layer->buyPropsNode, nullptr);
  EXPECT_EQ(countShown(TOOL_COLOR), "3");
  EXPECT_FALSE(layer->addItemSigns.at(TOOL_COLOR)->isVisible());
}

TEST_F(PropBarTest, DuringTheBonusPhaseTheButtonsOnlyClick) {
  DataHandle::getInstance()->unlockProps(TOOL_ROW, 3);
  ASSERT_TRUE(openPlayScreen(6));
  // The banner, then the phase its end starts.
  layer->addSuperStarTimeHint();
  for (int stage = 0; stage < 2; ++stage) {
    SCOPED_TRACE(stage == 0 ? "bonus banner" : "bonus phase");
    if (stage == 1) layer->addSuperStarTimeHintCallback(nullptr);
    // Clearing the recorded sounds lets each stage expect exactly one click of its own.
    engine::AudioEngine::getInstance()->clearRequests();
    tapProp(TOOL_ROW);
    EXPECT_EQ(effectCount("music/btn.mp3"), 1);
    EXPECT_FALSE(layer->toolSelected());
  }
}

}  // namespace
