/*
 * Checks the popup read from ui/OutOfMoveLayer.ccbi: what each goal slot shows, where the slots go
 * when there are few of them, and who answers its buttons. Each test builds a goal table keyed by
 * slot, and openWith passes it to initGoalInfos before the popup joins the owner screen. The popup
 * has had 30 frames by the time a test looks its nodes up by name. The buttons end in the owner's
 * pressed list, since their selectors resolve there.
 */
#include "game/popups/PopupFixture.h"
#include "support/ShownPicture.h"

namespace {

class OutOfMoveLayerTest : public PopupFixture {
 protected:
  // Goal slots of a play screen: {goalType, goalCount, finishCount} per slot.
  static std::map<int, GoalInfo> goalTable(std::vector<std::array<int, 3>> slots) {
    std::map<int, GoalInfo> table;
    for (int slot = 1; slot <= 4; ++slot) {
      // Indexing creates the entry before the check below can skip it, so slots 1 to 4 are present
      // in every table and an unused slot keeps GoalInfo's defaults. Slots count from 1 and the
      // vector from 0: slot 3 reads slots[2].
      GoalInfo& goal = table[slot];
      if (slot > int(slots.size())) continue;
      goal.goalType = slots[slot - 1][0];
      goal.goalCount = slots[slot - 1][1];
      goal.finishCount = slots[slot - 1][2];
    }
    return table;
  }
  OutOfMoveLayer* openWith(const std::map<int, GoalInfo>& table) {
    return open<OutOfMoveLayer>("ui/OutOfMoveLayer.ccbi", [&](OutOfMoveLayer* p) { p->initGoalInfos(table); });
  }
  static engine::Color3B colorOf(engine::Node* root, const std::string& name) {
    // A missing node gives a default-built colour, so the comparison decides the test instead of a
    // null pointer ending it.
    engine::Node* node = named(root, name);
    return node ? node->getColor() : engine::Color3B();
  }
  // Positions of the four goal pictures as laid out.
  std::map<int, engine::Vec2> layoutPositions() {
    std::map<int, engine::Vec2> out;
    // This copy is never given goals or added to the screen, so its positions are those of the
    // layout file. It is released on return.
    engine::RefPtr<engine::Node> plain = popup::read("ui/OutOfMoveLayer.ccbi", owner.get(), popupLoaders());
    for (int slot = 1; slot <= 4; ++slot) out[slot] = named(plain, "goal" + std::to_string(slot))->getPosition();
    return out;
  }
};

}  // namespace

TEST_F(OutOfMoveLayerTest, ShowsEachGoalsProgressAndThePrice) {
  OutOfMoveLayer* popup = openWith(goalTable({{GOAL_CANDY_2, 10, 4}, {GOAL_ICE, 5, 7}, {GOAL_COMBO_LIGHTNING, 1, 0}}));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "goalNum1"), "4/10");
  // Slot 2 has 7 finished of 5 wanted, and the label stops at the goal.
  EXPECT_EQ(text(popup, "goalNum2"), "5/5");
  EXPECT_EQ(text(popup, "mCostGemsLabel"), "30");
  EXPECT_TRUE(showsPicture(named(popup, "goal2"), "grid/ice1.png"));
  // Done goals are green and ticked, open ones red and crossed.
  EXPECT_EQ(colorOf(popup, "goalNum1"), engine::Color3B(218, 65, 109));
  EXPECT_TRUE(showsPicture(named(popup, "goalGou1"), "ui/images/levelfail/chacha.png"));
  EXPECT_EQ(colorOf(popup, "goalNum2"), engine::Color3B(28, 138, 10));
  EXPECT_TRUE(showsPicture(named(popup, "goalGou2"), "ui/images/levelfail/gou.png"));
  // A combo goal's wide picture pushes its count and mark aside.
  EXPECT_EQ(named(popup, "goalNum3")->getPositionX(), 84);
  EXPECT_EQ(named(popup, "goalGou3")->getPositionX(), 200);
  // Slot 4 is in the table but was given no goal, so both its picture and its count must be
  // hidden.
  EXPECT_FALSE(isShown(named(popup, "goal4")));
  EXPECT_FALSE(isShown(named(popup, "goalNum4")));
  // The copy keeps the popup's own nodes.
  EXPECT_EQ(popup->getGoalInfos().at(1).goalSprite, named(popup, "goal1"));
  // Only the label is capped; the stored count stays 7.
  EXPECT_EQ(popup->getGoalInfos().at(2).finishCount, 7);
}

TEST_F(OutOfMoveLayerTest, FewGoalsAreRearrangedManyKeepTheLayout) {
  const std::map<int, engine::Vec2> laidOut = layoutPositions();
  struct Case {
    int goals;
    std::map<int, engine::Vec2> expected;
    float firstScale;
  };
  // One goal moves to (160, 112) and grows to 1.2. Two goals keep their own x and share y 112.
  // Three or four stay exactly where the layout puts them.
  const Case cases[] = {
      {1, {{1, {160, 112}}}, 1.2f},
      {2, {{1, {laidOut.at(1).x, 112}}, {2, {laidOut.at(2).x, 112}}}, 1.0f},
      {3, {{1, laidOut.at(1)}, {2, laidOut.at(2)}, {3, laidOut.at(3)}}, 1.0f},
      {4, laidOut, 1.0f},
  };
  const std::vector<std::array<int, 3>> four = {{1, 10, 2}, {2, 10, 2}, {3, 10, 2}, {GOAL_JAM, 10, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goals);
    // Takes the first c.goals rows, so the 2-goal case holds types 1 and 2 and leaves slots 3 and
    // 4 unused.
    OutOfMoveLayer* popup = openWith(goalTable({four.begin(), four.begin() + c.goals}));
    ASSERT_NE(popup, nullptr);
    for (const auto& [slot, position] : c.expected) {
      EXPECT_EQ(named(popup, "goal" + std::to_string(slot))->getPosition(), position) << "slot " << slot;
    }
    EXPECT_FLOAT_EQ(named(popup, "goal1")->getScale(), c.firstScale);
    // Takes the popup off the owner so that the cases do not pile up over each other.
    popup->removeFromParent();
  }
}

TEST_F(OutOfMoveLayerTest, ItsButtonsAreThePlayScreens) {
  OutOfMoveLayer* popup = openWith(goalTable({{GOAL_CANDY_1, 10, 4}}));
  ASSERT_NE(popup, nullptr);
  tap(popup, "touchBuyMoveBtn");
  tap(popup, "closeBuyMoveLayer");
  // The owner only records a press and closes nothing, which is why the second button can still be
  // tapped after the first.
  EXPECT_EQ(owner->pressed, (std::vector<std::string>{"touchBuyMoveBtn", "closeBuyMoveLayer"}));
}
