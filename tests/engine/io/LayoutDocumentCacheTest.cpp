/*
 * Compares the node trees LayoutReader builds from a cached layout document with those it builds
 * from plain text, and checks that edited, deleted and shadowed files are noticed. Each test
 * writes its layout into a temporary directory on the search path, reads it, and looks at the
 * resulting tree, tag or error line. The document cache and FileUtils are shared by the whole
 * process, so the fixture resets both around each test. Where a test expects the cache to look at
 * a file again, it first lets a frame pass.
 */
#include "engine/io/LayoutDocumentCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ErrorLines.h"
#include "engine/io/BindMember.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// An owner that takes one member and counts the timeline callbacks it gets.
class Owner : public Ref, public MemberAssigner, public SelectorResolver {
 public:
  // Any name but "mSpark" gives false without touching spark. The target is not looked at.
  bool assignMember(Ref* target, const std::string& name, Node* node) override {
    return name == "mSpark" && bindMember(node, name, spark, "tests/Owner");
  }
  MenuCallback resolveMenuSelector(Ref* target, const std::string& name) override { return {}; }
  // The callback keeps a bare pointer to this Owner, so the Owner must still be alive when a
  // timeline fires it. The name is ignored: whatever resolves here counts as a pulse.
  TimelineCallback resolveTimelineCallback(Ref* target, const std::string& name) override {
    return [this](Node*) { ++pulses; };
  }

  RefPtr<Sprite> spark;
  int pulses = 0;
};

// "pulse" scales the spark from 0.5 to 2 over half a second and ends with its callback, so one run
// shows in both the scale and the count. "rest" has no tracks and only gives the cached read a
// second name and duration to reproduce.
constexpr const char* kEffect = R"({
  "root": { "class": "Node", "id": "fx", "tag": 7, "children": [
    { "class": "Sprite", "id": "spark", "file": "render/pic8x4.png", "position": [3, 4], "scale": 0.5,
      "memberName": "mSpark", "memberTarget": "owner" },
    { "class": "Node", "positionPercent": [0.5, 0.5], "zOrder": -1, "children": [
      { "class": "Sprite", "visible": false, "opacity": 99 } ] } ] },
  "timelines": [
    { "name": "pulse", "duration": 0.5, "autoplay": true,
      "tracks": [ { "node": "spark", "property": "scale", "keys": [[0, 0.5], [0.5, 2]] } ],
      "callbacks": [ { "time": 0.5, "name": "onPulse", "target": "owner" } ] },
    { "name": "rest", "duration": 1 } ]
})";

// Everything a read decides about a tree, one line per node.
void describe(const Node* node, std::ostringstream& out, int depth = 0) {
  // Null for a node that is no Sprite, which then prints "-" as its picture, as a Sprite without a
  // texture does.
  const auto* sprite = dynamic_cast<const Sprite*>(node);
  out << std::string(size_t(depth), ' ') << typeid(*node).name() << " tag " << node->getTag() << " at "
      << node->getPositionX() << "," << node->getPositionY() << " scale " << node->getScaleX() << " z "
      << node->getLocalZOrder() << " visible " << node->isVisible() << " opacity " << int(node->getOpacity())
      << " name " << node->getName() << " picture "
      << (sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "-") << "\n";
  // Children follow their parent and are indented by depth, so two texts match only if the shape
  // and child order of the trees match as well as the fields.
  for (const auto& child : node->getChildren()) describe(child, out, depth + 1);
}

std::string describe(const Node* node) {
  std::ostringstream out;
  describe(node, out);
  return out.str();
}

class LayoutCache : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The temporary directory supplies the layouts, the test data the pictures they name.
    FileUtils::getInstance()->setSearchPaths({dir.path(), DRUPELLE_TEST_DATA});
    LayoutDocumentCache::clear();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the base fixture was set up first and goes last.
    LayoutDocumentCache::clear();
    FileUtils::destroyInstance();
    EngineFixture::TearDown();
  }

  // The file under a name of its own, so no other test shares its cache entry.
  std::string write(const std::string& text) {
    // Writing again replaces the text under the same name. The name returned is relative, so reads
    // find the file through the search paths.
    dir.write("cache/effect.json", text);
    return "cache/effect.json";
  }

  TempDir dir;
};

