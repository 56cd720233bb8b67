/*
 * Turns the levels' tallies into a Markdown table and has the plot drawn beside it.
 * writeLevelReport writes the introduction, the head and a row per entry, and turns to the picture
 * only once the text file has closed without an error. A row joins what the level asks, read from
 * its info and layers, with rates worked out from its tally. An entry without games keeps the same
 * columns but gives a reason in place of the rates.
 */
#include "LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "FastGame.h"
#include "LevelPlot.h"
#include "tools/levelgen/ChapterRanges.h"
#include "tools/levelgen/GoalNames.h"

namespace {

// Both ends of a range belong to the chapter; a level outside all ranges gives "-".
const char* chapterOf(int level) {
  for (const levelgen::ChapterRange& chapter : levelgen::kChapters)
    if (level >= chapter.first && level <= chapter.last) return chapter.name;
  return "-";
}

// Lists the goal slots in use, numbered 1 to 4; a slot of type 0 is empty and is skipped. A level
// without goals gives "-" so that its cell is not blank.
std::string goalsOf(const LevelInfo& info) {
  std::string text;
  for (int slot = 1; slot <= 4; ++slot) {
    if (!info.taskType(slot)) continue;
    if (!text.empty()) text += ", ";
    text += std::string(levelgen::goalName(info.taskType(slot))) + " " + std::to_string(info.taskCount(slot));
  }
  return text.empty() ? "-" : text;
}

// Names each kind of obstacle that stands in at least one cell of its layer. A kind is a range of
// ids with both ends included: a single id is given twice, and 1 to INT32_MAX takes every positive
// id. Several kinds can share a layer, as the floor and the jam do, so it is the range that tells
// them apart. The table's order is the order of the names in the report.
std::string obstaclesOf(const BoardLevel& level) {
  auto any = [](const BoardLevel::Layer& layer, auto test) { return std::any_of(layer.begin(), layer.end(), test); };
  auto between = [](int low, int high) { return [low, high](int id) { return id >= low && id <= high; }; };
  const std::pair<const char*, bool> kinds[] = {
      {"floor", any(level.floor, between(MAP_BG_1, MAP_BG_3))},
      {"jam", any(level.floor, between(MAP_JAM, MAP_JAM))},
      {"ice", any(level.ice, between(MAP_ICE_1, MAP_ICE_3))},
      {"brick", any(level.brick, between(1, INT32_MAX))},
      {"bar", any(level.bars, between(1, INT32_MAX))},
      {"box", any(level.boxes, between(1, INT32_MAX))},
      {"cake", any(level.candy, between(MAP_CAKE, MAP_CAKE))},
      {"dessert", any(level.candy, between(MAP_DESSERT_1, MAP_DESSERT_3))},
      {"bubble", any(level.candy, between(MAP_BUBBLE, MAP_BUBBLE))},
      {"merge", any(level.candy, between(MAP_BARFIX_1, MAP_BARFIX_2))},
  };
  std::string text;
  for (const auto& [name, present] : kinds)
    if (present) text += (text.empty() ? "" : ", ") + std::string(name);
  return text.empty() ? "-" : text;
}

// A whole of 0 gives "-" instead of a division by zero, which is what the star columns show for a
// level never won. 7 of 9 gives "78%".
std::string percent(int part, int whole) {
  if (whole <= 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", 100.0 * part / whole);
  return text;
}

}  // namespace

std::string levelReportHead() {
  return "| Level | Chapter | Goals | Moves | Obstacles | Won | Stuck | 1 star | 2 stars | 3 stars | Moves left | "
         "Score "
         "(1 / 2 / 3 stars) |\n"
         "|---:|---|---|---:|---|---:|---:|---:|---:|---:|---:|---|\n";
}

std::string levelReportRow(const LevelReportEntry& entry) {
  const std::array<int, 3> stars = starThresholds(entry.info);
  // Three ints of at most 11 characters each and two separators of 3 fit with room to spare.
  char thresholds[64];
  std::snprintf(thresholds, sizeof thresholds, "%d / %d / %d", stars[0], stars[1], stars[2]);
  std::string row = "| " + std::to_string(entry.level) + " | " + chapterOf(entry.level) + " | " + goalsOf(entry.info) +
                    " | " + std::to_string(entry.info.stepCount) + " | " + obstaclesOf(entry.rules) + " | ";
  const LevelTally* t = entry.tally;
  if (!t || t->games == 0) {
    const std::string why = entry.missingRule.empty() ? "not played" : "not played: no " + entry.missingRule + " yet";
    // The reason stands in the Won column, and the five blank cells after it keep the thresholds
    // under Score. A change to the table's head must be matched here and in the played row below.
    return row + why + " | | | | | | " + thresholds + " |\n";
  }
  char movesLeft[16] = "-";
  // The sum covers won games only, so it is divided by them: 55 moves left over 9 wins gives
  // "6.1". Without a win the "-" stays.
  if (t->won > 0) std::snprintf(movesLeft, sizeof movesLeft, "%.1f", double(t->movesLeft) / t->won);
  char score[96];
  std::snprintf(score, sizeof score, "%ld (%s)", std::lround(double(t->score) / t->games), thresholds);
  // Won and Stuck are shares of all games, the star columns shares of the won ones. A win with 0
  // stars has no column, so those three need not add up to 100%.
  return row + percent(t->won, t->games) + " | " + percent(t->stuck, t->games) + " | " +
         percent(t->wonWithStars[1], t->won) + " | " + percent(t->wonWithStars[2], t->won) + " | " +
         percent(t->wonWithStars[3], t->won) + " | " + movesLeft + " | " + score + " |\n";
}

bool writeLevelReport(const std::string& dir, const std::vector<LevelReportEntry>& entries, int gamesPerLevel,
                      long seed, std::string& error) {
  int played = 0;
  for (const LevelReportEntry& entry : entries) played += entry.tally != nullptr;
  const std::string md = dir + "/levels.md", png = dir + "/levels.png";
  // Binary mode keeps each line end a single byte on every platform, so the same games give the
  // same file.
  std::ofstream out(md, std::ios::binary);
  out << "# How the bot plays the levels\n\n"
      << "Each level played " << gamesPerLevel << " times by `drupelle-bot --fast` (seed " << seed
      << "), on the board model"
      << (size_t(played) == entries.size()
              ? "."
              : "; " + std::to_string(played) + " of " + std::to_string(entries.size()) +
                    " levels played, the others left out until the model rules what they need.")
      << "\n\n"
      << "The bot is a simple greedy player: each move it takes the swap that clears the most pieces at once, "
         "without looking ahead, and it never uses a prop or buys moves. A person plans for the goals, sets up "
         "specials and uses props, so a person wins more often and with more stars; read a low win rate as "
         "\"hard for a careless player\", not as the rate players will see. Stars are those the star bar shows "
         "at the game's end; the rates of 1, 2 and 3 stars are shares of the won games, the score is the mean of "
         "all games beside the three thresholds. Stuck games (no swap left) count as lost. Moves left are those "
         "when the goals were met, before a bonus level's bonus spends them.\n\n"
      << "![Win rate and three-star rate by level](levels.png)\n\n"
      << levelReportHead();
  for (const LevelReportEntry& entry : entries) out << levelReportRow(entry);
  // Closing writes out what is still buffered, so the test after it also catches a disk that fills
  // up at the end, as well as a file that never opened.
  out.close();
  if (!out) {
    error = md + ": cannot be written";
    return false;
  }
  // When the picture fails, levels.md is already written and stays.
  if (!writeLevelPlot(png, entries)) {
    error = png + ": cannot be written";
    return false;
  }
  return true;
}
