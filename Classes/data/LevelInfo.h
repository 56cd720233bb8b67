#pragma once
// One level's parameters from the catalogue. The comma lists stay as read,
// and their numbers are kept next to them: the refill asks per cell.
#include <string>
#include <vector>

struct LevelInfo {
  int levelType = 0;  // kept, unused by the game
  int typeCount = 0;  // kept, unused by the game
  int stepCount = 0;
  int isDrop = 0;
  int star_1 = 0;  // score per move for 1, 2 and 3 stars
  int star_2 = 0;
  int star_3 = 0;
  std::string candys;    // CandyType values; a repeated value is drawn more often
  std::string dropCols;  // 1-based columns
  std::string bubbleDropCols;
  std::string cakeDropCols;
  // The lists' numbers, a piece each (an empty piece is 0).
  std::vector<int> candyNumbers, dropColNumbers, bubbleDropColNumbers, cakeDropColNumbers;
  int taskType1 = 0;
  int taskCount1 = 0;
  int taskType2 = 0;
  int taskCount2 = 0;
  int taskType3 = 0;
  int taskCount3 = 0;
  int taskType4 = 0;
  int taskCount4 = 0;
  int unlockProps = 0;
  int unlockPropsNum = 0;
  int isSuperStarTime = 0;
  int isRate = 0;

  // The task of a goal slot 1 - 4; 0 for any other slot.
  int taskType(int slot) const {
    switch (slot) {
      case 1: return taskType1;
      case 2: return taskType2;
      case 3: return taskType3;
      case 4: return taskType4;
      default: return 0;
    }
  }
  int taskCount(int slot) const {
    switch (slot) {
      case 1: return taskCount1;
      case 2: return taskCount2;
      case 3: return taskCount3;
      case 4: return taskCount4;
      default: return 0;
    }
  }
};
