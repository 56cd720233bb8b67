#include <gtest/gtest.h>

#include "data/DataHandle.h"

using Pieces = std::vector<std::string>;

TEST(Split, GivesOnePieceMoreThanSeparators) {
  const std::tuple<std::string, std::string, Pieces> cases[] = {
      {"1,2", ",", {"1", "2"}},
      {"1,2,", ",", {"1", "2", ""}},  // a trailing separator leaves an empty last piece
      {"", ",", {""}},
      {"1,,2", ",", {"1", "", "2"}},
      {",", ",", {"", ""}},
      {"7", ",", {"7"}},
      {"a--b--", "--", {"a", "b", ""}},
      {"a-b", "", {"a-b"}},  // an empty separator splits nothing rather than looping
  };
  for (const auto& [text, separator, pieces] : cases)
    EXPECT_EQ(DataHandle::split(text, separator), pieces) << '"' << text << "\" by \"" << separator << '"';
}
