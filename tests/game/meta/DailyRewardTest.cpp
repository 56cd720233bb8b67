// The daily reward: what each day gives, how the seven boxes show the week,
// that the reward is granted once and at once, and that the popup closes
// itself after today's box has celebrated.
#include "data/DailyRewardPrizes.h"
#include "game/meta/MetaPopupFixture.h"
#include "layer/DailyRewardLayer.h"
#include "support/LogCapture.h"

namespace {

// Checks the prize table on its own, then the popup that pays from it, in simulated time. A popup
// test usually writes when the earlier days were taken, then opens the popup, which works out
// today's day from those times and pays into the shared data store. The results are read from the
// stored gems and tools, from the gem counts the map was told to show, and from the members
// visible in each day box. The history must be in place before the popup opens, because the grant
// happens while it loads.
constexpr int64_t kDay = 24 * 3600;

class DailyRewardTest : public MetaPopupFixture {
 protected:
  // Days 1 .. lastDay were taken on the days before today, the last one yesterday.
  void takenUntil(int lastDay, int rewardWeek = 1) {
    // Old entries go first; otherwise the day that an earlier popup marked as taken would survive
    // into the next pass of a loop.
    data()->dailyRewardInfo.clear();
    // With lastDay 3, day 3 gets now minus one day and day 1 gets now minus three, so the days
    // follow each other without a gap.
    for (int day = 1; day <= lastDay; ++day) data()->dailyRewardInfo[day] = clock->now() - (lastDay - day + 1) * kDay;
    data()->storeInfo[STORE_REWARD_INDEX] = rewardWeek;
  }

  DailyRewardLayer* openPopup() {
    DailyRewardLayer* popup = DailyRewardLayer::show(map.get());
    frames(1);
    return popup;
  }

  static std::string boxState(DailyBoxNode* box) {
    if (!box) return "<none>";
    std::string state;
    for (const char* member :
         {"mDayTitle1", "mDayTitle2", "mDaySelect", "mDayLock", "mDayLabel1", "mDayLabel2", "mAwardNumLabel"})
      if (isShown(named(box, member))) state += std::string(state.empty() ? "" : " ") + member;
    return state;
  }

  static bool celebrates(DailyBoxNode* box) { return runningTimeline(box) == "reward"; }
};

}  // namespace

TEST(DailyRewardPrizes, GemsThroughTheWeekAndOnDaySevenAPrizeByTheWeek) {
  struct Case {
    int day, week;
    ToolType tool;
    int amount;
  };
  // Weeks 7 to 12 give six different prizes on day 7. Week -5 lies twelve weeks, two rounds of
  // six, below week 7 and expects the same 50 gems. Days 0 and 8 fall outside the week and give an
  // amount of 0.
  const Case cases[] = {
      {1, 1, TOOL_NONE, 5},   {2, 1, TOOL_NONE, 6},   {3, 1, TOOL_NONE, 7},  {4, 1, TOOL_NONE, 10},
      {5, 1, TOOL_NONE, 15},  {6, 1, TOOL_NONE, 30},  {7, 7, TOOL_NONE, 50}, {7, 12, TOOL_COLOR, 3},
      {7, 8, TOOL_HAMMER, 3}, {7, 9, TOOL_COLUMN, 3}, {7, 10, TOOL_ROW, 3},  {7, 11, TOOL_BOMB, 3},
      {7, -5, TOOL_NONE, 50},  // a broken week counter still picks a prize of the table
      {0, 1, TOOL_NONE, 0},   {8, 1, TOOL_NONE, 0},
  };
  for (const Case& c : cases) {
    const Prize prize = dailyRewardPrize(c.day, c.week);
    EXPECT_EQ(prize.tool, c.tool) << "day " << c.day << " week " << c.week;
    EXPECT_EQ(prize.amount, c.amount) << "day " << c.day << " week " << c.week;
  }
  EXPECT_STREQ(dailyRewardPrize(7, 12).icon, "ui/images/play/remove_same_color.png");
  EXPECT_STREQ(dailyRewardPrize(3, 1).icon, "ui/images/dailyreward/moregems2.png");
}

TEST_F(DailyRewardTest, OnDayFourTheWeekShowsAndTenGemsArriveBeforeAnyAnimation) {
  takenUntil(3);
  // Calls show directly instead of openPopup, which would run a frame; the gems must be stored
  // before any frame passes.
  DailyRewardLayer* popup = DailyRewardLayer::show(map.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getRewardDay(), 4);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 10);
  // The map notes the stored gems at each refresh, so a single 10 means one refresh, made after
  // the gems were added.
  EXPECT_EQ(map->gemsShown, std::vector<int>{10});

  for (int day = 1; day <= 3; ++day)
    EXPECT_EQ(boxState(popup->getDayBox(day)), "mDayTitle1 mDaySelect mDayLabel1") << "day " << day;
  EXPECT_EQ(boxState(popup->getDayBox(4)), "mDayTitle1 mDayLabel1 mAwardNumLabel");
  EXPECT_EQ(text(popup->getDayBox(4), "mAwardNumLabel"), "x10");
  EXPECT_EQ(text(popup->getDayBox(4), "mDayLabel1"), "4");
  for (int day = 5; day <= 7; ++day)
    EXPECT_EQ(boxState(popup->getDayBox(day)), "mDayTitle2 mDayLock mDayLabel2") << "day " << day;
  EXPECT_EQ(text(popup->getDayBox(6), "mDayLabel2"), "6");
}

