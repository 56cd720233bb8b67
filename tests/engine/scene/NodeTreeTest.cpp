#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

using NodeTreeTest = EngineFixture;

namespace {

// Writes its name into a shared log once it has entered or left, then runs
// a hook, as effects and popups do that add or drop nodes then.
struct Logged : Node {
  std::string name;
  std::string* log = nullptr;
  std::function<void()> onEnterHook, onExitHook;
  void onEnter() override {
    Node::onEnter();
    *log += "+" + name;
    if (onEnterHook) onEnterHook();
  }
  void onExit() override {
    Node::onExit();
    *log += "-" + name;
    if (onExitHook) onExitHook();
  }
};

struct Family {
  RefPtr<Node> parent = Node::create();
  std::vector<RefPtr<Logged>> kids;  // kept: the walks drop some from the parent
  std::string log;
  explicit Family(const std::string& names) {
    for (char n : names) add(std::string(1, n));
  }
  ~Family() { parent->removeFromParent(); }  // leaves while the log lives
  Logged* add(const std::string& n) {
    kids.push_back(createNode<Logged>());
    kids.back()->name = n;
    kids.back()->log = &log;
    parent->addChild(kids.back());
    return kids.back().get();
  }
  Logged* operator[](size_t i) const { return kids[i].get(); }
};

}  // namespace

// A child's enter or leave that drops itself or a sibling: every child still
// attached when its turn comes is walked once, in order; a dropped one is not.
TEST_F(NodeTreeTest, EnterAndLeaveWalkTheChildrenStillAttachedWhenTheirTurnComes) {
  struct Case {
    const char* what;
    size_t hooked, dropped;
    const char* entered;
  };
  for (const Case& c : {Case{"itself", 1, 1, "+a+b-b+c+d"}, Case{"an earlier one", 2, 0, "+a+b+c-a+d"},
                        Case{"a later one", 1, 2, "+a+b+d"}}) {
    SCOPED_TRACE(c.what);
    Family entering("abcd");
    Node* parent = entering.parent;
    Node* victim = entering[c.dropped];
    entering[c.hooked]->onEnterHook = [parent, victim] { parent->removeChild(victim); };
    scene->addChild(entering.parent);
    EXPECT_EQ(entering.log, c.entered);
    for (Node* kid : entering.parent->getChildren()) EXPECT_TRUE(kid->isRunning());
    entering.parent->removeFromParent();

    Family leaving("abcd");
    scene->addChild(leaving.parent);
    leaving.log.clear();
    parent = leaving.parent;
    victim = leaving[c.dropped];
    leaving[c.hooked]->onExitHook = [parent, victim] { parent->removeChild(victim); };
    leaving.parent->removeFromParent();
    EXPECT_EQ(leaving.log, "-a-b-c-d");
    for (Logged* kid : leaving.kids) EXPECT_FALSE(kid->isRunning());
  }
}

// Added while its parent enters, it is entered once; added while its parent
// leaves, it leaves with the others instead of running on in a detached tree.
TEST_F(NodeTreeTest, ChildrenAddedDuringAWalkEndInTheParentsState) {
  Family family("ab");
  Logged* late = nullptr;
  family[0]->onEnterHook = [&] {
    if (!late) late = family.add("x");
  };
  scene->addChild(family.parent);
  EXPECT_EQ(family.log, "+a+x+b");

  family.log.clear();
  Logged* leaver = nullptr;
  family[1]->onExitHook = [&] {
    if (!leaver) leaver = family.add("y");
  };
  family.parent->removeFromParent();
  EXPECT_EQ(family.log, "-a-b+y-x-y");
  for (Node* kid : family.parent->getChildren()) EXPECT_FALSE(kid->isRunning());
}

// A leaving child that drops a sibling before it: the right child still goes.
TEST_F(NodeTreeTest, RemovingAChildWhoseExitDropsAnEarlierSiblingDetachesThatChild) {
  Family family("abc");
  scene->addChild(family.parent);
  Node* parent = family.parent;
  Logged* first = family[0];
  family[2]->onExitHook = [parent, first] { parent->removeChild(first); };
  RefPtr<Node> keep = family[1];
  parent->removeChild(family[2]);
  ASSERT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(parent->getChildren()[0], keep);
}

// Removals and re-sorts in a long list (a board's pieces) take out exactly
// the child asked for, and a stranger changes nothing.
TEST_F(NodeTreeTest, RemoveChildFindsTheChildThroughRemovalsAndReorders) {
  RefPtr<Node> parent = Node::create();
  std::vector<RefPtr<Node>> kids;
  for (int i = 0; i < 40; ++i) {
    kids.push_back(Node::create());
    kids.back()->setTag(i);
    parent->addChild(kids.back(), i % 3);
  }
  auto tags = [&] {
    std::vector<int> out;
    for (Node* kid : parent->getChildren()) out.push_back(kid->getTag());
    return out;
  };
  std::vector<int> expected;
  for (int i = 0; i < 40; ++i)
    if (i % 5) expected.push_back(i);
  for (int i = 0; i < 40; i += 5) parent->removeChild(kids[size_t(i)]);
  EXPECT_EQ(tags(), expected);

  scene->addChild(parent);
  frames(1);  // drawn: sorted by z
  for (int z = 2; z >= 0; --z) {
    for (int i = 0; i < 40; ++i)
      if (i % 5 && i % 3 == z && i % 2) parent->removeChild(kids[size_t(i)]);
  }
  parent->removeChild(Node::create());
  parent->removeChild(kids[0]);  // no longer a child
  std::vector<int> sortedEven;
  for (int z = 0; z < 3; ++z)
    for (int i = 0; i < 40; ++i)
      if (i % 5 && i % 3 == z && i % 2 == 0) sortedEven.push_back(i);
  EXPECT_EQ(tags(), sortedEven);
  for (Node* kid : parent->getChildren()) EXPECT_EQ(kid->getParent(), parent.get());
}
