/*
 * Builds one sheet showing the picture for every tile id in use, writes it as a PNG and compares
 * it with a file on disk. tileLayers maps ids to closures that hold picture names and placement
 * but read nothing. composeTileSet then runs the closures in id order, handing them a loader bound
 * to the assets folder, so a missing picture shows up at that point as an exception. The closures
 * paint through over, back to front, onto a fresh transparent tile, and the finished tile goes
 * onto the sheet by the same function.
 */
#include "TileSetPicture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/render/ImageDecoder.h"
#include "node/BoardTypes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace levelgen {
namespace {

constexpr int kTile = 84;
constexpr int kColumns = 6;
constexpr int kIds = 36;

// Four bytes per pixel, RGBA, rows from the top without padding. pixel does no bounds check, so
// callers must keep x and y inside width and height.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint8_t* pixel(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

Picture load(const fs::path& assets, const std::string& name) {
  engine::DecodedImage image = engine::decodeImageFile((assets / name).string());
  if (!image.ok()) throw std::runtime_error((assets / name).string() + ": " + image.error);
  return {image.width, image.height, std::move(image.rgba)};
}

// The luminance in every colour channel: a piece whose colour is drawn in play.
Picture grey(Picture p) {
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    // Integer weights that sum to 1000 keep the result within 0 to 255; pure red (255, 0, 0) gives
    // 76. Alpha is left alone, so the outline stays the same.
    const int y = (p.rgba[i] * 299 + p.rgba[i + 1] * 587 + p.rgba[i + 2] * 114) / 1000;
    p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = uint8_t(y);
  }
  return p;
}

// A quarter turn clockwise.
Picture turned(const Picture& p) {
  // Width and height swap, so a rod of 84 x 20 becomes 20 x 84 and its top left pixel lands in the
  // top right corner.
  Picture out{p.height, p.width, std::vector<uint8_t>(p.rgba.size())};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* from = p.pixel(x, y);
      std::copy(from, from + 4, out.pixel(p.height - 1 - y, x));
    }
  return out;
}

// `top` over the tile at (x, y) of the tile, straight alpha, clipped to the tile.
void over(Picture& tile, const Picture& top, int left, int upper) {
  for (int y = 0; y < top.height; ++y)
    for (int x = 0; x < top.width; ++x) {
      const int tx = left + x, ty = upper + y;
      // Pictures larger than the tile arrive with negative offsets; skipping here keeps pixel
      // within its buffer.
      if (tx < 0 || ty < 0 || tx >= tile.width || ty >= tile.height) continue;
      const uint8_t* s = top.pixel(x, y);
      uint8_t* d = tile.pixel(tx, ty);
      const int sa = s[3], da = d[3];
      // Half-covering alpha 128 over an opaque pixel gives 128 + 255 * 127 / 255 = 255, so opaque
      // stays opaque.
      const int outA = sa + da * (255 - sa) / 255;
      // Both pixels are fully transparent; going on would divide by zero below.
      if (outA == 0) continue;
      // Colours are weighted by their alpha and divided by the result's alpha, as straight alpha
      // needs. With 200 at alpha 128 over an opaque 100 this is (25600 + 12700) / 255 = 150.
      for (int k = 0; k < 3; ++k) d[k] = uint8_t((s[k] * sa + d[k] * da * (255 - sa) / 255) / outA);
      d[3] = uint8_t(outA);
    }
}

// The pieces on one tile, from the back.
using Layers = std::function<void(Picture& tile, const std::function<Picture(const std::string&)>& picture)>;

// A picture wider than the tile gets a negative offset and loses the same amount on both sides:
// 100 pixels wide starts at -8.
Layers centred(const std::string& name) {
  return [name](Picture& tile, const auto& picture) {
    const Picture p = picture(name);
    over(tile, p, (kTile - p.width) / 2, (kTile - p.height) / 2);
  };
}

Layers stacked(const std::string& under, const std::string& name) {
  return [under, name](Picture& tile, const auto& picture) {
    centred(under)(tile, picture);
    centred(name)(tile, picture);
  };
}

// The wrap picture keeps its own colours, as it is painted after the grey step. The pointer itself
// is captured, so it must outlive the closure, as a string literal does.
Layers drawnColour(const std::string& name, const char* wrap = nullptr) {
  return [name, wrap](Picture& tile, const auto& picture) {
    const Picture p = grey(picture(name));
    over(tile, p, (kTile - p.width) / 2, (kTile - p.height) / 2);
    if (wrap) centred(wrap)(tile, picture);
  };
}

// A bar lies along one edge of its cell; the game centres it on the edge,
// the tile keeps it inside so the edge shows.
Layers bar(MapType edge) {
  return [edge](Picture& tile, const auto& picture) {
    Picture rod = picture("game/zhuzi1.png");
    if (edge == MAP_ZHUZI_LEFT || edge == MAP_ZHUZI_RIGHT) rod = turned(rod);
    // The turn has to come first, because the offset uses the turned size: a rod 20 wide after
    // turning sits at x = 64 on the right edge. Left and top stay at 0.
    const int x = edge == MAP_ZHUZI_RIGHT ? kTile - rod.width : 0;
    const int y = edge == MAP_ZHUZI_BOTTOM ? kTile - rod.height : 0;
    over(tile, rod, x, y);
  };
}