TEST_F(DailyRewardTest, DaySevenGivesThePrizeOfTheWeek) {
  struct Case {
    int week;
    int gems, colourCandies;
    const char* shown;
  };
  for (const Case& c : {Case{7, 50, 0, "x50"}, Case{12, 0, 3, "x3"}}) {
    SCOPED_TRACE(c.week);
    // Both passes share one data store, so the gems and candies of the first week must be reset
    // before the second is measured.
    data()->storeInfo[STORE_GEMS] = 0;
    data()->toolCountInfo[TOOL_COLOR] = 0;
    takenUntil(6, c.week);
    DailyRewardLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRewardDay(), 7);
    EXPECT_EQ(data()->storeInfo[STORE_GEMS], c.gems);
    EXPECT_EQ(tools(TOOL_COLOR), c.colourCandies);
    EXPECT_EQ(text(popup->getDayBox(7), "mAwardNumLabel"), c.shown);
    popup->removeFromParent();
  }
}

TEST_F(DailyRewardTest, TodaysBoxCelebratesThenThePopupClosesItself) {
  takenUntil(1);
  DailyRewardLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  DailyBoxNode* today = popup->getDayBox(2);
  wait(0.7f);  // "appear" has reached "rewardDayCallback"
  EXPECT_TRUE(celebrates(today));
  EXPECT_FALSE(celebrates(popup->getDayBox(1)));
  EXPECT_EQ(named(today, "mDayRewards")->getLocalZOrder(), DailyBoxNode::kRewardsZOrder);
  int effects = 0;
  // The celebration's particle effects are added beside mDayRewards, as children of the same
  // parent, so they are counted there.
  for (auto& child : named(today, "mDayRewards")->getParent()->getChildren())
    effects += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
  EXPECT_EQ(effects, 2);

  wait(2.5f);
  EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
  EXPECT_EQ(effectCount("music/btn.mp3"), 1);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 6);
}

TEST_F(DailyRewardTest, ClosingEarlyKeepsTheRewardAndClosesOnce) {
  takenUntil(3);
  DailyRewardLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  wait(0.7f);
  tap(popup, "touchCloseBtn");
  // Three seconds reach past the moment the popup would have closed itself, so a second close
  // would show up in the count.
  wait(3);
  EXPECT_EQ(map->finished.size(), 1u);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 10);

  // Opening it again the same day gives nothing more.
  popup = openPopup();
  ASSERT_NE(popup, nullptr);
  // The first opening marked day 4 as taken today, so this one has no day to reward and reports 0.
  EXPECT_EQ(popup->getRewardDay(), 0);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 10);
}

TEST_F(DailyRewardTest, WithTodaysRewardTakenEveryBoxIsLockedAndNothingPlays) {
  takenUntil(2);
  data()->dailyRewardInfo[3] = clock->now();  // taken earlier today
  DailyRewardLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getRewardDay(), 0);
  for (int day = 1; day <= 7; ++day) {
    // Days 1 to 3 look locked too, although they were taken: without a reward today no box gets
    // the look of a taken day.
    EXPECT_EQ(boxState(popup->getDayBox(day)), "mDayTitle2 mDayLock mDayLabel2") << "day " << day;
    EXPECT_FALSE(celebrates(popup->getDayBox(day)));
  }
  wait(3);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0);
  EXPECT_TRUE(map->gemsShown.empty());
  EXPECT_TRUE(map->finished.empty()) << "it waits for the player to close it";
}

// The economy marks the day as taken when the popup loads; the prize must
// follow even when the layout lacks the box.
TEST_F(DailyRewardTest, ALayoutWithoutBoxesStillPaysTheMarkedDay) {
  LogCapture log;
  engine::LoaderRegistry loaders;
  loaders.registerLoader("DailyRewardLayer", DailyRewardLayerLoader::loader());
  // Reads the layout directly instead of through show. The node reference keeps the popup alive
  // until the map holds it, and the five gems of day 1 are already paid before it joins the map.
  engine::RefPtr<engine::Node> node = popup::read("ui/DailyRewardBare.ccbi", map.get(), loaders);
  auto* popup = dynamic_cast<DailyRewardLayer*>(node.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getRewardDay(), 1);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 5);
  map->addChild(popup);
  wait(1);
  // Called by hand, the celebration step has to cope with a day that has no box, and the close
  // after it must still reach the map once.
  popup->rewardDayCallback(popup);
  popup->touchCloseBtn(nullptr);
  wait(0.5f);
  EXPECT_EQ(map->finished.size(), 1u);
}
