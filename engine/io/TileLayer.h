#pragma once
// One tile layer of a map: a width x height grid of tile GIDs without flip flags.
// x is the column from the left, y the row from the top, as in the file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class TileLayer {
 public:
  // `gids` holds width * height entries, row by row from the top.
  TileLayer(std::string name, int width, int height, std::vector<uint32_t> gids);

  const std::string& getLayerName() const { return name_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Size getLayerSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

  // 0 (no tile) outside the layer.
  uint32_t tileGIDAt(int x, int y) const;
  const std::vector<uint32_t>& getTiles() const { return gids_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<uint32_t> gids_;
};

}  // namespace engine
