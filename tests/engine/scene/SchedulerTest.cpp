/*
 * Tests timers and per-frame updates as nodes use them. Each test schedules callbacks on nodes in
 * the running scene, steps a set number of frames and checks how often or in what order they ran.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"

using namespace engine;

using SchedulerTest = EngineFixture;

namespace {
struct Ticker : Node {
  int updates = 0;
  void update(float) override { ++updates; }
};
}  // namespace

TEST_F(SchedulerTest, IntervalTimersFireOnTheirBoundaryAndCanBeUnscheduled) {
  auto node = createNode<Ticker>();
  scene->addChild(node);
  node->scheduleUpdate();
  int fired = 0;
  node->schedule(
      [&](float since) {
        ++fired;
        EXPECT_NEAR(since, 0.1f, 1e-5);
      },
      0.1f, "tenth");
  // A tenth of a second takes six frames: nothing after 5, the first firing at the 6th, the third
  // at the 18th. The node's update runs in each of those 18.
  frames(5);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
  frames(12);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(node->updates, 18);
  node->unschedule("tenth");
  EXPECT_FALSE(node->isScheduled("tenth"));
  frames(12);
  EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, OnceTimerFiresOnceAndMayRescheduleItself) {
  auto node = Node::create();
  scene->addChild(node);
  int fired = 0;
  // The function captures itself by reference to schedule itself again, so it must stay in scope
  // while the frames run. It stops at the third call, well within the 30 frames.
  std::function<void(float)> again = [&](float) {
    if (++fired < 3) node->scheduleOnce(again, 0.05f, "again");
  };
  node->scheduleOnce(again, 0.05f, "again");
  frames(30);
  EXPECT_EQ(fired, 3);
}

// A node's own update and a plain callback share one order: the order they
// were scheduled in, a rescheduled one going last.
TEST_F(SchedulerTest, UpdatesRunInScheduleOrderAndPauseWithTheirNode) {
  struct Named : Node {
    std::string* order = nullptr;
    char name = '?';
    void update(float) override { *order += name; }
  };
  std::string order;
  auto frame = [&] {
    order.clear();
    frames(1);
    return order;
  };
  RefPtr<Named> a = createNode<Named>(), b = createNode<Named>();
  a->order = b->order = &order;
  a->name = 'a';
  b->name = 'b';
  scene->addChild(a);
  scene->addChild(b);
  int token = 0;
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  a->scheduleUpdate();
  // The address of token identifies this callback, and the same address is needed to unschedule
  // it.
  scheduler->scheduleUpdate(
      &token, [&](float) { order += 't'; }, false);
  b->scheduleUpdate();
  EXPECT_EQ(frame(), "atb");
  // Scheduling again moves a to the end, turning "atb" into "tba".
  a->scheduleUpdate();
  EXPECT_EQ(frame(), "tba");
  // Passing false keeps b's update scheduled but paused. Added again below, b returns to its old
  // place between t and a, not to the end.
  scene->removeChild(b, false);
  EXPECT_EQ(frame(), "ta");
  scene->addChild(b);
  EXPECT_EQ(frame(), "tba");
  a->unscheduleUpdate();
  scheduler->unscheduleUpdate(&token);
  EXPECT_EQ(frame(), "b");
}
