/*
 * Tests a batch that plays many copies of one layout file by reusing its reads. A test creates a
 * batch under a node, fills it with ready reads, starts them at points and advances frames; a
 * finished read goes from playing back to free. What a read shows is compared with an ordinary
 * read of the same file or with an earlier run, through a text of its children's state and through
 * the quads in the Director's display list. Particle emitters are checked apart, because their
 * bursts are drawn by systems the batch shares among its reads.
 */
#include "engine/io/LayoutBatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "CallbackOwner.h"
#include "ErrorLines.h"
#include "engine/actions/InstantActions.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutReader.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Director.h"
#include "support/TestDataFixture.h"

using namespace engine;

namespace {

constexpr const char* kEffect = "layout/batch_effect.json";

// What a player sees of a read's nodes, emitters aside, by kind (drawing
// sorts the children of one and not yet of the other).
std::string looks(const Node* root) {
  // The key is the child's type and z order, so two children alike in both would overwrite each
  // other; a layout compared this way needs them to differ. The root's own position is left out,
  // so reads started at different points compare equal.
  std::map<std::string, std::string> byKind;
  for (const auto& child : root->getChildren()) {
    if (dynamic_cast<const ParticleSystem*>(child.get())) continue;
    char line[160];
    std::snprintf(line, sizeof line, "pos %.3f,%.3f scale %.3f,%.3f op %d vis %d\n", child->getPosition().x,
                  child->getPosition().y, child->getScaleX(), child->getScaleY(), child->getOpacity(),
                  child->isVisible());
    byKind[typeid(*child).name() + std::to_string(child->getLocalZOrder())] = line;
  }
  std::string text;
  for (const auto& [name, line] : byKind) text += name + ": " + line;
  return text;
}

// The centres of the quads drawn last frame from `source`, in design space.
std::vector<Vec2> drawn(const Node* source) {
  std::vector<Vec2> centres;
  const DisplayList& list = Director::getInstance()->getDisplayList();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.source != source) continue;
    // A quad is six vertices, the first and sixth being opposite corners whose mean is the centre.
    // A command with first 12 and count 12 gives v = 12 and 18.
    for (uint32_t v = cmd.first; v + 5 < cmd.first + cmd.count; v += 6)
      centres.push_back((list.vertices()[v].position + list.vertices()[v + 5].position) / 2);
  }
  return centres;
}

// Compares index by index, so the quads must also come in the same order.
void expectSameQuads(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3);
  }
}

class LayoutBatchTest : public TestDataFixture {
 protected:
  RefPtr<LayoutBatch> batchOn(Node* parent, const char* file = kEffect) {
    RefPtr<LayoutBatch> batch = LayoutBatch::create(file, batchOwner.get());
    parent->addChild(batch);
    return batch;
  }
  // Separate owners for the ordinary read and the batch, so their callback counts can be compared
  // frame by frame.
  RefPtr<CallbackOwner> freshOwner = makeRef<CallbackOwner>();
  RefPtr<CallbackOwner> batchOwner = makeRef<CallbackOwner>();
};

}  // namespace

