/*
 * Checks the tile map reader with files on disk and with maps written as text in the tests. One
 * small map is read from four differently encoded files and must give the same sizes, tile sets
 * and layers each time. A table of faulty maps must give no map and exactly one error line naming
 * the file and the fault. The last tests cover a missing file and the custom properties of a map.
 */
#include "engine/io/TileMap.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"
#include "support/ParamName.h"

using namespace engine;

namespace {

// The parameter is the part of the file name that tells the four maps apart: csv opens
// io/map_csv.tmx. Dropping FileUtils afterwards keeps the search path from reaching other tests.
class TileMapFixture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    FileUtils::destroyInstance();
    FileUtils::getInstance()->addSearchPath(DRUPELLE_TEST_DATA);
  }
  void TearDown() override { FileUtils::destroyInstance(); }
};

// Layer data that differs only in size, encoding or content from a sound 2 x 1 map.
std::string mapWith(const std::string& layer) {
  // The two raw literals are joined at compile time, before the first +, which then has a
  // std::string on its right. The map is 2 x 1, so a sound layer must supply exactly two tiles.
  return R"(<map orientation="orthogonal" width="2" height="1" tilewidth="84" tileheight="84">)"
         R"(<tileset firstgid="1" name="t" tilewidth="84" tileheight="84"/>)" +
         layer + "</map>";
}

// `layer` inside `depth` groups.
std::string groupsAround(const std::string& layer, int depth) {
  // Depth 2 puts two opening tags before the layer and two closing tags after it, so the text
  // stays well formed however deep it goes; depth 0 returns the layer unchanged.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<group>";
  text += layer;
  for (int i = 0; i < depth; ++i) text += "</group>";
  return text;
}

}  // namespace

