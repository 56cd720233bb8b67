#pragma once
// One level's saved state ("unlock%d", "result%d").

struct LevelStoreData {
  bool isUnlocked = false;
  int result = 0;  // stars of the last won play; 0 when never won
};
