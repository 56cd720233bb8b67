/*
 * Tests how pictures enter and leave the shared texture cache. An asynchronous request passes
 * through two stages: the file is decoded, then a later frame puts the texture in the cache and
 * runs the callback. The tests drive these apart, with waitForPendingLoads or decodePending for
 * the first and frames for the second, and recordInto notes what each callback received. The cache
 * is one shared instance, and the tests that check getTextureCount need it to hold nothing of
 * their neighbours'.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/LogCapture.h"
#include "support/RenderFixture.h"

using namespace engine;

using TextureCacheTest = RenderFixture;

namespace {

// What one async completion saw.
struct Completion {
  Texture* texture = nullptr;
  std::thread::id thread;
};

// The callback keeps a reference to the vector, so the vector must outlive the frame that
// delivers. The thread id is read inside the callback and so names the delivering thread, not the
// requesting one.
std::function<void(Texture*)> recordInto(std::vector<Completion>& out) {
  return [&out](Texture* t) { out.push_back({t, std::this_thread::get_id()}); };
}

}  // namespace

TEST_F(TextureCacheTest, AsyncLoadCompletesOnTheMainThreadInALaterFrameAndFillsTheCache) {
  auto* cache = TextureCache::getInstance();
  std::vector<Completion> done;
  cache->addImageAsync("render/pic8x4.png", recordInto(done));
  cache->waitForPendingLoads();
  EXPECT_TRUE(done.empty()) << "decoded, but not delivered until a frame runs";
  EXPECT_EQ(cache->getTextureForKey("render/pic8x4.png"), nullptr);

  frames(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].thread, std::this_thread::get_id());
  ASSERT_NE(done[0].texture, nullptr);
  EXPECT_EQ(done[0].texture->getKey(), "render/pic8x4.png");
  EXPECT_EQ(done[0].texture->getContentSize(), Size(8, 4));
  EXPECT_EQ(cache->getTextureForKey("render/pic8x4.png"), done[0].texture);
  EXPECT_EQ(cache->addImage("render/pic8x4.png"), done[0].texture) << "sync load shares the cache";

  frames(3);
  EXPECT_EQ(done.size(), 1u) << "completes exactly once";
}

// A page without threads: nothing is decoded until its loop asks, and each
// completion still comes at the start of the next frame, as from the thread.
TEST_F(TextureCacheTest, OnTheMainThreadPicturesWaitForTheLoopAndCompleteNextFrame) {
  // The mode belongs to the shared cache, so it is switched back in a destructor. A failed ASSERT
  // returns from the test early, and a plain call at the end would then be skipped, leaving later
  // tests in this mode.
  struct MainThreadDecoding {
    MainThreadDecoding() { TextureCache::getInstance()->decodeOnMainThread(true); }
    ~MainThreadDecoding() { TextureCache::getInstance()->decodeOnMainThread(false); }
  } onMainThread;
  auto* cache = TextureCache::getInstance();
  std::vector<Completion> done;
  cache->addImageAsync("render/pic8x4.png", recordInto(done));
  cache->addImageAsync("render/square16.png", recordInto(done));
  // Two frames are needed to prove this: had the first one decoded a picture, its completion would
  // show up in the second.
  frames(2);
  EXPECT_TRUE(done.empty()) << "nothing decodes until the loop asks";

  // Requests are decoded in the order they were made, so the one file this call handles is pic8x4
  // and square16 stays queued.
  cache->decodePending(0);
  EXPECT_TRUE(done.empty()) << "decoded, but delivered with the next frame";
  frames(1);
  ASSERT_EQ(done.size(), 1u) << "a zero share still decodes one file";
  EXPECT_EQ(done[0].thread, std::this_thread::get_id());
  ASSERT_NE(done[0].texture, nullptr);
  EXPECT_EQ(done[0].texture->getKey(), "render/pic8x4.png");

  cache->waitForPendingLoads();
  frames(1);
  ASSERT_EQ(done.size(), 2u) << "waiting decodes the rest, as a script's frame needs";
  ASSERT_NE(done[1].texture, nullptr);
  EXPECT_EQ(done[1].texture->getContentSize(), Size(16, 16));
}

TEST_F(TextureCacheTest, ACachedPictureStillCompletesNextFrameNotInsideTheCall) {
  auto* cache = TextureCache::getInstance();
  // Loading it synchronously first makes the request below a cache hit. Even then the callback
  // must not run inside addImageAsync, so callers can rely on one order of events whether or not
  // the picture was loaded before.
  Texture* sync = cache->addImage("render/square16.png");
  ASSERT_NE(sync, nullptr);
  std::vector<Completion> done;
  cache->addImageAsync("render/square16.png", recordInto(done));
  EXPECT_TRUE(done.empty());
  frames(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].texture, sync);
}

TEST_F(TextureCacheTest, MissingAndUndecodableFilesCompleteWithNullAndOneErrorLineEach) {
  LogCapture log;
  auto* cache = TextureCache::getInstance();
  std::vector<Completion> done;
  cache->addImageAsync("render/nowhere.png", recordInto(done));
  cache->addImageAsync("render/not_a_picture.png", recordInto(done));
  cache->waitForPendingLoads();
  frames(1);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0].texture, nullptr);
  EXPECT_EQ(done[1].texture, nullptr);
  // The counts are asserted, not just expected, because the indexing below would run past the end
  // of a shorter list. The error lines come in request order.
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("render/nowhere.png"), std::string::npos);
  EXPECT_NE(log.errors[1].find("render/not_a_picture.png"), std::string::npos);
  // A failed load leaves no entry behind, not even a null one.
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ManyRequestsForTheSamePicturesEndUpWithOneTextureEach) {
  auto* cache = TextureCache::getInstance();
  std::vector<Completion> done;
  // Even numbers ask for square16 and odd ones for pic8x4, ten requests each. All are queued
  // before a frame delivers any, so duplicates meet while still pending.
  for (int i = 0; i < 20; ++i)
    cache->addImageAsync(i % 2 ? "render/pic8x4.png" : "render/square16.png", recordInto(done));
  cache->waitForPendingLoads();
  frames(1);
  ASSERT_EQ(done.size(), 20u);
  for (size_t i = 0; i < done.size(); ++i) {
    const char* key = i % 2 ? "render/pic8x4.png" : "render/square16.png";
    // Completion i answers request i, so the order of requests is checked along with the sharing:
    // every duplicate must get the very texture the cache holds.
    EXPECT_EQ(done[i].texture, cache->getTextureForKey(key)) << i;
  }
  EXPECT_EQ(cache->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, TexturesAddedByKeyAreFoundAndRemoved) {
  auto* cache = TextureCache::getInstance();
  // The texture's own key, "made", differs from the one it is added under. Lookup goes by the key
  // given to addTexture.
  auto texture = Texture::createWithPixels(1, 1, {1, 2, 3, 4}, "made");
  cache->addTexture(texture, "heads/friend.png");
  EXPECT_EQ(cache->getTextureForKey("heads/friend.png"), texture.get());
  EXPECT_EQ(cache->addImage("heads/friend.png"), texture.get()) << "a key wins over the file system";
  cache->removeTextureForKey("heads/friend.png");
  EXPECT_EQ(cache->getTextureForKey("heads/friend.png"), nullptr);
  cache->addImage("render/square16.png");
  cache->removeAllTextures();
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, UnusedPicturesOfAFolderAreDroppedAndComeBackWhenAskedFor) {
  auto* cache = TextureCache::getInstance();
  // The RefPtr is what makes this texture count as used. The next one is kept by a raw pointer,
  // which owns nothing and must not be followed once the cache has let go.
  RefPtr<Texture> held = cache->addImage("render/pic8x4.png");
  Texture* unused = cache->addImage("render/square16.png");
  ASSERT_NE(unused, nullptr);
  // The temporary reference ends with this statement, so this texture is unused too. Only its key,
  // outside "render/", keeps it from being removed.
  cache->addTexture(Texture::createWithPixels(1, 1, {1, 2, 3, 4}), "elsewhere/dot.png");

  EXPECT_EQ(cache->removeUnusedTextures("render/"), 1u);
  EXPECT_EQ(cache->getTextureForKey("render/pic8x4.png"), held.get()) << "a sprite still shows it";
  EXPECT_EQ(cache->getTextureForKey("render/square16.png"), nullptr);
  EXPECT_NE(cache->getTextureForKey("elsewhere/dot.png"), nullptr) << "another folder";
  Texture* again = cache->addImage("render/square16.png");
  ASSERT_NE(again, nullptr);
  // The size is compared and not the pointer, since a new texture may be allocated at the freed
  // one's address.
  EXPECT_EQ(again->getContentSize(), Size(16, 16));
}
