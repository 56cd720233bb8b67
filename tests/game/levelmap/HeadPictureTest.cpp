// The avatar's head: the player's social picture from the writable
// directory, when logged in.
#include <filesystem>

#include "app/HostBridge.h"
#include "app/WritableTexture.h"
#include "engine/render/TextureCache.h"
#include "game/levelmap/LevelMapFixture.h"
#include "social/FacebookUtil.h"

namespace {

// Each test starts with a real picture at heads/me.png in the writable directory. FacebookUtil is
// a singleton that the base teardown does not reset, so the user is cleared here; otherwise one
// test's login would still be there in the next.
class HeadPicture : public LevelMapFixture {
 protected:
  void SetUp() override {
    LevelMapFixture::SetUp();
    std::filesystem::create_directories(writable.file("heads"));
    std::filesystem::copy_file(DRUPELLE_TEST_DATA "/render/square16.png", writable.file("heads/me.png"));
  }
  void TearDown() override {
    FacebookUtil::getInstance()->setUserInfo(nullptr);
    LevelMapFixture::TearDown();
  }
  // Searches only below the avatar, so a map must be open. The result is null when no node has the
  // tag or the node found is not a sprite.
  engine::Sprite* head(int tag) {
    return dynamic_cast<engine::Sprite*>(
        strip()->getRole()->findDescendant([tag](engine::Node* n) { return n->getTag() == tag; }));
  }
  // Sets both the login flag and the user's picture path. It does not touch a map that is already
  // open, so the tests open the map after it.
  void logIn(const std::string& headPicPath) {
    data()->setFacebookLogin(true);
    auto user = engine::makeRef<UserInfo>();
    user->headPicPath = headPicPath;
    FacebookUtil::getInstance()->setUserInfo(user);
  }
};

TEST_F(HeadPicture, TheSocialPictureReplacesTheCatOnceLoggedIn) {
  progress(1, 1);
  openMap();
  EXPECT_TRUE(head(MapDelegate::kDefaultHeadTag)->isVisible());
  EXPECT_FALSE(head(MapDelegate::kFacebookHeadTag)->isVisible());

  logIn("heads/me.png");
  openMap();
  engine::Sprite* facebook = head(MapDelegate::kFacebookHeadTag);
  EXPECT_FALSE(head(MapDelegate::kDefaultHeadTag)->isVisible());
  EXPECT_TRUE(facebook->isVisible());
  ASSERT_NE(facebook->getTexture(), nullptr);
  // The copied file is 16 pixels wide, which ties the texture to that file and not just to some
  // texture being set.
  EXPECT_EQ(facebook->getTexture()->getPixelsWide(), 16);
  // Whatever its size, the picture takes the cat's place, not more or less.
  EXPECT_NEAR(facebook->getBoundingBox().size.width, head(MapDelegate::kDefaultHeadTag)->getBoundingBox().size.width,
              0.01);
  // Cached under its full path, so a host's name can never stand for a game picture.
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("heads/me.png"), nullptr);
}

TEST_F(HeadPicture, LoggingInFromTheMapsPopupChangesTheHeadAtOnce) {
  progress(1, 1);
  GameLevelLayer* map = openMap();
  map->showFacebookLoginLayer();
  ASSERT_TRUE(map->isFacebookOpen());
  tap("touchFacebookLoginBtn");
  // The login result arrives through the bridge as a host would send it. The map is not reopened
  // afterwards, so the running scene itself has to swap the heads.
  ASSERT_TRUE(HostBridge::deliver("loginCallback", engine::ValueMap{{"mHeadPicPath", engine::Value("heads/me.png")}}));
  EXPECT_FALSE(head(MapDelegate::kDefaultHeadTag)->isVisible());
  engine::Sprite* facebook = head(MapDelegate::kFacebookHeadTag);
  EXPECT_TRUE(facebook->isVisible());
  ASSERT_NE(facebook->getTexture(), nullptr);
  EXPECT_EQ(facebook->getTexture()->getPixelsWide(), 16);
}

TEST_F(HeadPicture, APathFromTheHostThatLeavesTheWritableDirectoryIsNotFollowed) {
  // If the writable path ends in a slash, parent_path() removes only that slash and this is the
  // directory's own name. The first path below then climbs out and comes back to a picture that
  // does exist, so it is turned down for its route and not for a missing file.
  std::string outside = std::filesystem::path(writable.path()).parent_path().filename().string();
  for (std::string path :
       std::vector<std::string>{"../" + outside + "/heads/me.png", "heads/../../x.png", "heads/missing.png", ""}) {
    logIn(path);
    openMap();
    engine::Sprite* facebook = head(MapDelegate::kFacebookHeadTag);
    EXPECT_TRUE(facebook->isVisible()) << path;
    // A refused path still shows the logged-in head, but with the cat's cached texture on it.
    EXPECT_EQ(facebook->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("ui/images/cat/cathead.png"))
        << path;
  }
}

TEST_F(HeadPicture, UpdatingASpriteNeedsASpriteAndAReadablePicture) {
  auto sprite = engine::Sprite::create();
  // This file exists but cannot be decoded, which is a different failure from the missing one.
  writable.write("heads/broken.png", "not a picture");
  EXPECT_FALSE(updateSpriteWithTexture(nullptr, "heads/me.png"));
  EXPECT_FALSE(updateSpriteWithTexture(sprite, "heads/missing.png"));
  EXPECT_FALSE(updateSpriteWithTexture(sprite, "heads/broken.png"));
  // Checked before the good load, so it proves that the failed calls left the sprite without a
  // texture.
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_TRUE(updateSpriteWithTexture(sprite, "heads/me.png"));
  EXPECT_NE(sprite->getTexture(), nullptr);
}

}  // namespace
