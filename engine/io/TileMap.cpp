/*
 * Loads a Tiled map from TMX text into a TileMap. create() fetches the file and passes its text to
 * createWithXML(), which parses it and lets a TmxReader fill a new map: sizes first, then
 * properties, tilesets and layers. The reader stops at the first fault and keeps its reason and
 * node, from which the log line is made; the caller then gets null and not a partly filled map.
 * Layer contents are decoded by decodeTileLayerData, and their flag bits are removed here.
 */
#include "engine/io/TileMap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TileLayerData.h"
#include "engine/io/XmlSource.h"

namespace engine {
namespace {

// Tiled keeps flips and rotations in the top four bits of a GID.
constexpr uint32_t kFlagBits = 0xF0000000u;
// Far beyond any level, small enough that a hostile size cannot exhaust memory.
constexpr long kMaxTilesPerLayer = 1L << 22;
// Groups of layers are read recursively; a level has none, an editor a few.
constexpr int kDeepestGroup = 32;

}  // namespace

// Fills a map from a parsed document, stopping at the first fault.
class TmxReader {
 public:
  explicit TmxReader(TileMap& map) : map_(map) {}

  bool read(pugi::xml_node root) {
    if (std::strcmp(root.name(), "map") != 0) return fail("the root element is not <map>", root);
    std::string orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") return fail("orientation '" + orientation + "' is not supported", root);
    if (root.attribute("infinite").as_int() != 0) return fail("infinite maps are not supported", root);
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    // The map's size has to be known before the layers are read, because a layer without its own
    // size takes it over.
    if (!positive(root, "width", width) || !positive(root, "height", height) ||
        !positive(root, "tilewidth", tileWidth) || !positive(root, "tileheight", tileHeight)) {
      return false;
    }
    map_.mapSize_ = Size(static_cast<float>(width), static_cast<float>(height));
    map_.tileSize_ = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    for (pugi::xml_node property : root.child("properties").children("property")) {
      // Tiled writes a text with line breaks as the element's text instead.
      pugi::xml_attribute value = property.attribute("value");
      // Tests whether the attribute exists, not whether it is empty, so value="" stays an empty
      // text. A repeated name keeps the last value.
      map_.properties_[property.attribute("name").as_string()] =
          value ? value.as_string() : property.text().as_string();
    }
    for (pugi::xml_node tileset : root.children("tileset")) {
      if (!readTileSet(tileset)) return false;
    }
    return readLayers(root, width, height, 0);
  }

  const std::string& fault() const { return fault_; }
  pugi::xml_node where() const { return where_; }

 private:
  // Returns false so that a caller can record the fault and leave in one statement.
  bool fail(std::string what, pugi::xml_node where) {
    fault_ = std::move(what);
    where_ = where;
    return false;
  }

  // Reads a whole attribute as a number from 1 to 4194304, which also fits an int. A missing
  // attribute reads as "" and fails like "0" or "12a". `value` is written only on success.
  bool positive(pugi::xml_node node, const char* name, int& value) {
    const char* text = node.attribute(name).as_string();
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number <= 0 || number > kMaxTilesPerLayer) {
      return fail(std::string("<") + node.name() + "> needs a positive '" + name + "', found '" + text + "'", node);
    }
    value = static_cast<int>(number);
    return true;
  }

  // Only firstgid is required. A tileset kept in another file is not opened here: its `source` is
  // recorded, and attributes missing from this element become empty or zero.
  bool readTileSet(pugi::xml_node node) {
    TileSet tileSet;
    int firstGid = 0;
    if (!positive(node, "firstgid", firstGid)) return false;
    tileSet.firstGid = static_cast<uint32_t>(firstGid);
    tileSet.source = node.attribute("source").as_string();
    tileSet.name = node.attribute("name").as_string();
    tileSet.tileSize = Size(node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float());
    tileSet.tileCount = node.attribute("tilecount").as_int();
    tileSet.columns = node.attribute("columns").as_int();
    tileSet.image = node.child("image").attribute("source").as_string();
    map_.tileSets_.push_back(std::move(tileSet));
    return true;
  }