TEST_F(LayoutBatchTest, AStartedReadPlaysAsAFreshReadRunByItsTimeline) {
  auto board = Node::create();
  // The offset makes the parent's transform matter: bursts drawn as if the batch sat at the
  // scene's origin would miss the ordinary read's quads.
  board->setPosition(30, 20);
  scene->addChild(board);
  RefPtr<LayoutBatch> batch = batchOn(board);
  batch->fill(1);
  ASSERT_EQ(batch->getBurstSystems().size(), 1u);
  const ParticleSystem* bursts = batch->getBurstSystems()[0].get();

  // Both start inside a frame's update, as the removal pass starts effects.
  RefPtr<Node> fresh;
  Node* read = nullptr;
  board->runAction(CallFunc::create([&] {
    LayoutReader reader;
    fresh = reader.readNodeGraphFromFile(kEffect, freshOwner.get());
    fresh->setPosition(12, 34);
    board->addChild(fresh);
    read = batch->start(Vec2(12, 34));
  }));
  frames(1);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(batch->getPlayingCount(), 1u);
  const Node* freshEmitter =
      fresh->findDescendant([](Node* node) { return dynamic_cast<ParticleSystem*>(node) != nullptr; });
  ASSERT_NE(freshEmitter, nullptr);

  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(batchOwner->calls, freshOwner->calls);
    // The owner's finish callback removes the root from its parent, so having a parent means the
    // ordinary read is still playing.
    const bool freshShown = fresh->getParent() != nullptr;
    EXPECT_EQ(batch->getPlayingCount(), freshShown ? 1u : 0u) << "put away on the frame the fresh read ends";
    if (freshShown) {
      ASSERT_EQ(looks(read), looks(fresh.get()));
      expectSameQuads(drawn(read->getChildren()[0].get()), drawn(fresh->getChildren()[0].get()));
      expectSameQuads(drawn(bursts), drawn(freshEmitter));
    } else {
      // The pointer is still good here because the batch keeps the finished read for reuse, but
      // nothing of it may be drawn.
      EXPECT_TRUE(drawn(read->getChildren()[0].get()).empty());
    }
    frames(1);
  }
  EXPECT_EQ(batchOwner->calls["half"], 1);
  EXPECT_EQ(batchOwner->calls["actionFinishCallback"], 1);
  EXPECT_EQ(batch->getFreeCount(), 1u);
}

TEST_F(LayoutBatchTest, ReadsComeBackForTheNextStartAsFreshAndDrawInStartOrder) {
  RefPtr<LayoutBatch> batch = batchOn(scene.get());
  batch->fill(1);
  Node* first = batch->start(Vec2(10, 10));
  Node* second = batch->start(Vec2(20, 20));  // none was free: read on the spot
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(batch->getFreeCount(), 0u);
  frames(1);
  const DisplayList& list = Director::getInstance()->getDisplayList();
  // Gives the index of the first command drawn from the read's first child, or -1 if there is
  // none. The list is held by reference, so the same lambda serves after later frames.
  auto commandOf = [&](const Node* read) {
    for (size_t i = 0; i < list.commands().size(); ++i)
      if (list.commands()[i].source == read->getChildren()[0].get()) return int(i);
    return -1;
  };
  // Needed before the comparison below, since -1 for an undrawn first read would also count as
  // less.
  EXPECT_GE(commandOf(first), 0);
  EXPECT_LT(commandOf(first), commandOf(second));

  frames(40);
  EXPECT_EQ(batch->getPlayingCount(), 0u);
  // Both are kept: the one from the fill and the one read on the spot.
  EXPECT_EQ(batch->getFreeCount(), 2u);
  EXPECT_EQ(commandOf(first), -1);
  // An unplayed read gives the file's starting values. A reused read must match them, with nothing
  // left over from its last run.
  const std::string freshLooks = [&] {
    LayoutReader reader;
    return looks(reader.readNodeGraphFromFile(kEffect, nullptr).get());
  }();
  Node* again = batch->start(Vec2(30, 30));
  EXPECT_TRUE(again == first || again == second) << "no read made anew";
  EXPECT_EQ(looks(again), freshLooks) << "a track that starts later shows the file's value till then";
}

TEST_F(LayoutBatchTest, AFileThatCannotBeReadStartsNothing) {
  LogCapture log;
  RefPtr<LayoutBatch> batch = batchOn(scene.get(), "layout/missing_effect.json");
  batch->fill(3);
  EXPECT_EQ(batch->getFreeCount(), 0u);
  EXPECT_EQ(log.errors.size(), 1u) << "the reader says why, once for the fill";
  // A start with no free read tries the file again, which logs the second error checked below at
  // index 1.
  EXPECT_EQ(batch->start(Vec2(1, 1)), nullptr);
  EXPECT_TRUE(errorLineHolds(log, 2, 1, {"missing_effect.json"}));
  frames(2);
  EXPECT_EQ(batch->getPlayingCount(), 0u);
}

