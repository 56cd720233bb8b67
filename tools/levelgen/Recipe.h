#pragma once
// One level as a designer writes it: the board's shape, what lies on it, the
// goals and the catalogue knobs. Setters chain, so a recipe reads as one
// sentence per level; anything left unsaid gets the default that `cook`
// derives (goal counts from the map, entry columns from the shape, stars
// from the colour count).
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Cells.h"
#include "LevelMap.h"

namespace levelgen {

// A goal count that `cook` takes from the map: every layer, bar or piece there is.
constexpr int kAll = -1;

struct Goal {
  GoalType type = GOAL_NONE;
  int count = kAll;
};

struct Stars {
  int one = 0, two = 0, three = 0;  // score per move of the level
};

class Recipe {
 public:
  Recipe(int levelNumber, std::string levelName);

  // Board and pieces. Later calls win where they overlap within a layer.
  Recipe& shape(const Cells& board);
  Recipe& floor(int layers, const Cells& cells);  // 1 - 3 layers
  Recipe& jam(const Cells& cells);
  Recipe& ice(int layers, const Cells& cells);     // 1 - 3 layers
  Recipe& bricks(int layers, const Cells& cells);  // 1 - 3 layers
  Recipe& bars(MapType edge, const Cells& cells);  // MAP_ZHUZI_RIGHT ... MAP_ZHUZI_LEFT
  Recipe& boxes(const Cells& cells);
  Recipe& put(MapType candyTile, const Cells& cells);
  // Fixed pieces drawn as nine lines, top row first: '1' - '6' colours, 'H' / 'V'
  // row / column lightning, 'B' bomb, '*' colour candy, 'o' bubble, 'K' cake,
  // 'd' / 'D' / 'T' dessert of 1 / 2 / 3 layers, 'm' / 'M' merge piece of stage
  // 1 / 2, '.' nothing fixed (the game draws a random candy).
  Recipe& pieces(std::initializer_list<const char*> lines);
  // As `pieces`, but every '.' board cell is given a fixed colour now, chosen
  // so that the opening board holds no line of three: the whole opening is fixed.
  Recipe& fixedBoard(std::initializer_list<const char*> lines);

  // Play.
  Recipe& moves(int count);
  Recipe& colours(std::initializer_list<int> types);
  Recipe& goal(GoalType type, int count = kAll);
  Recipe& stars(int one, int two, int three);
  // 1-based columns where new candies enter; default: every column with a board cell.
  Recipe& entries(std::initializer_list<int> columns);
  Recipe& bubblesFrom(std::initializer_list<int> columns);
  Recipe& cakesFrom(std::initializer_list<int> columns);
  Recipe& fallThrough();  // candies fall through holes in the board ("isDrop" 1)
  Recipe& unlocks(ToolType tool, int amount = 3);
  // No bonus phase: the level runs until its moves are spent, so score decides the stars.
  Recipe& harvest();
  Recipe& askForRating();

  // Read by cook.
  int number;
  std::string name;
  Cells board;
  LevelMap map;
  bool fillOpening = false;
  int moveCount = 25;
  std::vector<int> candyTypes = {1, 2, 3, 4, 5};
  std::vector<Goal> goals;
  std::optional<Stars> starsPerMove;
  std::optional<std::vector<int>> entryColumns;
  std::vector<int> bubbleColumns;
  std::vector<int> cakeColumns;
  bool isDrop = false;
  ToolType unlockTool = TOOL_NONE;
  int unlockAmount = 0;
  bool superStarTime = true;
  bool rate = false;

 private:
  Recipe& fill(Layer LevelMap::*layer, int tile, const Cells& cells);
};

}  // namespace levelgen
