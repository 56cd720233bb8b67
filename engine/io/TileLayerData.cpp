/*
 * Decodes the tile numbers of one layer in whichever form its encoding attribute names. The chosen
 * decoder appends to `gids` and writes a reason into `fault` when it fails; CSV and <tile>
 * elements share one number parser, while base64 goes through optional inflation to raw bytes. The
 * tile count is compared at the end for every form, so the decoders need not check it. After a
 * failure `gids` may hold the tiles decoded so far.
 */
#include "engine/io/TileLayerData.h"

#include <cctype>
#include <cstring>

#include "engine/io/Base64.h"
#include "engine/io/Inflate.h"

namespace engine {
namespace {

bool parseGid(const char* begin, const char* end, uint32_t& gid) {
  while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
  // Ten digits are enough for 4294967295, the largest GID, and too few to overflow the 64-bit sum.
  // The range check below then refuses values such as 4294967296.
  if (begin == end || end - begin > 10) return false;
  uint64_t value = 0;
  for (const char* c = begin; c < end; ++c) {
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (value > UINT32_MAX) return false;
  gid = static_cast<uint32_t>(value);
  return true;
}

// Splits at commas: "1,2," gives two tiles and a blank rest, which is accepted, while "1,,2" fails
// at the empty entry. Blank text gives no tiles and is left to the caller's count check.
bool decodeCsv(const char* text, std::vector<uint32_t>& gids, std::string& fault) {
  const char* begin = text;
  for (;;) {
    const char* comma = std::strchr(begin, ',');
    const char* end = comma ? comma : begin + std::strlen(begin);
    uint32_t gid = 0;
    if (parseGid(begin, end, gid)) {
      gids.push_back(gid);
    } else if (comma || std::strspn(begin, " \t\r\n") != static_cast<size_t>(end - begin)) {
      // Only the text after a final comma may be blank.
      fault = "bad CSV entry '" + std::string(begin, end) + "' after " + std::to_string(gids.size()) + " tiles";
      return false;
    }
    if (!comma) return true;
    begin = comma + 1;
  }
}

bool decodeBinary(const char* text, const std::string& compression, size_t count, std::vector<uint32_t>& gids,
                  std::string& fault) {
  std::vector<uint8_t> bytes;
  if (!decodeBase64(text, bytes)) {
    fault = "bad base64 data";
    return false;
  }
  if (compression == "zlib" || compression == "gzip") {
    std::vector<uint8_t> inflated;
    std::string error;
    // Four bytes per tile, so this is the size the layer should inflate to.
    if (!inflateBytes(bytes, count * 4, inflated, error)) {
      fault = compression + " data: " + error;
      return false;
    }
    bytes.swap(inflated);
  } else if (!compression.empty()) {
    fault = "compression '" + compression + "' is not supported";
    return false;
  }
  if (bytes.size() % 4 != 0) {
    fault = "binary data of " + std::to_string(bytes.size()) + " bytes is not whole tiles";
    return false;
  }
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // Lowest byte first: 01 00 00 80 gives 0x80000001. The casts come before the shifts because a
    // byte would otherwise widen to a signed int, which a shift by 24 can overflow.
    gids.push_back(static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                   static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
  }
  return true;
}

bool decodeTileElements(pugi::xml_node data, std::vector<uint32_t>& gids, std::string& fault) {
  for (pugi::xml_node tile : data.children("tile")) {
    // A <tile> without a gid counts as 0, an empty cell, so it still takes its place in the grid.
    const char* text = tile.attribute("gid").as_string("0");
    uint32_t gid = 0;
    if (!parseGid(text, text + std::strlen(text), gid)) {
      fault = "bad tile gid '" + std::string(text) + "'";
      return false;
    }
    gids.push_back(gid);
  }
  return true;
}

}  // namespace

bool decodeTileLayerData(pugi::xml_node data, size_t count, std::vector<uint32_t>& gids, std::string& fault) {
  gids.clear();
  gids.reserve(count);
  std::string encoding = data.attribute("encoding").as_string();
  std::string compression = data.attribute("compression").as_string();
  bool decoded = false;
  // Tested before the encoding, since the chunks would otherwise be passed over and reported as a
  // wrong tile count.
  if (data.child("chunk")) {
    fault = "chunked data of infinite maps is not supported";
  } else if (encoding == "csv") {
    decoded = decodeCsv(data.text().get(), gids, fault);
  } else if (encoding == "base64") {
    decoded = decodeBinary(data.text().get(), compression, count, gids, fault);
  } else if (encoding.empty()) {
    decoded = decodeTileElements(data, gids, fault);
  } else {
    fault = "encoding '" + encoding + "' is not supported";
  }
  // Checked only after a successful decode, so that a decoder's own reason is not overwritten.
  if (decoded && gids.size() != count) {
    fault = "layer data holds " + std::to_string(gids.size()) + " tiles, expected " + std::to_string(count);
    decoded = false;
  }
  return decoded;
}

}  // namespace engine
