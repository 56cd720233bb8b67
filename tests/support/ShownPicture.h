#pragma once
// Which picture a sprite shows. A texture is keyed by the file the search
// path found, so a test asks by the game path the file ends with.
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

// The texture key of a sprite; "" for no sprite or no texture.
inline std::string pictureOf(const engine::Node* node) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "";
}

// True when `node` is a sprite showing the picture at game path `path`.
inline bool showsPicture(const engine::Node* node, const std::string& path) {
  const std::string key = pictureOf(node);
  return !path.empty() && key.size() >= path.size() && key.compare(key.size() - path.size(), path.size(), path) == 0;
}
