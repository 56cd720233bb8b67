// A reordered child draws as one just added, and never leaves the scene for it.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

// Counts each enter and exit, then passes the call to Node so the node still goes through its
// normal scene entry.
class TracksEntering : public engine::Node {
 public:
  void onEnter() override {
    ++enters;
    Node::onEnter();
  }
  void onExit() override {
    ++exits;
    Node::onExit();
  }
  int enters = 0, exits = 0;
};

using ReorderChildTest = EngineFixture;

TEST_F(ReorderChildTest, AReorderedChildDrawsAfterItsEqualsWithoutLeavingTheScene) {
  auto parent = engine::Node::create();
  scene->addChild(parent);
  auto first = engine::createNode<TracksEntering>();
  auto second = engine::Node::create(), third = engine::Node::create();
  // Two children tie at z 4, so the order of adding decides between them, while z 5 sits above
  // both.
  parent->addChild(first.get(), 4);
  parent->addChild(second.get(), 4);
  parent->addChild(third.get(), 5);
  frames(1);
  ASSERT_LT(first->getDrawOrder(), second->getDrawOrder());

  // The z is the one it already has, so only the place among equals can change.
  parent->reorderChild(first.get(), 4);
  frames(1);
  EXPECT_GT(first->getDrawOrder(), second->getDrawOrder()) << "after its equal";
  EXPECT_LT(first->getDrawOrder(), third->getDrawOrder()) << "still under a higher z";
  // The single enter dates from the first frame's setup; removing and adding again would give 2
  // enters and 1 exit.
  EXPECT_EQ(first->enters, 1);
  EXPECT_EQ(first->exits, 0);

  parent->reorderChild(first.get(), 6);
  frames(1);
  EXPECT_EQ(first->getLocalZOrder(), 6);
  EXPECT_GT(first->getDrawOrder(), third->getDrawOrder());

  // Not its child: nothing changes.
  scene->reorderChild(second.get(), 9);
  EXPECT_EQ(second->getLocalZOrder(), 4);
}

}  // namespace
