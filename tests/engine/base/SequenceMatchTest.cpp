/*
 * Tests the matcher that pairs equal elements of two sequences in order. A table of small cases
 * fixes the exact pairs, random edits are compared with a plain table-based computation of the
 * best length, and a last test pins down where the bound on differences makes the matcher give up.
 */
#include "engine/base/SequenceMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace engine;

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

std::vector<uint64_t> seq(const std::string& s) { return std::vector<uint64_t>(s.begin(), s.end()); }

// best[i][j] is the longest common length of the first i elements of a and the first j of b; row
// and column 0 stay 0 for empty prefixes. For "ab" and "b", best[2][1] = best[1][0] + 1 = 1.
size_t longestCommonLength(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  std::vector<std::vector<size_t>> best(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j)
      best[i][j] = a[i - 1] == b[j - 1] ? best[i - 1][j - 1] + 1 : std::max(best[i - 1][j], best[i][j - 1]);
  return best[a.size()][b.size()];
}

// Pairs of equal elements, increasing on both sides.
void expectCommonInOrder(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, const Pairs& pairs) {
  for (size_t i = 0; i < pairs.size(); ++i) {
    ASSERT_LT(pairs[i].first, a.size());
    ASSERT_LT(pairs[i].second, b.size());
    EXPECT_EQ(a[pairs[i].first], b[pairs[i].second]);
    if (i > 0) {
      EXPECT_GT(pairs[i].first, pairs[i - 1].first);
      EXPECT_GT(pairs[i].second, pairs[i - 1].second);
    }
  }
}

TEST(SequenceMatchTest, KeepsWhatBothShareInOrder) {
  struct Case {
    const char *a, *b;
    Pairs kept;
  } cases[] = {
      {"", "", {}},
      {"abc", "abc", {{0, 0}, {1, 1}, {2, 2}}},
      {"abc", "", {}},
      {"", "abc", {}},
      {"abcd", "abXcd", {{0, 0}, {1, 1}, {2, 3}, {3, 4}}},  // one added
      {"abXcd", "abcd", {{0, 0}, {1, 1}, {3, 2}, {4, 3}}},  // one gone
      {"abcd", "aXcd", {{0, 0}, {2, 2}, {3, 3}}},           // one changed
      {"Xbc", "bcY", {{1, 0}, {2, 1}}},                     // both ends
  };
  for (const Case& c : cases) {
    Pairs pairs;
    ASSERT_TRUE(matchInOrder(seq(c.a), seq(c.b), 100, pairs)) << c.a << " / " << c.b;
    EXPECT_EQ(pairs, c.kept) << c.a << " / " << c.b;
  }
}

TEST(SequenceMatchTest, FindsALongestCommonSubsequenceOfRandomEdits) {
  // The fixed seed gives the same rounds on each run, so a failing round number can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint64_t> a(random() % 40);
    // Six values over up to 39 elements repeat often, so several best matches may exist; that is
    // why the length is compared below and not the pairs.
    for (auto& v : a) v = random() % 6;
    std::vector<uint64_t> b = a;
    for (int edits = int(random() % 8); edits > 0; --edits) {
      // May equal b.size(), which is a valid place to insert but not to erase or replace, hence
      // the checks in those cases.
      size_t at = b.empty() ? 0 : random() % (b.size() + 1);
      switch (random() % 3) {
        case 0: b.insert(b.begin() + long(at), random() % 6); break;
        case 1:
          if (at < b.size()) b.erase(b.begin() + long(at));
          break;
        default:
          if (at < b.size()) b[at] = random() % 6;
          break;
      }
    }
    Pairs pairs;
    // Dropping all of a and adding all of b is the worst case, so this bound is never exceeded.
    ASSERT_TRUE(matchInOrder(a, b, a.size() + b.size(), pairs));
    expectCommonInOrder(a, b, pairs);
    EXPECT_EQ(pairs.size(), longestCommonLength(a, b)) << "round " << round;
  }
}

TEST(SequenceMatchTest, GivesUpPastTheBoundOnDifferences) {
  // Starts with a stale pair to show that a failed call empties the output.
  Pairs pairs{{9, 9}};
  // Six elements gone and six added make 12 differences: a bound of 11 fails and 12 just suffices.
  EXPECT_FALSE(matchInOrder(seq("abcdef"), seq("uvwxyz"), 11, pairs));
  EXPECT_TRUE(pairs.empty());
  EXPECT_TRUE(matchInOrder(seq("abcdef"), seq("uvwxyz"), 12, pairs));
  // A changed element counts as one gone and one added, so this needs a bound of 2 and keeps 7 of
  // the 8.
  EXPECT_TRUE(matchInOrder(seq("abcdefgh"), seq("abcXefgh"), 2, pairs));
  EXPECT_EQ(pairs.size(), 7u);
  EXPECT_FALSE(matchInOrder(seq("abcdefgh"), seq("abcXefgh"), 1, pairs));
}

}  // namespace
