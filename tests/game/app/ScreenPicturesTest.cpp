/*
 * Follows the texture cache from the menu to the map and back, checking that large backgrounds are
 * in memory only around the time their own screen shows.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "game/app/HeadlessGameFixture.h"

namespace {

class ScreenPictures : public HeadlessGameFixture {
 protected:
  static bool cached(const char* path) { return engine::TextureCache::getInstance()->getTextureForKey(path); }
};

TEST_F(ScreenPictures, MapPagesAndScreenBackgroundsAreHeldOnlyWhileTheirScreenShows) {
  ASSERT_TRUE(loop.start(app));
  frames(70);
  ASSERT_EQ(sceneName(), "menu");
  EXPECT_FALSE(cached("ui/images/map/1.jpg"));
  EXPECT_FALSE(cached("ui/images/bg/bg1.jpg"));
  EXPECT_TRUE(cached("ui/images/main/bg.jpg"));
  EXPECT_TRUE(cached("ui/images/pause/kuang2.png")) << "the rest stays decoded";

  ASSERT_TRUE(tap("touchPlayBtn"));
  frames(2);
  ASSERT_EQ(sceneName(), "map");
  EXPECT_TRUE(cached("ui/images/map/1.jpg")) << "decoded again as the map was built";
  // The menu background has to be gone only after this further frame, not as soon as the map
  // shows.
  frames(1);
  EXPECT_FALSE(cached("ui/images/main/bg.jpg"));

  // Code 6 is the back key, which leaves the map for the menu.
  engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(6);
  frames(2);
  ASSERT_EQ(sceneName(), "menu");
  EXPECT_FALSE(cached("ui/images/map/1.jpg"));
}

}  // namespace