// The pattern must hold exactly one %d, and text beyond 47 characters would be cut off.
std::string number(const char* pattern, int n) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, n);
  return text;
}

// What each tile id shows; ids the maps never use stay empty.
std::vector<Layers> tileLayers() {
  // One slot more than there are ids, so that an id indexes its own slot and slot 0 stays empty.
  std::vector<Layers> tiles(kIds + 1);
  tiles[MAP_CELL] = centred("grid/grid.png");
  for (int k = 0; k < 3; ++k) {
    tiles[size_t(MAP_BG_1 + k)] = centred(number("grid/map_bg%d.png", k + 1));
    tiles[size_t(MAP_ICE_1 + k)] = stacked("grid/ice_bg.png", number("grid/ice%d.png", k + 1));
    tiles[size_t(MAP_BRICK_1 + k)] = centred(number("grid/brick%d.png", k + 1));
    tiles[size_t(MAP_DESSERT_1 + k)] = centred(number("game/dessert_%d.png", k + 1));
  }
  tiles[MAP_CAKE] = centred("game/cake.png");
  // Candy ids run downwards: colour 1 is MAP_CANDY_1 itself and colour 6 is five ids below it.
  for (int colour = 1; colour <= 6; ++colour)
    tiles[size_t(MAP_CANDY_1 + 1 - colour)] = centred(number("game/candy%d.png", colour));
  tiles[MAP_BUBBLE] = drawnColour("game/candy1.png", "game/bubble.png");
  tiles[MAP_LIGHTNING_H] = drawnColour("game/candy1_1.png");
  tiles[MAP_LIGHTNING_V] = drawnColour("game/candy1_2.png");
  tiles[MAP_BOMB] = drawnColour("game/candy1_3.png");
  tiles[MAP_COLOR] = centred("game/candy7.png");
  // The box hangs below the cell it collects from.
  tiles[MAP_CAKE_BOX] = [](Picture& tile, const auto& picture) {
    const Picture box = picture("game/cakebox.png");
    over(tile, box, (kTile - box.width) / 2, kTile - box.height);
  };
  tiles[MAP_JAM] = centred("game/jam.png");
  for (MapType edge : {MAP_ZHUZI_RIGHT, MAP_ZHUZI_BOTTOM, MAP_ZHUZI_TOP, MAP_ZHUZI_LEFT})
    tiles[size_t(edge)] = bar(edge);
  tiles[MAP_BARFIX_1] = centred("game/barfix1.png");
  tiles[MAP_BARFIX_2] = centred("game/barfix2.png");
  return tiles;
}

}  // namespace

TileSetPixels composeTileSet(const fs::path& assetsDir) {
  const int side = kColumns * kTile;
  // The sheet is square because 36 ids in 6 columns also make 6 rows; changing either constant
  // alone breaks this.
  Picture sheet{side, side, std::vector<uint8_t>(size_t(side) * size_t(side) * 4, 0)};
  const auto picture = [&](const std::string& name) { return load(assetsDir, name); };
  const std::vector<Layers> tiles = tileLayers();
  for (int id = 1; id <= kIds; ++id) {
    // An empty std::function would throw when called; skipping it leaves that place on the sheet
    // transparent.
    if (!tiles[size_t(id)]) continue;
    Picture tile{kTile, kTile, std::vector<uint8_t>(size_t(kTile) * kTile * 4, 0)};
    tiles[size_t(id)](tile, picture);
    // Id 8 goes to column 7 % 6 = 1 and row 7 / 6 = 1, so its corner is at (84, 84).
    over(sheet, tile, (id - 1) % kColumns * kTile, (id - 1) / kColumns * kTile);
  }
  return {sheet.width, sheet.height, std::move(sheet.rgba)};
}

void writeTileSet(const TileSetPixels& sheet, const fs::path& file) {
  if (!stbi_write_png(file.string().c_str(), sheet.width, sheet.height, 4, sheet.rgba.data(), sheet.width * 4))
    throw std::runtime_error(file.string() + ": cannot be written");
}

long differingPixels(const TileSetPixels& sheet, const fs::path& file) {
  const engine::DecodedImage image = engine::decodeImageFile(file.string());
  // The size check also keeps the loop below inside the sheet's buffer, since it runs over the
  // decoded image's length.
  if (!image.ok() || image.width != sheet.width || image.height != sheet.height) return -1;
  long differ = 0;
  // A pixel counts once however many of its four bytes differ, alpha included.
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    differ += !std::equal(&image.rgba[i], &image.rgba[i] + 4, &sheet.rgba[i]);
  return differ;
}

}  // namespace levelgen
