// The lucky spin: which sectors a spin may land on, that the wheel stops
// exactly on the sector drawn, what each kind of spin costs, and that what
// was paid for is never lost.
#include <algorithm>
#include <map>

#include "data/LuckSpinPrizes.h"
#include "game/meta/MetaPopupFixture.h"
#include "layer/LuckSpinLayer.h"

namespace {

// Checks the rules that pick and read a sector, then the popup that turns a wheel by them. A spin
// pays and is counted when it starts, turns to the sector drawn, and adds the prize to the store
// when it stops or when the popup closes first. Most checks compare the holdings before and after
// a spin with the prize of the sector under the pointer, so the wheel and the grant have to agree.
// The time of the last free spin and the spin counts are set before opening, since they decide
// which button shows and which sectors can come up.
constexpr float kLongestTurn = 7.4f;  // to sector 7: 6 + 315 / 240 s
// The longest turn takes 6 + 1.3125 = 7.3125 s and the award ends at 9.3125 s; both constants are
// rounded up to leave a few frames of room.
constexpr float kLongestSpin = 9.5f;  // the award (2 s) has ended too

class LuckSpinTest : public MetaPopupFixture {
 protected:
  LuckSpinLayer* openPopup() {
    LuckSpinLayer* popup = LuckSpinLayer::show(map.get());
    frames(30);
    return popup;
  }

  // Gems and props, to see what a spin gave.
  std::map<int, int> holdings() {
    // Gems are filed under TOOL_NONE, the tool that gem prizes carry, so gems and props can be
    // compared in one map.
    std::map<int, int> h{{TOOL_NONE, int(data()->storeInfo[STORE_GEMS])}};
    for (ToolType tool : {TOOL_HAMMER, TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR}) h[tool] = tools(tool);
    return h;
  }

  // Works on its own copy of the map, so the caller's snapshot stays as it was. A paid spin that
  // wins 100 gems changes the TOOL_NONE entry by 100 minus the price.
  static std::map<int, int> with(std::map<int, int> h, const Prize& prize, int gemsPaid = 0) {
    h[prize.tool] += prize.amount;
    h[TOOL_NONE] -= gemsPaid;
    return h;
  }
};

}  // namespace