  // Layers inside group layers count as the map's own, in file order.
  bool readLayers(pugi::xml_node parent, int mapWidth, int mapHeight, int depth) {
    // The map element itself is depth 0, so groups may nest 32 deep and the 33rd is refused.
    if (depth > kDeepestGroup) return fail("groups nest deeper than " + std::to_string(kDeepestGroup), parent);
    for (pugi::xml_node node : parent.children()) {
      // Descending as soon as a group is met keeps the layers in file order, even when groups and
      // plain layers alternate.
      if (std::strcmp(node.name(), "group") == 0 && !readLayers(node, mapWidth, mapHeight, depth + 1)) return false;
      if (std::strcmp(node.name(), "layer") == 0 && !readLayer(node, mapWidth, mapHeight)) return false;
    }
    return true;
  }

  bool readLayer(pugi::xml_node node, int mapWidth, int mapHeight) {
    std::string name = node.attribute("name").as_string();
    int width = mapWidth, height = mapHeight;
    // Both sizes are optional and fall back to the map's, but one that is present must be valid.
    if ((node.attribute("width") && !positive(node, "width", width)) ||
        (node.attribute("height") && !positive(node, "height", height))) {
      return false;
    }
    // Each side can be within its limit while the product is not: 4096 x 2048 is 8388608 tiles,
    // over the 4194304 allowed. This comes before decoding, which reserves room for all the tiles.
    if (static_cast<long>(width) * height > kMaxTilesPerLayer) {
      return fail("layer '" + name + "' is too large", node);
    }
    pugi::xml_node data = node.child("data");
    if (!data) return fail("layer '" + name + "' has no <data>", node);
    std::vector<uint32_t> gids;
    std::string fault;
    // Success guarantees exactly width * height entries, as the TileLayer constructor requires.
    if (!decodeTileLayerData(data, static_cast<size_t>(width) * height, gids, fault)) {
      return fail("layer '" + name + "': " + fault, data);
    }
    // The decoder leaves the flags in. Clearing them turns 0x80000005 into 5, so a flipped tile
    // has the same GID as the plain one and its orientation is not kept.
    for (uint32_t& gid : gids) gid &= ~kFlagBits;
    // The name is moved only now because the error texts above still need it.
    map_.layers_.emplace_back(std::move(name), width, height, std::move(gids));
    return true;
  }

  TileMap& map_;
  std::string fault_;
  // A handle into the parsed document, usable only while that document exists.
  pugi::xml_node where_;
};

RefPtr<TileMap> TileMap::create(const std::string& path) {
  auto text = FileUtils::getInstance()->readFile(path);
  if (!text) {
    logError("TileMap: cannot read '%s': file not found", path.c_str());
    return nullptr;
  }
  return createWithXML(*text, path);
}

RefPtr<TileMap> TileMap::createWithXML(const std::string& xml, const std::string& sourceName) {
  // A failed allocation anywhere in parsing or filling ends in the catch below, so it too gives
  // one log line and null.
  try {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
      logError("TileMap: '%s' is malformed: %s at %s", sourceName.c_str(), parsed.description(),
               describeXmlOffset(xml, parsed.offset).c_str());
      return nullptr;
    }
    // The RefPtr owns the map before reading starts, so a fault or an exception releases whatever
    // was filled in.
    auto map = RefPtr<TileMap>::adopt(new TileMap());
    TmxReader reader(*map);
    // The fault is logged inside this block, while `doc` is still alive for the node's offset.
    if (!reader.read(doc.document_element())) {
      logError("TileMap: '%s' is malformed: %s at %s", sourceName.c_str(), reader.fault().c_str(),
               describeXmlOffset(xml, reader.where().offset_debug()).c_str());
      return nullptr;
    }
    return map;
  } catch (const std::bad_alloc&) {
    logError("TileMap: '%s' is too large to load", sourceName.c_str());
    return nullptr;
  }
}

// A property set to "" cannot be told from one that is not set.
std::string TileMap::getProperty(const std::string& name) const {
  auto found = properties_.find(name);
  return found == properties_.end() ? std::string() : found->second;
}

// Searches in file order, so a later layer of the same name is reachable only through getLayers().
// The pointer leads into layers_, which only TmxReader fills, during loading, so it stays valid as
// long as the map.
const TileLayer* TileMap::getLayer(const std::string& name) const {
  for (const auto& layer : layers_) {
    if (layer.getLayerName() == name) return &layer;
  }
  return nullptr;
}

}  // namespace engine
