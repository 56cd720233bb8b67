/*
 * Tests who receives touches and key releases. Pads, each a node with a listener, write every
 * event they get into one shared log, and the tests compare that log with the expected order. A
 * touch is offered from the front node to the back one; those that claim it get the later events,
 * and a claimer that swallows ends the offering. Front and back follow drawing order, so a frame
 * must run before a touch is sent.
 */
#include "engine/scene/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A node with a touch listener that logs what reaches it.
struct Pad {
  RefPtr<Node> node;
  RefPtr<EventListenerTouchOneByOne> listener;
};

class EventDispatcherTest : public EngineFixture {
 protected:
  Pad addPad(Node* parent, const std::string& name, bool claims, bool swallows, int z = 0) {
    Pad pad{Node::create(), EventListenerTouchOneByOne::create()};
    pad.listener->setSwallowTouches(swallows);
    // Name and claims are copied, since the handler outlives this call, but the log is reached
    // through the fixture. The returned value decides whether this listener also gets moved, ended
    // or cancelled.
    pad.listener->onTouchBegan = [=](Touch*, Event*) {
      log.push_back(name + ".began");
      return claims;
    };
    pad.listener->onTouchMoved = [=](Touch*, Event*) { log.push_back(name + ".moved"); };
    pad.listener->onTouchEnded = [=](Touch*, Event*) { log.push_back(name + ".ended"); };
    pad.listener->onTouchCancelled = [=](Touch*, Event*) { log.push_back(name + ".cancelled"); };
    parent->addChild(pad.node, z);
    dispatcher()->addEventListenerWithSceneGraphPriority(pad.listener, pad.node);
    return pad;
  }
  static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
  void tap() {
    frames(1);  // scene-graph priority comes from the last drawn frame
    dispatcher()->dispatchTouchBegan({10, 10});
    dispatcher()->dispatchTouchMoved({12, 10});
    dispatcher()->dispatchTouchEnded({12, 10});
  }
  std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, FrontMostSwallowingClaimerHidesTouchFromNodesBehind) {
  addPad(scene, "back", true, true, 0);
  addPad(scene, "front", true, true, 5);
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"front.began", "front.moved", "front.ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingAndRefusingListenersLetTheTouchThrough) {
  addPad(scene, "back", true, true, 0);
  addPad(scene, "middle", false, true, 1);  // refuses: swallowing does not apply
  addPad(scene, "front", true, false, 2);   // claims but shares
  tap();
  // All three are offered the touch, but the middle one refused it and so is missing from moved
  // and ended.
  EXPECT_EQ(log, (std::vector<std::string>{"front.began", "middle.began", "back.began", "front.moved", "back.moved",
                                           "front.ended", "back.ended"}));
}

TEST_F(EventDispatcherTest, ChildrenDrawnLaterAreInFrontOfTheirParent) {
  auto parentPad = addPad(scene, "parent", true, true, 3);
  // The child's z of 0 is lower than both 3 and 1, yet it wins: z orders siblings only, and a
  // child is drawn after its parent and along with it, hence after lowSibling.
  addPad(parentPad.node, "child", true, true, 0);
  addPad(scene, "lowSibling", true, true, 1);
  tap();
  EXPECT_EQ(log.front(), "child.began");
}

// Two ways of leaving the scene: the first node is detached but kept alive by its pad, the second
// loses its last reference too.
TEST_F(EventDispatcherTest, ListenersOfDetachedOrDestroyedNodesGetNothing) {
  auto a = addPad(scene, "a", true, false);
  auto b = addPad(scene, "b", true, false);
  a.node->removeFromParent();
  b.node->removeFromParent();
  b.node.reset();  // destroyed: its listener must be dropped, not dangle
  tap();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, RemovingAListenerDuringDispatchIsSafe) {
  auto front = addPad(scene, "front", true, false, 1);
  auto back = addPad(scene, "back", true, false, 0);
  // Replaces the logging handler from addPad. The back pad is removed before its turn in this same
  // touch, so it must not see even the began event.
  front.listener->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("front.began");
    dispatcher()->removeEventListener(back.listener);
    return true;
  };
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"front.began", "front.moved", "front.ended"}));
}

TEST_F(EventDispatcherTest, KeyReleaseReachesEveryRunningKeyboardListener) {
  std::vector<int> codes;
  auto node = Node::create();
  scene->addChild(node);
  auto keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](int code, Event*) { codes.push_back(code); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
  dispatcher()->dispatchKeyReleased(6);
  dispatcher()->dispatchKeyReleased(56);
  node->removeFromParent();
  // The node has left the scene, so this third release must not be recorded.
  dispatcher()->dispatchKeyReleased(6);
  EXPECT_EQ(codes, (std::vector<int>{6, 56}));
}

}  // namespace
