/*
 * Checks that layout reads made ahead of time can stand in for fresh ones. A stock is filled with
 * waiting reads and take() hands one out; the first test turns a stocked and a fresh tree into
 * text and compares them frame by frame. The second changes the search paths in between, after
 * which a waiting read must be dropped and the layout read anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/io/LayoutReader.h"
#include "engine/io/LayoutStock.h"
#include "engine/io/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "support/TestDataFixture.h"

using namespace engine;

namespace {

constexpr const char* kEffect = "layout/burst_effect.json";

class LayoutStockTest : public TestDataFixture {};

// Everything a user can see or ask of a read, node by node, depth first.
std::string describe(Node* node) {
  char line[320];
  // Floats are rounded to two or three decimals, so smaller differences may not show. Particles,
  // added below, are compared by number and state, not by place.
  std::snprintf(line, sizeof line, "pos %.3f,%.3f scale %.3f,%.3f rot %.2f vis %d rgb %d,%d,%d op %d z %d tag %d kids %zu acts %d",
                node->getPosition().x, node->getPosition().y, node->getScaleX(), node->getScaleY(), node->getRotation(),
                node->isVisible(), node->getColor().r, node->getColor().g, node->getColor().b, node->getOpacity(),
                node->getLocalZOrder(), node->getTag(), node->getChildrenCount(), node->getNumberOfRunningActions());
  std::string text = line;
  if (auto* label = dynamic_cast<Label*>(node)) text += " label " + label->getBMFontFilePath() + " '" + label->getString() + "'";
  if (auto* particles = dynamic_cast<ParticleSystem*>(node))
    text += " particles " + std::to_string(particles->getParticleCount()) + (particles->isActive() ? " on" : " off");
  if (auto* timelines = dynamic_cast<TimelineManager*>(node->getUserObject()))
    text += " running '" + timelines->getRunningSequenceName() + "'";
  text += "\n";
  // Children follow in their stored order, so a different order can make the texts differ too.
  for (const auto& child : node->getChildren()) text += "  " + describe(child.get());
  return text;
}

}  // namespace

TEST_F(LayoutStockTest, AStockedReadIsAFreshReadThroughItsWholeRun) {
  LayoutStock stock = LayoutStock::ofReads(kEffect, nullptr);
  stock.fill(1);
  ASSERT_EQ(stock.size(), 1u);
  RefPtr<Node> stocked = stock.take().root;
  ASSERT_NE(stocked, nullptr);
  EXPECT_EQ(stock.size(), 0u);
  LayoutReader reader;
  RefPtr<Node> fresh = reader.readNodeGraphFromFile(kEffect, nullptr);
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(describe(stocked.get()), describe(fresh.get())) << "waiting";

  // Both go into the same scene and so advance by the same frames.
  for (Node* effect : {stocked.get(), fresh.get()}) {
    effect->setPosition(12, 34);
    scene->addChild(effect, 1);
  }
  // The comparison comes before each step, so frame 0 is the state just after entering the scene.
  for (int frame = 0; frame < 45; ++frame) {
    ASSERT_EQ(describe(stocked.get()), describe(fresh.get())) << "frame " << frame;
    frames(1);
  }
}

TEST_F(LayoutStockTest, ReadsMadeBeforeTheSearchPathsChangedAreNotHandedOut) {
  LayoutStock stock = LayoutStock::ofReads(kEffect, nullptr);
  stock.fill(2);
  ASSERT_NE(stock.take().root, nullptr);
  // A new search path can make the same name lead to another file, so the one read still waiting
  // may be out of date.
  FileUtils::getInstance()->addSearchPath(DRUPELLE_TEST_DATA "/layout", false);
  RefPtr<Node> second = stock.take().root;
  ASSERT_NE(second, nullptr) << "read on the spot";
  EXPECT_EQ(stock.size(), 0u) << "the other waiting read was let go";
  stock.fill(1);
  EXPECT_EQ(stock.size(), 1u);
}
