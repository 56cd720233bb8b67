#pragma once
// An orthogonal Tiled map (TMX): size, tile size, the map's own properties,
// tilesets and tile layers by name.
// A missing, malformed or unsupported file logs one line (file, fault) and gives null.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/io/TileLayer.h"
#include "engine/io/TileSet.h"

namespace engine {

class TileMap : public Ref {
 public:
  // `path` is found through FileUtils.
  static RefPtr<TileMap> create(const std::string& path);
  // `sourceName` only labels error lines.
  static RefPtr<TileMap> createWithXML(const std::string& xml, const std::string& sourceName = "<string>");

  Size getMapSize() const { return mapSize_; }    // in tiles
  Size getTileSize() const { return tileSize_; }  // in pixels

  // The value of a property set on the map in the editor, "" when it has none.
  // A multi-line text property keeps its lines.
  std::string getProperty(const std::string& name) const;

  // The first layer with that name, or null. Lives as long as the map.
  const TileLayer* getLayer(const std::string& name) const;
  const std::vector<TileLayer>& getLayers() const { return layers_; }
  const std::vector<TileSet>& getTileSets() const { return tileSets_; }

 private:
  TileMap() = default;

  Size mapSize_;
  Size tileSize_;
  std::map<std::string, std::string> properties_;
  std::vector<TileSet> tileSets_;
  std::vector<TileLayer> layers_;

  friend class TmxReader;
};

}  // namespace engine