// The same 3 x 2 map in every encoding the reader accepts.
TEST_P(TileMapFixture, ReadsSizesTilesetsAndLayerGids) {
  LogCapture log;
  auto map = TileMap::create(std::string("io/map_") + GetParam() + ".tmx");
  ASSERT_TRUE(map);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(map->getMapSize(), Size(3, 2));
  EXPECT_EQ(map->getTileSize(), Size(84, 84));
  ASSERT_EQ(map->getTileSets().size(), 2u);
  EXPECT_EQ(map->getTileSets()[0].firstGid, 1u);
  EXPECT_EQ(map->getTileSets()[0].image, "pieces.png");
  EXPECT_EQ(map->getTileSets()[1].firstGid, 17u);
  EXPECT_EQ(map->getTileSets()[1].source, "extra.tsx");

  const TileLayer* color = map->getLayer("color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->getLayerSize(), Size(3, 2));
  // y counts rows from the top of the file; the flip flag of the last tile is gone.
  EXPECT_EQ(color->getTiles(), (std::vector<uint32_t>{1, 2, 3, 0, 5, 6}));
  // Tiles are stored row by row, so (x, y) is entry y * 3 + x: (2, 1) is entry 5, which holds 6.
  EXPECT_EQ(color->tileGIDAt(2, 0), 3u);
  EXPECT_EQ(color->tileGIDAt(1, 1), 5u);
  EXPECT_EQ(color->tileGIDAt(2, 1), 6u);
  EXPECT_EQ(color->tileGIDAt(3, 0), 0u);
  // A cell outside the layer reads as 0, the same as an empty one. Row -1 would otherwise mean
  // entry -3.
  EXPECT_EQ(color->tileGIDAt(0, -1), 0u);

  const TileLayer* candy = map->getLayer("candy");  // inside a group layer
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(candy->getTiles(), (std::vector<uint32_t>{0, 0, 7, 8, 0, 0}));
  EXPECT_EQ(map->getLayer("bg"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Encodings, TileMapFixture, ::testing::Values("csv", "base64", "zlib", "gzip"), ParamName());

TEST(TileMap, MalformedMapGivesNullAndOneLineNamingFileAndFault) {
  // xml is a std::string because mapWith returns a temporary; a const char* into it would dangle
  // once the table was built.
  struct Case {
    std::string xml;
    const char* fault;
  };
  // Numbers behind some cases: 4294967296 is 2 to the 32nd, one more than a uint32_t holds; eight
  // base64 characters without padding carry 6 bytes, one and a half 4-byte tiles; 100000 x 100000
  // asks for ten thousand million tiles.
  const Case cases[] = {
      {"<map", "line 1"},
      {"<level/>", "root element is not <map>"},
      {R"(<map width="2" height="1" tilewidth="84"/>)", "positive 'tileheight'"},
      {R"(<map width="x" height="1" tilewidth="84" tileheight="84"/>)", "positive 'width', found 'x'"},
      {R"(<map orientation="isometric" width="2" height="1" tilewidth="84" tileheight="84"/>)",
       "orientation 'isometric'"},
      {R"(<map infinite="1" width="2" height="1" tilewidth="84" tileheight="84"/>)", "infinite"},
      // Groups nest layers recursively: a deep nest is refused before it runs the reader out of stack.
      {mapWith(groupsAround(R"(<layer name="a"><data encoding="csv">1,2</data></layer>)", 100000)),
       "groups nest deeper than 32"},
      // A line break quoted from the file stays inside the one error line.
      {mapWith(R"(<layer name="a"><data encoding="csv">1,
-2</data></layer>)"),
       "bad CSV entry '\\n-2'"},
      {mapWith(R"(<layer name="a"/>)"), "layer 'a' has no <data>"},
      {mapWith(R"(<layer name="a"><data encoding="csv">1,2,3</data></layer>)"), "3 tiles, expected 2"},
      {mapWith(R"(<layer name="a"><data encoding="csv">1,,2</data></layer>)"), "bad CSV entry"},
      {mapWith(R"(<layer name="a"><data encoding="csv">1,-2</data></layer>)"), "bad CSV entry '-2'"},
      {mapWith(R"(<layer name="a"><data encoding="csv">1,4294967296</data></layer>)"), "bad CSV entry"},
      {mapWith(R"(<layer name="a"><data encoding="base64">AQAAAA*=</data></layer>)"), "bad base64"},
      {mapWith(R"(<layer name="a"><data encoding="base64">AQAAAAIA</data></layer>)"), "not whole tiles"},
      {mapWith(R"(<layer name="a"><data encoding="base64" compression="zlib">AQAAAAIAAAA=</data></layer>)"),
       "zlib data"},
      // The zlib stream of the 2 tiles, cut short.
      {mapWith(R"(<layer name="a"><data encoding="base64" compression="zlib">eJxjZGBgYAI=</data></layer>)"),
       "zlib data"},
      {mapWith(R"(<layer name="a"><data encoding="base64" compression="zstd">AQAAAAIAAAA=</data></layer>)"),
       "compression 'zstd'"},
      {mapWith(R"(<layer name="a"><data encoding="hex">0102</data></layer>)"), "encoding 'hex'"},
      {mapWith(R"(<layer name="a" width="100000" height="100000"><data/></layer>)"), "too large"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(TileMap::createWithXML(c.xml, "level_9.tmx")) << c.xml;
    ASSERT_EQ(log.errors.size(), 1u) << c.xml;
    EXPECT_NE(log.errors[0].find("level_9.tmx"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
  }
}

TEST(TileMap, MissingFileGivesNullAndOneLine) {
  // No search path is added after the reset, and the message must still repeat the name as it was
  // asked for.
  FileUtils::destroyInstance();
  LogCapture log;
  EXPECT_FALSE(TileMap::create("MissionData/level_999.tmx"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("MissionData/level_999.tmx"), std::string::npos);
}

// What an editor keeps on the map, its layers and its tile set: the map's own
// properties are read, the others neither leak into them nor stop a layer.
TEST(TileMap, ReadsTheMapsOwnPropertiesAndSkipsTheRest) {
  LogCapture log;
  // handmade takes its value from the attribute, note from the element's text, where the raw
  // literal holds a real line break. author and locked sit deeper, in the tile set and the layer.
  auto map = TileMap::createWithXML(
      R"(<map orientation="orthogonal" width="2" height="1" tilewidth="84" tileheight="84">)"
      R"(<properties><property name="handmade" type="bool" value="true"/>)"
      R"(<property name="note">two
lines</property></properties>)"
      R"(<tileset firstgid="1" name="t" tilewidth="84" tileheight="84">)"
      R"(<properties><property name="author" value="tiles"/></properties></tileset>)"
      R"(<layer name="color" width="2" height="1"><properties><property name="locked" value="yes"/></properties>)"
      R"(<data encoding="csv">1,0</data></layer></map>)");
  ASSERT_TRUE(map);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(map->getProperty("handmade"), "true");
  EXPECT_EQ(map->getProperty("note"), "two\nlines");
  // An absent property reads as an empty string, so this shows that the name was not taken over
  // from the tile set.
  EXPECT_EQ(map->getProperty("author"), "");
  EXPECT_EQ(map->getProperty("locked"), "");
  ASSERT_NE(map->getLayer("color"), nullptr);
  EXPECT_EQ(map->getLayer("color")->getTiles(), (std::vector<uint32_t>{1, 0}));
}
