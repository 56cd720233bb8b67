#pragma once
// Decodes a TMX <data> element into `count` tile GIDs: CSV, base64 (raw, zlib
// or gzip) or <tile> elements. Flip flags are left in; false with a reason on any fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace engine {

bool decodeTileLayerData(pugi::xml_node data, size_t count, std::vector<uint32_t>& gids, std::string& fault);

}  // namespace engine
