// Kept trees put back as they were made, also when many trees made alike
// share one record of their looks.
#include "node/NodeLooks.h"

#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "support/EngineFixture.h"

namespace {

class NodeLooksTest : public EngineFixture {};

// A root with one child, recorded at the end of the constructor. Whatever is set before take() is
// what a restore brings back, so any new setup belongs above that call.
struct Tree {
  engine::RefPtr<engine::Node> root = engine::Node::create();
  engine::RefPtr<engine::Sprite> part = engine::Sprite::create();
  engine::RefPtr<engine::Node> user = engine::Node::create();
  NodeLooks looks;

  explicit Tree(float x) {
    root->setPosition(x, 0);
    root->setUserObject(user.get());  // each tree's own, as a layout's timelines are
    part->setUserObject(user.get());
    root->addChild(part, 2);
    looks.take(root.get());
  }
  void mess() {
    // The user objects can be cleared here because the tree's own reference keeps them alive for
    // the later comparison.
    root->setScale(0.2f);
    root->setUserObject(nullptr);
    root->addChild(engine::Node::create());
    part->setRotation(40);
    part->setUserObject(nullptr);
    part->setName("moved");
  }
};

TEST_F(NodeLooksTest, TreesMadeAlikeEachComeBackAsTheyWereMadeWithTheirOwnUserObjects) {
  // The first two are built alike and may share a record; the third differs only in its x
  // position.
  Tree first(10), second(10), unlike(30);
  for (Tree* tree : {&first, &second, &unlike}) tree->mess();
  first.looks.restoreRoot();
  EXPECT_EQ(first.root->getScaleX(), 1.0f);
  EXPECT_EQ(first.root->getChildrenCount(), 1u) << "the added child goes";
  EXPECT_EQ(first.root->getUserObject(), first.user.get());
  EXPECT_EQ(first.part->getRotation(), 40.0f) << "the root alone";
  for (Tree* tree : {&second, &unlike}) tree->looks.restore();
  for (Tree* tree : {&second, &unlike}) {
    EXPECT_EQ(tree->root->getChildrenCount(), 1u);
    EXPECT_EQ(tree->root->getUserObject(), tree->user.get());
    EXPECT_EQ(tree->part->getUserObject(), tree->user.get());
    EXPECT_EQ(tree->part->getRotation(), 0.0f);
    EXPECT_EQ(tree->part->getName(), "");
  }
  // mess() leaves the position alone, so a record wrongly shared between trees would show here,
  // with x 10 written into the tree made at 30.
  EXPECT_EQ(second.root->getPositionX(), 10.0f);
  EXPECT_EQ(unlike.root->getPositionX(), 30.0f) << "a tree made otherwise keeps its own looks";
}

}  // namespace