TEST(LuckSpinPrizes, CandidatesFollowTheCountOfEarlierSpins) {
  struct Case {
    bool free;
    int before;
    std::vector<int> candidates;
  };
  // The number is the count of spins already made, and the order of the candidates matters, as
  // whole vectors are compared. Rows sit on both sides of a step: a free spin after 11 has sectors
  // 2 and 7, after 12 also 3. Sector 1 only comes up alone, here after 30 and 60 free spins or 20
  // and 40 paid ones.
  const Case cases[] = {
      {true, 0, {2, 7}},
      {true, 11, {2, 7}},
      {true, 12, {2, 7, 3}},
      {true, 20, {2, 7, 3}},
      {true, 21, {2, 7}},
      {true, 22, {2, 7, 3, 4}},
      {true, 30, {1}},
      {true, 31, {2, 7}},
      {true, 40, {2, 7, 0, 3, 4}},
      {true, 50, {2, 7, 0, 3, 4, 6}},
      {true, 51, {2, 7}},
      {true, 52, {2, 7, 0, 3, 4, 5, 6}},
      {true, 60, {1}},
      {false, 0, {0, 2, 3, 4, 7}},
      {false, 11, {0, 2, 3, 4, 7}},
      {false, 12, {0, 2, 3, 4, 7, 6}},
      {false, 20, {1}},
      {false, 21, {0, 2, 3, 4, 7}},
      {false, 22, {0, 2, 3, 4, 7, 5, 6}},
      {false, 40, {1}},
      {false, 41, {0, 2, 3, 4, 7, 5, 6}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(luckSpinCandidates(c.free, c.before), c.candidates) << (c.free ? "free " : "paid ") << c.before;
}

TEST(LuckSpinPrizes, TheSectorUnderThePointerComesFromTheWholeDegrees) {
  // The angle is cut to whole degrees, brought into one turn and divided by 45. So 1619.99 becomes
  // 1619, then 179, then sector 3, where rounding up would give 180 and sector 4. A turn of -45
  // counts as 315, sector 7.
  const std::pair<float, int> cases[] = {{0, 0},   {44.9f, 0}, {45, 1},       {359.5f, 7},
                                         {360, 0}, {-45, 7},   {1619.99f, 3}, {1440 + 45 * 4, 4}};
  for (auto [rotation, sector] : cases) EXPECT_EQ(luckSpinSectorAt(rotation), sector) << rotation;
  EXPECT_EQ(luckSpinPrize(1).amount, 100);
  EXPECT_TRUE(luckSpinPrize(4).isGems());
  EXPECT_EQ(luckSpinPrize(6).tool, TOOL_BOMB);
  // Sector 8 lies past the last one, 7, and gives an empty prize.
  EXPECT_EQ(luckSpinPrize(8).amount, 0);
}

TEST_F(LuckSpinTest, OpeningPlaysTheSpinMusicAndClosingBringsTheMapMusicBack) {
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(engine::AudioEngine::getInstance()->getCurrentMusic(), "music/bg_choujiang.mp3");
  auto* light1 = named(popup, "mFlicker1");
  auto* light2 = named(popup, "mFlicker2");
  ASSERT_TRUE(light1 && light2);
  // The two lights run different timelines, so they do not blink alike.
  EXPECT_EQ(runningTimeline(light1), "flicker2");
  EXPECT_EQ(runningTimeline(light2), "flicker");

  tap(popup, "touchCloseBtn");
  wait(0.5f);
  EXPECT_EQ(engine::AudioEngine::getInstance()->getCurrentMusic(), "music/game_background_snd_1.mp3");
  EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
}

TEST_F(LuckSpinTest, TheFreeSpinOfTheDayLandsOnWhatItGrantsThenTheSpinsCostGems) {
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getSpinCost(), 0);
  EXPECT_TRUE(isShown(named(popup, "touchFreeSpinBtn")));
  EXPECT_FALSE(isShown(named(popup, "touchPaidSpinBtn")));
  const auto before = holdings();

  tap(popup, "touchFreeSpinBtn");
  // Nothing waits between the tap and these checks: the spin is counted and the buttons are
  // switched when the wheel starts, not when it stops.
  EXPECT_EQ(data()->getLuckSpinCount(true), 1);
  EXPECT_FALSE(data()->isFreeLuckSpin());
  EXPECT_EQ(popup->getSpinCost(), kPaidSpinGems);
  EXPECT_TRUE(isShown(named(popup, "touchPaidSpinBtn")));
  EXPECT_FALSE(isShown(named(popup, "touchFreeSpinBtn")));
  wait(kLongestSpin);

  // The sector is read from the angle at rest, not asked of the popup, so a wheel that stops
  // beside the granted prize fails the next check.
  const int sector = luckSpinSectorAt(popup->getWheel()->getRotation());
  EXPECT_TRUE(sector == 2 || sector == 7) << sector;
  EXPECT_EQ(holdings(), with(before, luckSpinPrize(sector)));
  EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0);

  // The same day the free button stays deaf even when pressed by other means.
  popup->touchFreeSpinBtn(nullptr);
  EXPECT_EQ(data()->getLuckSpinCount(true), 1);
  EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0);

  // A day later the popup still shows the old state until it is told to look at the clock again.
  clock->advance(24 * 3600);
  popup->updateLuckSpinStatus();
  EXPECT_EQ(popup->getSpinCost(), 0);
}

TEST_F(LuckSpinTest, MilestoneSpinsAlwaysGiveTheHundredGems) {
  struct Case {
    bool free;
    int before;
  };
  for (const Case& c : {Case{false, 20}, Case{false, 40}, Case{true, 30}}) {
    SCOPED_TRACE(std::string(c.free ? "free " : "paid ") + std::to_string(c.before));
    data()->storeInfo[c.free ? STORE_FREE_SPIN_COUNT : STORE_PAID_SPIN_COUNT] = c.before;
    // A time of 0 leaves the free spin open, while the present time marks it as used and brings up
    // the paid button.
    data()->storeInfo[STORE_LUCK_SPIN_TIME] = c.free ? 0 : clock->now();
    data()->storeInfo[STORE_GEMS] = kPaidSpinGems;
    LuckSpinLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    map->gemsShown.clear();
    tap(popup, c.free ? "touchFreeSpinBtn" : "touchPaidSpinBtn");
    // What is left once the spin has started: a free spin keeps the whole sum, a paid one leaves
    // 0.
    const int start = c.free ? kPaidSpinGems : 0;
    EXPECT_EQ(map->gemsShown, c.free ? std::vector<int>{} : std::vector<int>{0}) << "no prize before the wheel stops";
    // By now the wheel has stopped and the prize is stored, but the map's gem count is only
    // checked after the award has ended.
    wait(kLongestTurn);
    EXPECT_EQ(luckSpinSectorAt(popup->getWheel()->getRotation()), 1);
    EXPECT_EQ(data()->storeInfo[STORE_GEMS], start + 100);
    EXPECT_EQ(text(popup, "mAwardPropsNum"), "x100");
    wait(kLongestSpin - kLongestTurn);
    EXPECT_EQ(map->gemsShown.back(), start + 100) << "the award has shown the prize";
    popup->removeFromParent();
  }
}

