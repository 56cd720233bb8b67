/*
 * Drops and reloads the map's page pictures as the window over the strip moves. collect records
 * each page's sprite, file and span; keepNear compares the spans with the window and acts only
 * where the wanted flag changes. A background decode checks that flag again when it finishes, so a
 * page that has moved away meanwhile stays empty.
 */
#include "ccbnode/MapPages.h"

#include "engine/render/TextureCache.h"

using namespace engine;

namespace {
const char* const kPageFolder = "ui/images/map/";
}

void MapPages::collect(Node* strip) {
  pages_->clear();
  if (!strip) return;
  for (const auto& child : strip->getChildren()) {
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    Texture* picture = sprite ? sprite->getTexture() : nullptr;
    // Searching back from position 0 can match only at the start, so this tests for the folder
    // prefix.
    if (!picture || picture->getKey().rfind(kPageFolder, 0) != 0) continue;
    Rect box = sprite->getBoundingBox();
    pages_->push_back(Page{sprite, picture->getKey(), box.getMinX(), box.getMaxX(), true});
  }
}

void MapPages::keepNear(float left, float right) {
  for (size_t i = 0; i < pages_->size(); ++i) {
    Page& page = (*pages_)[i];
    // A page spanning 0 to 1000 is kept while the window's left edge is below 2000.
    const float margin = page.right - page.left;
    const bool near = page.right > left - margin && page.left < right + margin;
    if (near == page.wanted) continue;
    page.wanted = near;
    if (!near) {
      // The sprite must let go first, or the cache would still count the texture as used.
      page.sprite->setTexture(nullptr);
      TextureCache::getInstance()->removeUnusedTextures(page.file);
      continue;
    }
    std::weak_ptr<std::vector<Page>> pages = pages_;
    TextureCache::getInstance()->addImageAsync(page.file, [pages, i](Texture* picture) {
      auto alive = pages.lock();
      if (alive && i < alive->size() && (*alive)[i].wanted && picture) (*alive)[i].sprite->setTexture(picture);
    });
  }
}