TEST_F(LayoutBatchTest, AFileOfBurstsAloneKeepsOneReadAndItsStartsOnlyBurst) {
  RefPtr<LayoutBatch> batch = batchOn(scene.get(), "layout/batch_bursts.json");
  batch->fill(4);
  EXPECT_EQ(batch->getFreeCount(), 1u) << "one read finds the emitters";
  ASSERT_EQ(batch->getBurstSystems().size(), 1u);
  const ParticleSystem* bursts = batch->getBurstSystems()[0].get();
  Node* first = batch->start(Vec2(10, 10));
  Node* second = batch->start(Vec2(40, 20));
  ASSERT_NE(first, nullptr);
  // With nothing but bursts in the file, a start has no nodes of its own to play. Both calls
  // return the one kept read, which stays free and is never counted as playing.
  EXPECT_EQ(first, second);
  EXPECT_EQ(batch->getPlayingCount(), 0u);
  EXPECT_EQ(batch->getFreeCount(), 1u);
  EXPECT_EQ(bursts->getActiveBursts(), 2u);
  // Seven frames at 60 per second are about 0.117 s, just past that tenth of a second.
  frames(7);  // its first particle is born a tenth of a second in
  // Each burst from its own start, offset as the emitter sits in the file.
  std::vector<Vec2> origins;
  for (const ParticleSystem::Particle& p : bursts->getParticles()) origins.push_back(p.origin);
  ASSERT_EQ(origins.size(), 2u);
  // The emitter sits at (3, 5) in the file, so starts at (10, 10) and (40, 20) give (13, 15) and
  // (43, 25). Either order is accepted.
  for (const Vec2& origin : origins)
    EXPECT_TRUE(origin == Vec2(13, 15) || origin == Vec2(43, 25)) << origin.x << "," << origin.y;
  frames(60);
  EXPECT_EQ(bursts->getActiveBursts(), 0u);
  EXPECT_EQ(batch->getFreeCount(), 1u);
}

TEST_F(LayoutBatchTest, ReadsStartedFramesApartKeepTheirOwnClocks) {
  RefPtr<LayoutBatch> batch = batchOn(scene.get());
  batch->fill(2);
  // What one read shows frame by frame while it plays alone.
  std::vector<std::string> alone;
  Node* read = batch->start(Vec2(10, 10));
  // Entry i holds the look after i frames. The cap of 100 ends the loop if the read never
  // finishes.
  while (batch->getPlayingCount() == 1 && alone.size() < 100) {
    alone.push_back(looks(read));
    frames(1);
  }
  // Makes sure the run is long enough for two reads seven frames apart to overlap.
  ASSERT_GT(alone.size(), 20u);

  constexpr size_t kLag = 7;
  Node* early = batch->start(Vec2(10, 10));
  frames(int(kLag));
  Node* late = batch->start(Vec2(20, 20));
  for (size_t frame = 0; frame < alone.size(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The early read is kLag frames ahead. With 30 recorded looks it plays while frame < 23 and
    // shows alone[frame + 7], while the late one shows alone[frame].
    const bool earlyPlays = frame + kLag < alone.size();
    ASSERT_EQ(batch->getPlayingCount(), earlyPlays ? 2u : 1u);
    EXPECT_EQ(looks(late), alone[frame]);
    if (earlyPlays) {
      EXPECT_EQ(looks(early), alone[frame + kLag]);
    }
    frames(1);
  }
  // The loop advanced as many frames as the lone run lasted, so the late read has just ended too.
  EXPECT_EQ(batch->getPlayingCount(), 0u);
  EXPECT_EQ(batch->getFreeCount(), 2u);
}