TEST_F(LuckSpinTest, EverySpinLandsExactlyOnTheSectorItGrantsWhateverTheAngleBefore) {
  data()->saveLuckSpinTime();
  data()->storeInfo[STORE_PAID_SPIN_COUNT] = 22;  // every sector but 1 can come up
  // Pays for three spins even if none of them wins gems.
  data()->storeInfo[STORE_GEMS] = 3 * kPaidSpinGems;
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  // An angle that is no multiple of 45 must not carry over into the place where the next spin
  // stops.
  popup->getWheel()->setRotation(17.6f);
  for (int spin = 0; spin < 3; ++spin) {
    const auto before = holdings();
    tap(popup, "touchPaidSpinBtn");
    wait(kLongestSpin);
    const float rotation = popup->getWheel()->getRotation();
    // The angle must also end within one turn: sector 4 has to rest at 180, and a wheel left at
    // 1440 + 180 would fail.
    EXPECT_FLOAT_EQ(rotation, float(45 * luckSpinSectorAt(rotation))) << "spin " << spin;
    EXPECT_EQ(holdings(), with(before, luckSpinPrize(luckSpinSectorAt(rotation)), kPaidSpinGems)) << "spin " << spin;
  }
}

TEST_F(LuckSpinTest, APaidSpinShortOfGemsOpensTheGemShopAndLeavesTheWheelStill) {
  data()->saveLuckSpinTime();
  data()->storeInfo[STORE_GEMS] = kPaidSpinGems - 1;
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  tap(popup, "touchPaidSpinBtn");
  EXPECT_EQ(map->gemShopsOpened, 1);
  EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0);
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], kPaidSpinGems - 1);
  // A refused spin must not count, or it would move the player closer to a milestone without
  // paying.
  EXPECT_EQ(data()->getLuckSpinCount(false), 0);
  EXPECT_EQ(effectCount("music/coin.mp3"), 0);
}

// The player pays (or uses the free spin) when the wheel starts; leaving
// before it stops must not cost the prize.
TEST_F(LuckSpinTest, ClosingWhileTheWheelTurnsKeepsThePrize) {
  data()->saveLuckSpinTime();
  data()->storeInfo[STORE_PAID_SPIN_COUNT] = 20;  // a milestone: 100 gems
  data()->storeInfo[STORE_GEMS] = kPaidSpinGems;
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  tap(popup, "touchPaidSpinBtn");
  wait(1);
  EXPECT_TRUE(popup->isSpinning());
  tap(popup, "touchCloseBtn");
  wait(kLongestSpin);
  EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
  // The price leaves 0 gems and the prize adds 100. An exact 100 after the full spin time also
  // rules out a second grant when the wheel would have stopped.
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 100);
  EXPECT_EQ(map->gemsShown.back(), 100);
}

TEST_F(LuckSpinTest, WhileTheWheelTurnsTheSpinButtonsAreDeaf) {
  // With gems for two paid spins, a refusal during the turn cannot come from a lack of gems.
  data()->storeInfo[STORE_GEMS] = 2 * kPaidSpinGems;
  LuckSpinLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  tap(popup, "touchFreeSpinBtn");
  wait(1);
  tap(popup, "touchPaidSpinBtn");
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 2 * kPaidSpinGems);
  EXPECT_EQ(data()->getLuckSpinCount(false), 0);
  wait(kLongestSpin);
  // The same button works again once the spin is over, which shows that only the turning wheel had
  // blocked it.
  tap(popup, "touchPaidSpinBtn");
  EXPECT_EQ(data()->getLuckSpinCount(false), 1);
}
