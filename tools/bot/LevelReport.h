#pragma once
// The level report of a fast run: a Markdown table with one row per level
// (its chapter, goals, moves and obstacles beside how the bot fared) and a
// plot of the win rate and the three-star rate by level. Both come out the
// same, byte for byte, for the same games.
#include <string>
#include <vector>

#include "LevelTally.h"
#include "board/BoardLevel.h"
#include "data/LevelInfo.h"

struct LevelReportEntry {
  int level = 0;
  BoardLevel rules;
  LevelInfo info;
  std::string missingRule;  // not played when not empty
  const LevelTally* tally = nullptr;
};

// The table's head (two lines) and one level's row.
std::string levelReportHead();
std::string levelReportRow(const LevelReportEntry& entry);

// Writes `dir`/levels.md and `dir`/levels.png; false with `error` naming
// the file that could not be written.
bool writeLevelReport(const std::string& dir, const std::vector<LevelReportEntry>& entries, int gamesPerLevel,
                      long seed, std::string& error);
