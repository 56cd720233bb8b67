#pragma once
// The picture of the maps' tile set, so that Tiled shows every tile as the
// piece it stands for: tile id k (1 - 36) sits at column (k - 1) % 6, row
// (k - 1) / 6 of a 504 x 504 sheet of 84 x 84 tiles. It is put together from
// the pictures artgen cooks for the game; the game itself never reads it.
// Pieces of a colour the game draws (bubbles, stripes, bombs) show in grey.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace levelgen {

// The file name the maps give their tile set picture, next to the maps.
constexpr const char* kTileSetPicture = "tileset.png";

struct TileSetPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows from the top
};

// Throws std::runtime_error naming a cooked picture that is missing or unreadable.
TileSetPixels composeTileSet(const std::filesystem::path& assetsDir);

// Throws std::runtime_error naming the file when it cannot be written.
void writeTileSet(const TileSetPixels& sheet, const std::filesystem::path& file);

// The number of pixels where `file` differs from `sheet`, or -1 when it cannot be read or has another size.
long differingPixels(const TileSetPixels& sheet, const std::filesystem::path& file);

}  // namespace levelgen
