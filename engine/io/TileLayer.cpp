/*
 * Keeps the grid as one row-major vector: in a layer 3 wide, x 1 and y 2 give index 7.
 */
#include "engine/io/TileLayer.h"

namespace engine {

TileLayer::TileLayer(std::string name, int width, int height, std::vector<uint32_t> gids)
    : name_(std::move(name)), width_(width), height_(height), gids_(std::move(gids)) {
  // Pads a short list with 0 and cuts a long one, so tileGIDAt's index stays inside.
  gids_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

uint32_t TileLayer::tileGIDAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return gids_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

}  // namespace engine
