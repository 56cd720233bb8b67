/*
 * Tests that a name counts only as its exact prefix plus one plain number from 1 to the limit, and
 * gives 0 otherwise.
 */
#include "app/NumberedMember.h"

#include <gtest/gtest.h>

TEST(NumberedMemberTest, ReadsOnlyTheNumbersOfItsOwnPrefixWithinRange) {
  struct Case {
    const char* name;
    const char* prefix;
    int expected;
  };
  const Case cases[] = {
      {"goal1", "goal", 1},    {"goal4", "goal", 4},  {"goalNum1", "goal", 0}, {"goalNum3", "goalNum", 3},
      {"goal5", "goal", 0},    {"goal0", "goal", 0},  {"goal", "goal", 0},     {"goal01", "goal", 0},
      {"mFire12", "mFire", 0}, {"goal1x", "goal", 0}, {"Goal1", "goal", 0},
  };
  // With 4 as the limit, goal4 gives 4 and goal5 gives 0.
  for (const Case& c : cases) EXPECT_EQ(numberedMember(c.name, c.prefix, 4), c.expected) << c.name;
}
