/*
 * Finds a picture under the writable directory, loads it through the texture cache and puts it on
 * a sprite; each check returns before the sprite is touched.
 */
#include "app/WritableTexture.h"

#include "engine/io/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

bool updateSpriteWithTexture(engine::Sprite* sprite, const std::string& path) {
  if (!sprite || path.empty()) return false;
  auto* files = engine::FileUtils::getInstance();
  std::string fullPath = files->getWritablePath() + path;
  if (!files->isFileExist(fullPath)) return false;
  engine::Texture* texture = engine::TextureCache::getInstance()->addImage(fullPath);
  if (!texture) return false;
  sprite->setTexture(texture);
  return true;
}
