/*
 * Checks how a node keeps and steps its running actions: their order across stops, what happens
 * while the node is off the scene, and what happens when releasing one action starts another.
 * Tests attach a node to the fixture's scene, run actions on it and advance frames. In the order
 * test, ticker actions append letters to a shared string that is cleared before each counted
 * frame, so it shows which actions stepped and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NodeActionList : public EngineFixture {
 protected:
  // Writes `name` once a frame.
  RefPtr<Action> ticker(char name) {
    // The delay lasts one frame at 60 per second, so each pass of the endless sequence reaches its
    // callback once a frame.
    return RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f / 60), CallFunc::create([this, name] { order += name; })));
  }
  std::string frame() {
    order.clear();
    frames(1);
    return order;
  }
  std::string order;
};

}  // namespace

TEST_F(NodeActionList, ActionsOfOneNodeStepInTheOrderTheyWereAddedThroughStopsOfAny) {
  auto node = Node::create();
  scene->addChild(node);
  Action* a = node->runAction(ticker('a'));
  node->runAction(ticker('b'));
  node->runAction(ticker('c'))->setTag(3);
  EXPECT_EQ(frame(), "abc");
  node->stopAction(a);
  EXPECT_EQ(frame(), "bc");
  node->runAction(ticker('d'));
  EXPECT_EQ(frame(), "bcd");
  ASSERT_NE(node->getActionByTag(3), nullptr);
  node->stopActionByTag(3);
  EXPECT_EQ(node->getActionByTag(3), nullptr);
  EXPECT_EQ(frame(), "bd");
  EXPECT_EQ(node->getNumberOfRunningActions(), 2);
  node->stopAllActions();
  EXPECT_EQ(frame(), "");
  node->runAction(ticker('e'));
  EXPECT_EQ(frame(), "e");
}

TEST_F(NodeActionList, ANodeOffTheSceneHoldsWhatItGetsAfterLosingItsLastAction) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(1.0f / 60, Vec2(10, 0)));
  frames(2);
  ASSERT_EQ(node->getNumberOfRunningActions(), 0);
  scene->removeChild(node, false);
  // At 60 frames a second, 0.05 s is three frames. Five frames off the scene leave x at 10, and
  // three back on it give 10 + 30 = 40.
  node->runAction(MoveBy::create(0.05f, Vec2(30, 0)));
  frames(5);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  scene->addChild(node);
  frames(3);
  EXPECT_FLOAT_EQ(node->getPositionX(), 40);
}

// A callback's captures go when its action is released; one that starts
// the node's next animation meets a node that has just lost its actions.
TEST_F(NodeActionList, AnActionReleasedAsItsNodeLosesItMayStartTheNodesNext) {
  struct StartsNext {
    Node* node;
    ~StartsNext() { node->runAction(MoveBy::create(0.05f, Vec2(30, 0))); }
  };
  for (bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped from outside" : "finished by itself");
    auto node = Node::create();
    scene->addChild(node);
    std::shared_ptr<StartsNext> next(new StartsNext{node.get()});
    // A one-second delay cannot end within the single frame run below, so stopAllActions has to
    // release it; the one-frame delay ends there by itself.
    node->runAction(Sequence::create(DelayTime::create(stopped ? 1.0f : 1.0f / 60), CallFunc::create([next] {})));
    // Leaves the callback's copy as the sole owner, so the destructor runs when the action is
    // released.
    next.reset();
    frames(1);
    if (stopped) node->stopAllActions();
    // The one action counted is the move begun by the destructor, which the stop must not sweep
    // away.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    frames(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    node->removeFromParent();
  }
}
