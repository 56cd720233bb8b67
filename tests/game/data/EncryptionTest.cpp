#include "data/Encryption.h"

#include <gtest/gtest.h>

TEST(Encryption, EncodesStandardBase64WithPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"M", "TQ=="},
      {"Ma", "TWE="},
      {"Man", "TWFu"},
      {"hello world", "aGVsbG8gd29ybGQ="},
      {std::string("\0\xff\x10", 3), "AP8Q"},
      {"~~~?", "fn5+Pw=="},
  };
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(Encryption::Encode(text), encoded) << text;
    EXPECT_EQ(Encryption::Decode(encoded), text) << encoded;
  }
}

TEST(Encryption, RoundTripsEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += char(i);
  for (size_t length : {0u, 1u, 2u, 3u, 4u, 255u, 256u})
    EXPECT_EQ(Encryption::Decode(Encryption::Encode(all.substr(0, length))), all.substr(0, length)) << length;
}

TEST(Encryption, DecodingStopsAtPaddingOrAForeignCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"TWFu=TWFu", "Man"},                        // nothing after the first "="
      {"TWFu*TWFu", "Man"},                        // nor after a character outside the alphabet
      {"TWFu TWFu", "Man"}, {"TWFuTWE", "ManMa"},  // a final group of three gives two bytes
      {"TWFuTQ", "ManM"},                          // of two, one byte
      {"TWFuT", "Man"},                            // a lone character gives none
      {"*TWFu", ""},
  };
  for (const auto& [encoded, text] : cases) EXPECT_EQ(Encryption::Decode(encoded), text) << encoded;
}
