#include "app/ScreenPictures.h"

#include "engine/render/TextureCache.h"

namespace {
// Each shown whole as its screen is built, so its screen always holds it.
const char* const kOneScreenPictures[] = {"ui/images/map/", "ui/images/bg/", "ui/images/main/bg.jpg"};
}  // namespace

void dropOtherScreensPicturesOnceShown(engine::Scene* scene) {
  scene->scheduleOnce(
      [](float) {
        for (const char* prefix : kOneScreenPictures) engine::TextureCache::getInstance()->removeUnusedTextures(prefix);
      },
      0, "dropOtherScreensPictures");
}
