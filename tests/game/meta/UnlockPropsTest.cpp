// The unlocked-prop popup: it shows the prop, unlocks it once with its
// first few, and both its buttons close it.
#include "layer/UnlockProps.h"

#include "game/meta/MetaPopupFixture.h"
#include "support/LogCapture.h"

namespace {

// Opens the popup for different tools and amounts, then compares the unlock flag and the tool
// count in the shared data store with what the popup displays. The grant is part of show, so the
// checks on the data need no frames to pass; only the closing test lets time run.
class UnlockPropsTest : public MetaPopupFixture {};

}  // namespace

TEST_F(UnlockPropsTest, ShowsThePropAndUnlocksItWithItsFirstFew) {
  UnlockProps* popup = UnlockProps::show(map.get(), TOOL_BOMB, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "mPropsName"), "Bomb");
  EXPECT_EQ(text(popup, "mPropsDesc"), "Removes 9 candy nearby");
  EXPECT_TRUE(data()->isUnlockProps(TOOL_BOMB));
  EXPECT_EQ(tools(TOOL_BOMB), 2);
  EXPECT_EQ(popup->getLocalZOrder(), UnlockProps::kZOrder);
}

TEST_F(UnlockPropsTest, AnUnlockGivesItsPropsOnceAndNeverTakesAny) {
  struct Case {
    int amount;
    bool unlockedBefore;
    int countAfter;
  };
  // The count starts at 1 in each pass and has to stay there: 0 adds nothing, 3 is ignored because
  // the prop was already unlocked, and -2 must not bring the count down to -1.
  for (const Case& c : {Case{0, false, 1}, Case{3, true, 1}, Case{-2, false, 1}}) {
    SCOPED_TRACE(c.amount);
    data()->toolUnlockInfo[TOOL_ROW] = c.unlockedBefore;
    data()->toolCountInfo[TOOL_ROW] = 1;
    UnlockProps* popup = UnlockProps::show(map.get(), TOOL_ROW, c.amount);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(data()->isUnlockProps(TOOL_ROW));
    EXPECT_EQ(tools(TOOL_ROW), c.countAfter);
    popup->removeFromParent();
  }
}

TEST_F(UnlockPropsTest, AToolTheShopDoesNotKnowUnlocksNothing) {
  LogCapture log;
  UnlockProps* popup = UnlockProps::show(map.get(), 9, 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(log.count("no prop 9"), 1);
  // Asks count first, because operator[] on a missing key would itself add the entry.
  EXPECT_TRUE(data()->toolUnlockInfo.count(ToolType(9)) == 0 || !data()->toolUnlockInfo[ToolType(9)]);
  EXPECT_EQ(text(popup, "mPropsName"), "Bomb") << "the layout's own text stays";
}

TEST_F(UnlockPropsTest, BothButtonsCloseItThroughTheMap) {
  for (const char* button : {"touchCloseBtn", "touchContinueBtn"}) {
    SCOPED_TRACE(button);
    map->finished.clear();
    UnlockProps* popup = UnlockProps::show(map.get(), TOOL_HAMMER, 1);
    ASSERT_NE(popup, nullptr);
    wait(0.5f);
    // The click count keeps growing over both passes, so each pass measures from its own start.
    const int clicks = effectCount("music/btn.mp3");
    tap(popup, button);
    tap(popup, button);  // a second tap while it closes does nothing
    wait(0.5f);
    EXPECT_EQ(effectCount("music/btn.mp3"), clicks + 1);
    EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
  }
}
