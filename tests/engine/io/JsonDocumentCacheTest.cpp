// The parsed-document cache must never serve a stale or foreign document.
#include "engine/io/JsonDocumentCache.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"

using engine::JsonDocumentCache;

namespace {

class JsonDocumentCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileUtils::destroyInstance(); }
  void TearDown() override {
    JsonDocumentCache::instance().clear();
    engine::FileUtils::destroyInstance();
  }
  // The "v" of the document, -1 when it has none, -2 when it is not served.
  int value(const std::string& name) {
    JsonDocumentCache::Fault fault;
    std::string detail;
    auto document = JsonDocumentCache::instance().find(name, fault, detail);
    if (!document) return -2;
    return document->value("v", -1);
  }
  // A rewritten file is seen from the next frame on.
  static void nextFrame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
  TempDir first, second;
};

TEST_F(JsonDocumentCacheTest, FollowsRewrittenFilesAndChangedSearchPathsAndKeepsNoFaults) {
  first.write("a.json", R"({"v": 1})");
  second.write("a.json", R"({"v": 2})");
  engine::FileUtils::getInstance()->setSearchPaths({first.path()});
  EXPECT_EQ(value("a.json"), 1);
  EXPECT_EQ(value("a.json"), 1);
  first.write("a.json", R"({"v": 30})");  // another size: the entry is stale
  nextFrame();
  EXPECT_EQ(value("a.json"), 30);
  engine::FileUtils::getInstance()->setSearchPaths({second.path(), first.path()});
  EXPECT_EQ(value("a.json"), 2) << "the front search path wins now";

  EXPECT_EQ(value("missing.json"), -2);
  second.write("missing.json", R"({"v": 4})");
  EXPECT_EQ(value("missing.json"), 4) << "a file that was missing is found once it exists";

  second.write("bad.json", "{ not json");
  JsonDocumentCache::Fault fault;
  std::string detail;
  EXPECT_EQ(JsonDocumentCache::instance().find("bad.json", fault, detail), nullptr);
  EXPECT_EQ(fault, JsonDocumentCache::Fault::Malformed);
  EXPECT_FALSE(detail.empty());
}

}  // namespace
