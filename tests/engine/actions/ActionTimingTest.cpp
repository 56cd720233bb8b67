/*
 * Pins down when actions start, progress, finish and disappear, counted in frames of 1/60 s. A
 * typical test attaches a node to the fixture's scene, runs an action on it, steps a known number
 * of frames, then reads the node's position, scale or rotation and its running action count.
 * Durations are mostly multiples of a frame (0.05 s is 3 frames, 0.1 s is 6), so the expected
 * values depend on the exact frame counts. Later tests cover pausing outside the scene, cleanup on
 * removal, actions started from callbacks, and the order in which nodes step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/EngineFixture.h"

using namespace engine;

using ActionTiming = EngineFixture;

TEST_F(ActionTiming, IntervalActionEndsExactlyOnTheFrameThatReachesItsDuration) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
  frames(3);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);  // linear at the half
  // Five of six frames have run, so the action must still be registered; finishing a frame early
  // would fail here.
  frames(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  frames(1);  // 6 x 1/60 = 0.1 s
  EXPECT_FLOAT_EQ(node->getPositionX(), 60);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, SequenceFinishesEachStepAndFiresCallbacksOnce) {
  auto node = Node::create();
  scene->addChild(node);
  std::vector<int> calls;
  // The move ends on frame 3 and its callback fires in that same frame; the delay then takes
  // frames 4 to 6, and the second callback fires on frame 6.
  node->runAction(Sequence::create(MoveTo::create(0.05f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back(1); }),
                                   DelayTime::create(0.05f), CallFunc::create([&] { calls.push_back(2); })));
  frames(3);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_EQ(calls, std::vector<int>{1});
  frames(2);
  EXPECT_EQ(calls, std::vector<int>{1});
  frames(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // Extra frames show that a finished sequence doesn't fire its callbacks again.
  frames(10);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ActionTiming, SequenceCatchesUpWhenOneFrameSpansSeveralSteps) {
  auto node = Node::create();
  scene->addChild(node);
  int calls = 0;
  // Both moves take 0.01 s together, less than one frame of about 0.0167 s, so the sequence has to
  // complete each step it passes over, not just the last one.
  node->runAction(Sequence::create(MoveBy::create(0.005f, Vec2(5, 0)), MoveBy::create(0.005f, Vec2(0, 7)),
                                   CallFunc::create([&] { ++calls; })));
  frames(1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 5);
  EXPECT_FLOAT_EQ(node->getPositionY(), 7);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, SpawnRunsChildrenTogetherForTheLongestDuration) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(Spawn::create(MoveBy::create(0.05f, Vec2(30, 0)), ScaleTo::create(0.1f, 3.0f)));
  // After 0.05 s the move is complete while the scale is halfway from 1 to 3, hence 2; the spawn
  // lives on until the longer child ends.
  frames(3);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);
  EXPECT_NEAR(node->getScale(), 2.0f, 1e-3);
  frames(3);
  EXPECT_FLOAT_EQ(node->getScale(), 3.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, EasingRemapsTimeButKeepsEndpoints) {
  struct Case {
    const char* name;
    RefPtr<ActionInterval> (*make)(ActionInterval*);
    float atHalf;
  };
  // Values at time 0.5 with rate 2: ease in gives 0.5^2 = 0.25, ease out 0.5^(1/2) = 0.7071. The
  // back ease is negative because it first pulls away from the target, so the node stands near
  // -8.77 at the half.
  const Case cases[] = {
      {"easeIn2", [](ActionInterval* a) -> RefPtr<ActionInterval> { return EaseIn::create(a, 2); }, 0.25f},
      {"easeOut2", [](ActionInterval* a) -> RefPtr<ActionInterval> { return EaseOut::create(a, 2); }, 0.70710677f},
      {"easeInOut2", [](ActionInterval* a) -> RefPtr<ActionInterval> { return EaseInOut::create(a, 2); }, 0.5f},
      {"backIn", [](ActionInterval* a) -> RefPtr<ActionInterval> { return EaseBackIn::create(a); }, -0.0876975f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(c.make(MoveBy::create(0.1f, Vec2(100, 0))));
    frames(3);
    EXPECT_NEAR(node->getPositionX(), 100 * c.atHalf, 0.01);
    frames(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  }
}

TEST_F(ActionTiming, RepeatRunsWholeLoopsAndRepeatForeverKeepsTheRhythm) {
  auto node = Node::create();
  scene->addChild(node);
  // MoveBy is relative, so three loops of 3 frames add up to x = 3 at frame 9 exactly.
  node->runAction(Repeat::create(MoveBy::create(0.05f, Vec2(1, 0)), 3));
  auto spinner = Node::create();
  scene->addChild(spinner);
  spinner->runAction(RepeatForever::create(RotateBy::create(0.1f, 90)));
  frames(9);
  EXPECT_FLOAT_EQ(node->getPositionX(), 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  frames(3);  // 12 frames = 0.2 s = two full turns of 90
  EXPECT_NEAR(spinner->getRotation(), 180, 1e-3);
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTiming, ActionsOnlyTickWhileTheNodeIsInTheRunningScene) {
  auto node = Node::create();
  // The node has no parent yet, so the action is held without using up time: the full 6 frames are
  // still needed after addChild.
  node->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
  frames(3);
  EXPECT_EQ(node->getPositionX(), 0);
  scene->addChild(node);
  frames(6);
  EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTiming, RemovingANodeStopsItsActionsAndTimersAndThoseOfItsChildren) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int ticks = 0;
  child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  // An interval of 0 ticks once per frame, which gives 2 ticks after 2 frames.
  child->schedule([&](float) { ++ticks; }, 0, "tick");
  frames(2);
  EXPECT_EQ(ticks, 2);
  // Only the parent is removed, yet the child's action and timer go with it. Adding the parent
  // back must not revive them, so the tick count and x stay put.
  parent->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0);
  float x = child->getPositionX();
  scene->addChild(parent);
  frames(5);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(child->getPositionX(), x);
}

TEST_F(ActionTiming, RemoveSelfInsideASequenceDetachesTheNodeSafely) {
  auto node = Node::create();
  scene->addChild(node);
  int after = 0;
  // The delay runs out on the second frame (2/60 s is past 0.02 s), and RemoveSelf then cleans up
  // the node while its own sequence is being stepped.
  node->runAction(Sequence::create(DelayTime::create(0.02f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
  Node* raw = node.get();
  node.reset();  // the scene and the action manager hold it now
  frames(3);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(after, 0);  // cleanup stopped the rest of the sequence
  (void)raw;
}

TEST_F(ActionTiming, ActionsStartedFromACallbackBeginOnTheNextFrame) {
  auto node = Node::create();
  scene->addChild(node);
  // The callback adds an action to the node while that node's actions are being stepped. The new
  // move gets no time from the current frame, so it needs 3 more frames to finish.
  node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(0.05f, Vec2(30, 0))); }));
  frames(1);
  EXPECT_EQ(node->getPositionX(), 0);
  frames(3);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionTiming, NodesStepInTheOrderTheyGotActionsThroughDetachesAndRemovals) {
  std::string order;
  // Logs its letter once per frame, since each loop lasts exactly one frame.
  auto logger = [&](char name) {
    return RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f / 60), CallFunc::create([&order, name] { order += name; })));
  };
  auto frame = [&] {
    order.clear();
    frames(1);
    return order;
  };
  RefPtr<Node> a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  for (Node* n : {a.get(), b.get(), c.get(), d.get()}) scene->addChild(n);
  // A one-shot action: it logs on the first frame and then leaves a with no actions.
  a->runAction(CallFunc::create([&] { order += 'a'; }));
  b->runAction(logger('b'));
  c->runAction(logger('c'));
  EXPECT_EQ(frame(), "abc");
  a->runAction(logger('a'));  // a had lost all its actions: it comes last now
  EXPECT_EQ(frame(), "bca");
  scene->removeChild(b, false);  // detached, not cleaned up: paused in its place
  EXPECT_EQ(frame(), "ca");
  // Attaching b again resumes its kept action in its old place, ahead of c and a.
  scene->addChild(b);
  EXPECT_EQ(frame(), "bca");
  // Removal with cleanup drops c from the order, and d, which gets its first action only now,
  // joins behind a although it has been in the scene from the start.
  c->removeFromParent();
  d->runAction(logger('d'));
  EXPECT_EQ(frame(), "bad");
  EXPECT_EQ(c->getNumberOfRunningActions(), 0);
  EXPECT_EQ(d->getNumberOfRunningActions(), 1);
}
