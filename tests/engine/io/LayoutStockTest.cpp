#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/actions/IntervalActions.h"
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

class LayoutStockTest : public TestDataFixture {
 protected:
  static LayoutStock recyclingStock() {
    LayoutStock stock = LayoutStock::ofReads(kEffect, nullptr);
    stock.setRecycling(true);
    return stock;
  }

  // A run as a user makes it: placed, recoloured, relabelled, another
  // timeline started and stopped, an action of its own, played past its end.
  static void useAndEnd(Node* effect, Node* parent) {
    effect->setPosition(40, 50);
    parent->addChild(effect, 3, 7);
    effect->runAction(MoveBy::create(2.0f, Vec2(100, 0)));
    auto* label = dynamic_cast<Label*>(effect->getChildren()[1].get());
    ASSERT_NE(label, nullptr);
    label->setString("900");
    effect->getChildren()[0]->setColor(Color3B(10, 20, 30));
    auto* timelines = dynamic_cast<TimelineManager*>(effect->getUserObject());
    ASSERT_NE(timelines, nullptr);
    frames(6);
    timelines->runTimeline("other");
    frames(6);
    timelines->runTimeline("play");
    frames(60);  // the emitter has removed itself by now
    effect->removeFromParent();
  }
};

// Everything a user can see or ask of a read, node by node, depth first.
std::string describe(Node* node) {
  char line[320];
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
  for (const auto& child : node->getChildren()) text += "  " + describe(child.get());
  return text;
}

}  // namespace

TEST_F(LayoutStockTest, AReadTakenBackIsAFreshReadThroughItsWholeRun) {
  LayoutStock stock = recyclingStock();
  stock.fill(1);
  RefPtr<Node> first = stock.take().root;
  ASSERT_NE(first, nullptr);
  const size_t emitters = first->getChildrenCount();
  useAndEnd(first.get(), scene.get());
  ASSERT_LT(first->getChildrenCount(), emitters) << "the emitter should have left on its own";
  Node* used = first.get();
  first = nullptr;
  frames(1);

  EXPECT_EQ(stock.reclaim(1), 1u);
  EXPECT_EQ(stock.lent(), 0u);
  RefPtr<Node> reused = stock.take().root;
  EXPECT_EQ(reused.get(), used) << "taken back, not read again";
  LayoutReader reader;
  RefPtr<Node> fresh = reader.readNodeGraphFromFile(kEffect, nullptr);
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(describe(reused.get()), describe(fresh.get())) << "waiting";

  for (Node* effect : {reused.get(), fresh.get()}) {
    effect->setPosition(12, 34);
    scene->addChild(effect, 1);
  }
  for (int frame = 0; frame < 45; ++frame) {
    ASSERT_EQ(describe(reused.get()), describe(fresh.get())) << "frame " << frame;
    frames(1);
  }
}

TEST_F(LayoutStockTest, OnlyReadsThatLeftAndThatNobodyHoldsComeBack) {
  LayoutStock stock = recyclingStock();
  RefPtr<Node> effect = stock.take().root;  // made on the spot: the stock was empty
  ASSERT_NE(effect, nullptr);
  scene->addChild(effect);
  frames(1);
  EXPECT_EQ(stock.reclaim(4), 0u) << "still on the scene";
  effect->removeFromParent();
  frames(1);
  EXPECT_EQ(stock.reclaim(4), 0u) << "still held by its user";
  effect = nullptr;
  EXPECT_EQ(stock.reclaim(4, 0), 0u) << "none to put back this time";
  EXPECT_EQ(stock.lent(), 1u);
  EXPECT_EQ(stock.reclaim(4), 1u);
  EXPECT_EQ(stock.size(), 1u);

  // A full stock lets a done read go instead.
  for (int i = 0; i < 2; ++i) {
    RefPtr<Node> taken = stock.take().root;
    scene->addChild(taken);
    taken->removeFromParent();
  }
  frames(1);
  EXPECT_EQ(stock.reclaim(1), 1u);
  EXPECT_EQ(stock.size(), 1u);
  EXPECT_EQ(stock.lent(), 0u);
}
