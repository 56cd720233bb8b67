#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/scene/Scheduler.h"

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
  node->schedule([&](float since) {
    ++fired;
    EXPECT_NEAR(since, 0.1f, 1e-5);
  }, 0.1f, "tenth");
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
  std::function<void(float)> again = [&](float) {
    if (++fired < 3) node->scheduleOnce(again, 0.05f, "again");
  };
  node->scheduleOnce(again, 0.05f, "again");
  frames(30);
  EXPECT_EQ(fired, 3);
}