TEST_F(LayoutCache, ACachedReadBuildsWhatAFreshReadBuilds) {
  const std::string file = write(kEffect);
  Owner first, cached, fresh;
  LayoutReader firstReader, cachedReader, freshReader;
  RefPtr<Node> a = firstReader.readNodeGraphFromFile(file, &first);
  RefPtr<Node> b = cachedReader.readNodeGraphFromFile(file, &cached);
  // Reading from a string gives the reference tree. The file name is passed along, but the entry
  // count below still has to be one.
  RefPtr<Node> c = freshReader.readNodeGraphFromString(kEffect, file, &fresh);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(LayoutDocumentCache::size(), 1u);
  EXPECT_EQ(LayoutDocumentCache::get(file), LayoutDocumentCache::get(file));

  EXPECT_EQ(describe(b), describe(c));
  EXPECT_EQ(describe(b), describe(a));
  // Each read binds its own tree to its own owner.
  ASSERT_TRUE(cached.spark && fresh.spark);
  EXPECT_EQ(cached.spark->getParent(), b.get());
  EXPECT_NE(cached.spark, first.spark);
  TimelineManager* timelines = cachedReader.getAnimationManager();
  ASSERT_NE(timelines, nullptr);
  EXPECT_EQ(timelines->getTimelineNames(), freshReader.getAnimationManager()->getTimelineNames());
  EXPECT_EQ(timelines->getRunningSequenceName(), "pulse");
  EXPECT_FLOAT_EQ(timelines->getSequenceDuration("rest"), 1);

  // The cached read's timeline drives its own nodes and calls its own owner.
  scene->addChild(b);
  // At 1/60 s a frame, 30 frames make the 0.5 s of "pulse"; one more puts its last key and its
  // callback surely behind.
  frames(31);
  EXPECT_FLOAT_EQ(cached.spark->getScale(), 2);
  // The first tree was never added to the scene, so its own timeline has not moved and the scale
  // is still the file's 0.5.
  EXPECT_FLOAT_EQ(first.spark->getScale(), 0.5f);
  EXPECT_EQ(cached.pulses, 1);
  EXPECT_EQ(first.pulses, 0);
}

TEST_F(LayoutCache, AChangedFileIsReadAgainFromTheNextFrame) {
  frames(1);  // from the first frame on, a file is looked at once a frame
  const std::string file = write(R"({"root": {"class": "Node", "tag": 1}})");
  LayoutReader reader;
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 1);
  // Each rewrite in this test also changes the length of the text, so a change shows in the file
  // size even if two writes get the same timestamp.
  write(R"({"root": {"class": "Node", "tag": 22}})");
  frames(1);
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 22);
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 22);

  LogCapture log;
  // Both closing braces are left off, so the parse fails. The read must give null instead of
  // falling back on the good document from before.
  write(R"({"root": {"class": "Node", "tag": 3)");
  frames(1);
  EXPECT_EQ(reader.readNodeGraphFromFile(file), nullptr);
  EXPECT_EQ(reader.getAnimationManager(), nullptr);
  EXPECT_TRUE(oneErrorLineHolds(log, {file, "malformed JSON"}));
  write(R"({"root": {"class": "Node", "tag": 333}})");
  // No frame passes between the repair and this read: a failed read must not be remembered for the
  // rest of the frame.
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 333);
}

TEST_F(LayoutCache, AFileThatHasGoneReadsAsMissing) {
  const std::string file = write(kEffect);
  Owner owner;
  LayoutReader reader;
  ASSERT_NE(reader.readNodeGraphFromFile(file, &owner), nullptr);
  // The document was read successfully just before, so the cache has had the chance to keep it.
  // After the next frame the read must still fail, and the reader must drop the manager of the
  // earlier read.
  std::filesystem::remove(dir.file(file));
  frames(1);
  LogCapture log;
  EXPECT_EQ(reader.readNodeGraphFromFile(file, &owner), nullptr);
  EXPECT_EQ(reader.getAnimationManager(), nullptr);
  EXPECT_TRUE(oneErrorLineHolds(log, {file, "cannot read the file"}));
}

TEST_F(LayoutCache, NewSearchPathsFindTheirOwnFile) {
  const std::string file = write(R"({"root": {"class": "Node", "tag": 1}})");
  LayoutReader reader;
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 1);
  TempDir overlay;
  overlay.write(file, R"({"root": {"class": "Node", "tag": 2}})");
  // The overlay holds the same relative name with another tag. No frame is run, so the new path
  // has to take effect at once, which a cache keyed on the relative name alone would not manage.
  FileUtils::getInstance()->addSearchPath(overlay.path(), true);
  EXPECT_EQ(reader.readNodeGraphFromFile(file)->getTag(), 2);
}

}  // namespace
