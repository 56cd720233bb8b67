// A flight must move its target frame for frame as the chain of curve,
// scale and turn actions it stands for, land when the chain's callback
// would run, and fly its next course as a fresh chain would.
#include "engine/actions/BezierFlight.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using BezierFlightTest = EngineFixture;

// One flight to compare: the node's start, the curve with its two control points and end point,
// the scale to reach and the degrees to turn by. With degrees at 0 the chain gets no turn action
// at all.
struct Course {
  const char* name;
  float duration, endScale, degrees;
  Vec2 start;
  BezierConfig curve;
};

TEST_F(BezierFlightTest, FliesEachCourseAsTheChainOfActionsWould) {
  const std::vector<Course> courses = {
      {"spinning, to a far corner", 1.3f, 0.8f, 360, {120, 300}, {{120, 200}, {-80, 200}, {610, 1180}}},
      {"straight up, not turning", 1.2f, 0.5f, 0, {400, 90}, {{400, -10}, {600, -10}, {400, 1100}}},
      {"shorter than a long frame", 0.04f, 0.8f, 360, {10, 10}, {{10, -90}, {210, -90}, {300, 300}}},
  };
  // Uneven frames, as a desktop's real clock gives them.
  const float steps[] = {1.0f / 60, 1.0f / 144, 1.0f / 30, 0.05f, 1.0f / 60, 0.001f};

  // This node and its flight are reused for all courses, so state left over from one course would
  // show up as a difference in the next.
  auto flown = Node::create();
  scene->addChild(flown);
  // Both landing callbacks capture the frame counter by reference and record the frame they run
  // in; -1 means not landed yet.
  int frame = 0, flownLanded = -1, chainLanded = -1, landings = 0;
  auto flight = BezierFlight::create([&](Node* node) {
    EXPECT_EQ(node, flown.get());
    flownLanded = frame;
    ++landings;
  });
  // One flight, aimed again for every course, on the node it flew before.
  for (const Course& course : courses) {
    SCOPED_TRACE(course.name);
    auto chained = Node::create();
    scene->addChild(chained);
    for (Node* node : {flown.get(), chained.get()}) {
      node->setPosition(course.start);
      // Unequal scales on the two axes make each axis interpolate from its own start to the common
      // end scale.
      node->setScale(0.9f, 0.7f);
      node->setRotation(course.degrees ? 15 : 0);
    }
    std::vector<RefPtr<FiniteTimeAction>> together = {BezierTo::create(course.duration, course.curve),
                                                      ScaleTo::create(course.duration, course.endScale)};
    if (course.degrees) together.push_back(RotateBy::create(course.duration, course.degrees));
    chained->runAction(Sequence::create(Spawn::create(together), CallFunc::create([&] { chainLanded = frame; }),
                                        RemoveSelf::create()));
    flight->aim(course.duration, course.curve, course.endScale, course.degrees);
    flown->runAction(flight.get());

    flownLanded = chainLanded = -1;
    landings = 0;
    // The loop stops once the chain lands; 200 frames is only a guard, as six steps add up to
    // about 0.125 s and the longest course needs 1.3 s.
    for (frame = 0; frame < 200 && chainLanded < 0; ++frame) {
      Director::getInstance()->mainLoop(steps[frame % 6]);
      // Compared with exact equality, so the flight's arithmetic must give the same floats as the
      // separate actions, not merely close ones. The landing frame is compared too: the chained
      // node is detached by then but still held here.
      ASSERT_EQ(flown->getPosition(), chained->getPosition()) << "frame " << frame;
      ASSERT_EQ(flown->getScaleX(), chained->getScaleX()) << "frame " << frame;
      ASSERT_EQ(flown->getScaleY(), chained->getScaleY()) << "frame " << frame;
      ASSERT_EQ(flown->getRotation(), chained->getRotation()) << "frame " << frame;
    }
    EXPECT_EQ(flownLanded, chainLanded);
    EXPECT_EQ(chained->getParent(), nullptr);
    EXPECT_EQ(flown->getPosition(), course.curve.endPosition);
    // Further frames would expose a second landing or an action left running.
    frames(3);
    EXPECT_EQ(landings, 1) << "lands once";
    EXPECT_EQ(flown->getNumberOfRunningActions(), 0) << "done on landing";
  }
}

TEST_F(BezierFlightTest, ALandingThatRemovesTheTargetEndsTheFlight) {
  auto node = Node::create();
  scene->addChild(node);
  // The callback detaches the node, and so cleans up its actions, while the flight itself is being
  // stepped.
  auto flight = BezierFlight::create([](Node* landed) { landed->removeFromParent(); });
  flight->aim(0.1f, {{0, 10}, {10, 10}, {20, 0}}, 1, 0);
  node->runAction(flight.get());
  // Six frames make up the 0.1 s, so the landing falls on the last of them; the node must already
  // be at the curve's end when it is removed.
  frames(6);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_EQ(node->getPosition(), Vec2(20, 0));
}

}  // namespace
