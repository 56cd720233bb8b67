#pragma once
// A board written as text: nine rows, the top row (row 8) first.
//   '1'-'6' a candy of that colour, '*' a colour candy,
//   'a'-'f' a row lightning of colour 1 - 6, 'g'-'l' a column lightning,
//   'm'-'r' a bomb, '.' an empty cell, '#' no cell (outside the shape),
//   'K' a cake, 'x'-'z' a merge piece of stage 1 - 3, 'u'-'w' a dessert of
//   1 - 3 layers, 'X' a brick's placeholder.
// `ice`, `floor` and `bricks` rows give each cell's layers ('1'-'3', '.'
// none), a floor 'j' jam; `bars` rows a bar on an edge ('r' 'b' 't' 'l');
// `boxes` rows a cake box ('B') and `bubbles` rows a candy in a bubble ('o').
#include <queue>
#include <string>
#include <vector>

#include "board/Board.h"

struct AsciiLevel {
  explicit AsciiLevel(std::vector<std::string> rows) : pieces(std::move(rows)) {}
  std::vector<std::string> pieces;
  std::vector<std::string> ice, floor, bricks, bars;
  std::vector<std::pair<GoalType, int>> goals;
  int moves = 20;
  bool isDrop = false;
  // Cakes, bubbles and merge pieces.
  std::vector<std::string> boxes, bubbles;
  uint32_t bubbleColumns = 0, cakeColumns = 0;  // bit n for column number n (1-based)
};

// Draws from a list, then from a small fixed generator.
class ScriptedRandom : public BoardRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {}) {
    for (int draw : draws) script.push(draw);
  }
  int below(int n) override {
    ++drawn;
    ranges.push_back(n);
    if (script.empty()) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      return int((state >> 33) % uint64_t(n));
    }
    const int draw = script.front();
    script.pop();
    return draw % n;
  }
  int drawn = 0;
  std::vector<int> ranges;  // the n of each draw, in order

 private:
  std::queue<int> script;
  uint64_t state = 1;
};

inline BoardLevel asciiLevelRules(const AsciiLevel& text) {
  BoardLevel level;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const size_t index = size_t(cellIndex(row, col));
      auto at = [&](const std::vector<std::string>& rows) {
        return rows.empty() ? '.' : rows[size_t(kBoardRows - 1 - row)][size_t(col)];
      };
      level.shape[index] = at(text.pieces) == '#' ? 0 : MAP_CELL;
      if (at(text.ice) != '.') level.ice[index] = MAP_ICE_1 + (at(text.ice) - '1');
      if (at(text.floor) == 'j')
        level.floor[index] = MAP_JAM;
      else if (at(text.floor) != '.')
        level.floor[index] = MAP_BG_1 + (at(text.floor) - '1');
      if (at(text.bricks) != '.') level.brick[index] = MAP_BRICK_1 + (at(text.bricks) - '1');
      static const std::string kBars = "rbtl";  // right, bottom, top, left
      if (at(text.bars) != '.') level.bars[index] = MAP_ZHUZI_RIGHT + int(kBars.find(at(text.bars)));
      if (at(text.boxes) == 'B') level.boxes[index] = MAP_CAKE_BOX;
    }
  }
  level.readDropRows();
  level.dropColumns[0] = 0x3fe;  // columns 1 - 9
  level.dropColumns[1] = text.bubbleColumns;
  level.dropColumns[2] = text.cakeColumns;
  level.isDrop = text.isDrop;
  level.randomTypes = {CANDY_1, CANDY_2, CANDY_3, CANDY_4, CANDY_5, CANDY_6};
  level.moves = text.moves;
  for (size_t slot = 0; slot < text.goals.size(); ++slot) level.goals[slot] = text.goals[slot];
  return level;
}

inline std::array<Piece, Board::kCells> asciiPieces(const AsciiLevel& text) {
  std::array<Piece, Board::kCells> pieces{};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const char ch = text.pieces[size_t(kBoardRows - 1 - row)][size_t(col)];
      Piece& p = pieces[size_t(cellIndex(row, col))];
      if (ch == '.') continue;
      p.id = 1;
      if (ch >= '1' && ch <= '6') p.type = CandyType(ch - '0');
      if (ch == '*') p.type = CANDY_COLOR;
      if (ch == 'K') p.type = CANDY_CAKE;
      if (ch >= 'x' && ch <= 'z') p.type = CandyType(CANDY_BARFIX_1 + (ch - 'x'));
      if (!text.bubbles.empty()) p.bubble = text.bubbles[size_t(kBoardRows - 1 - row)][size_t(col)] == 'o';
      if (ch >= 'a' && ch <= 'r') {
        const int k = ch - 'a';
        p.type = CandyType(k % 6 + 1);
        p.combo = k < 6 ? COMBO_LIGHTNING_H : k < 12 ? COMBO_LIGHTNING_V : COMBO_BOMB;
      }
      if (ch >= 'u' && ch <= 'w') {
        p.dessertLayers = int8_t(ch - 'u' + 1);
        p.type = CandyType(CANDY_DESSERT_1 + ch - 'u');
      }
      if (!text.bricks.empty() && text.bricks[size_t(kBoardRows - 1 - row)][size_t(col)] != '.') {
        p.type = CANDY_BRICK_HOLD;
        p.brickLayers = int8_t(text.bricks[size_t(kBoardRows - 1 - row)][size_t(col)] - '0');
        p.brickHold = true;
      }
      if (!text.ice.empty() && text.ice[size_t(kBoardRows - 1 - row)][size_t(col)] != '.') {
        p.iceLayers = int8_t(text.ice[size_t(kBoardRows - 1 - row)][size_t(col)] - '0');
        p.iceLocked = true;
      }
    }
  }
  return pieces;
}

// Rows of a board whose candies make no line by themselves.
inline const std::vector<std::string> kQuiet = {"123456123", "456123456", "231564231", "564231564", "312645312",
                                                "645312645", "123456123", "456123456", "231564231"};

// A layer with nothing in it, and one cell of rows written by row and column.
inline std::vector<std::string> blankRows() {
  return std::vector<std::string>(kBoardRows, std::string(kBoardCols, '.'));
}
inline void putCell(std::vector<std::string>& rows, int row, int col, char ch) {
  if (rows.empty()) rows = blankRows();
  rows[size_t(kBoardRows - 1 - row)][size_t(col)] = ch;
}

// The board's pieces written back as text, the same alphabet.
inline std::vector<std::string> asciiRows(const Board& board) {
  std::vector<std::string> rows;
  for (int row = kBoardRows - 1; row >= 0; --row) {
    std::string line;
    for (int col = 0; col < kBoardCols; ++col) {
      const Piece& p = board.at(row, col);
      char ch = '.';
      if (p.present() && p.type == CANDY_NONE) ch = '#';
      if (isPlainColor(p.type)) {
        const int k = p.type - 1;
        ch = p.combo == COMBO_LIGHTNING_H   ? char('a' + k)
             : p.combo == COMBO_LIGHTNING_V ? char('g' + k)
             : p.combo == COMBO_BOMB        ? char('m' + k)
                                            : char('0' + p.type);
      }
      if (p.type == CANDY_COLOR) ch = '*';
      if (p.type == CANDY_CAKE) ch = 'K';
      if (isBarfix(p.type)) ch = char('x' + (p.type - CANDY_BARFIX_1));
      if (p.type == CANDY_BRICK_HOLD) ch = 'X';
      if (isDessert(p.type)) ch = char('u' + p.type - CANDY_DESSERT_1);
      line += ch;
    }
    rows.push_back(line);
  }
  return rows;
}
