/*
 * Writes a cooked level as the text of a TMX map: a fixed header with the tile set, then one CSV
 * layer for each entry of kLayers. Nothing is written to disk here; the caller gets the string.
 */
#include "TmxWriter.h"

#include <sstream>

#include "TileSetPicture.h"

namespace levelgen {

std::string writeTmx(const CookedLevel& level) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- Level " << level.number << ": " << level.name
      << ". Written by levelgen from its recipe: change the recipe, or set the map property handmade to take "
         "the map over in Tiled. -->\n"
      << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"9\" height=\"9\" "
         "tilewidth=\"84\" tileheight=\"84\" infinite=\"0\" nextlayerid=\"8\" nextobjectid=\"1\">\n"
      // Written false so that Tiled shows the box to tick.
      << " <properties>\n"
      << "  <property name=\"handmade\" type=\"bool\" value=\"false\"/>\n"
      << " </properties>\n"
      << " <tileset firstgid=\"1\" name=\"board\" tilewidth=\"84\" tileheight=\"84\" tilecount=\"36\" "
         "columns=\"6\">\n"
      << "  <image source=\"" << kTileSetPicture << "\" width=\"504\" height=\"504\"/>\n"
      << " </tileset>\n";
  // Ids count from 1 in kLayers order. The header's nextlayerid of 8 fits seven layers and must be
  // raised if kLayers grows.
  int id = 1;
  for (const NamedLayer& named : kLayers) {
    const Layer& layer = level.map.*named.layer;
    out << " <layer id=\"" << id++ << "\" name=\"" << named.name << "\" width=\"9\" height=\"9\">\n"
        << "  <data encoding=\"csv\">\n";
    for (int y = 0; y < kSide; ++y) {
      const auto& cells = layer[size_t(kSide - 1 - y)];  // tile row y holds board row 8 - y
      for (int x = 0; x < kSide; ++x) {
        // With firstgid 1 the stored number is already the tile's gid, and TMX reads 0 as an empty
        // cell.
        out << cells[size_t(x)];
        // Commas also end the rows, except the last: 81 values need 80 commas.
        if (x < kSide - 1 || y < kSide - 1) out << ',';
      }
      out << '\n';
    }
    out << "</data>\n"
        << " </layer>\n";
  }
  out << "</map>\n";
  return out.str();
}

}  // namespace levelgen
