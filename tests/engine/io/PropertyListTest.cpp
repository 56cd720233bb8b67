/*
 * Checks the property list reader from both sides: a sample file must come back as an exact tree
 * of values, and faulty input as a null value. A failure must also leave exactly one captured
 * error line, which names the input and, for malformed text, the fault. FileUtils is shared by the
 * whole process, so the tests that read from disk reset it before they start.
 */
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(PropertyList, ReadsNestedValuesOfEveryKind) {
  // The shared instance is dropped here so that no earlier setup remains, and again at the end so
  // that this search path does not pass on to later tests.
  FileUtils::destroyInstance();
  FileUtils::getInstance()->addSearchPath(DRUPELLE_TEST_DATA);
  LogCapture log;
  Value plist = readPropertyList("io/values.plist");

  ValueMap level{
      {"stepCount", Value(20)},         {"offset", Value(-3)}, {"ratio", Value(0.25)}, {"candyTypes", Value("1,2,3,")},
      {"note", Value("salt & pepper")}, {"blank", Value("")},  {"space", Value(" ")}};
  Value expected(ValueMap{
      {"1", Value(level)},
      {"flags", Value(ValueVector{Value(true), Value(false), Value(ValueVector{}), Value(ValueMap{})})},
      {"stamp", Value("2024-05-01T12:00:00Z")},
      {"blob", Value("AAECAw==")},
  });
  EXPECT_EQ(plist, expected) << plist.toJson();
  // Explicit type checks back up the comparison of the trees: 20 has to arrive as an integer and
  // 0.25 as a real.
  EXPECT_EQ(plist["1"]["stepCount"].getType(), Value::Type::Integer);
  EXPECT_EQ(plist["1"]["ratio"].getType(), Value::Type::Real);
  EXPECT_TRUE(log.errors.empty());
  FileUtils::destroyInstance();
}

TEST(PropertyList, MalformedInputGivesNullAndOneLineNamingFileAndFault) {
  struct Case {
    const char* xml;
    const char* fault;
  };
  // The 300 opening tags are matched by 300 closing ones, so the text is well formed and only its
  // depth gives cause to refuse it.
  std::string nested;
  for (int i = 0; i < 300; ++i) nested += "<array>";
  for (int i = 0; i < 300; ++i) nested += "</array>";
  const Case cases[] = {
      {"", "No document element"},
      {"<plist><dict><key>a</key><string>x</dict></plist>", "line 1, column"},
      {"<plist>\n<dict>\n<key>a</key>\n</dict>\n</plist>", "key 'a' has no value at line 3"},
      {"<dict><key>a</key><true/></dict>", "expected <plist>"},
      {"<plist></plist>", "expected <plist>"},
      {"<plist><dict><string>a</string><true/></dict></plist>", "expected <key>"},
      {"<plist><array><color/></array></plist>", "unexpected element <color>"},
      {"<plist><integer>12abc</integer></plist>", "'12abc' is not an integer"},
      {"<plist><integer></integer></plist>", "is not an integer"},
      {"<plist><integer>99999999999999999999</integer></plist>", "is not an integer"},
      {"<plist><real>1.5.2</real></plist>", "'1.5.2' is not a number"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_TRUE(readPropertyListFromString(c.xml, "bad.plist").isNull()) << c.xml;
    // A fatal check, since the lines below index errors[0].
    ASSERT_EQ(log.errors.size(), 1u) << c.xml;
    EXPECT_NE(log.errors[0].find("bad.plist"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
  }
  LogCapture log;
  EXPECT_TRUE(readPropertyListFromString("<plist>" + nested + "</plist>", "deep.plist").isNull());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("nesting deeper"), std::string::npos) << log.errors[0];
}

TEST(PropertyList, MissingFileGivesNullAndOneLine) {
  FileUtils::destroyInstance();
  LogCapture log;
  EXPECT_TRUE(readPropertyList("data/NoSuchFile.plist").isNull());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("data/NoSuchFile.plist"), std::string::npos);
}
