// Making the board from its level, and its goals.
#include "board/Board.h"

#include <algorithm>

#include "node/MapTileConversion.h"

// The order matters: readLevel turns the map into the brick and ice arrays that fillAtStart copies
// onto the pieces. The board keeps a copy of the level but only a pointer to the random source,
// which must outlive it.
Board::Board(const BoardLevel& level, BoardRandom& source) : level_(level), random(&source) {
  readLevel();
  fillAtStart();
  anyDesserts = std::any_of(cells.begin(), cells.end(), [](const Piece& p) { return isDessert(p.type); });
}

// Given pieces keep everything but their ids. Present ones are renumbered from 1, so none matches
// swappedA or swappedB, which start at 0. The level's ice and bricks are not copied onto the
// pieces, so the two must already agree.
Board::Board(const BoardLevel& level, const std::array<Piece, kCells>& pieces, BoardRandom& source)
    : level_(level), random(&source), cells(pieces) {
  readLevel();
  for (Piece& piece : cells)
    if (piece.present()) piece.id = nextId++;
  anyDesserts = std::any_of(cells.begin(), cells.end(), [](const Piece& p) { return isDessert(p.type); });
}

void Board::readLevel() {
  movesLeft_ = level_.moves;
  // Slot 0 stays empty, which lets targetSlot return 0 for "no such goal".
  for (int slot = 1; slot <= 4; ++slot)
    goals_[size_t(slot)] = Goal{level_.goals[size_t(slot - 1)].first, level_.goals[size_t(slot - 1)].second, 0};
  for (int index = 0; index < kCells; ++index) {
    const int floor = level_.floor[size_t(index)];
    // Tiles become layer counts: MAP_BG_1 gives 1, the tile after it 2, and a tile outside the
    // range 0. Ice and bricks convert the same way.
    floors[size_t(index)] = int8_t(floor >= MAP_BG_1 && floor <= MAP_BG_3 ? floor - MAP_BG_1 + 1 : 0);
    const int layers = level_.ice[size_t(index)];
    ice[size_t(index)] = int8_t(layers >= MAP_ICE_1 && layers <= MAP_ICE_3 ? layers - MAP_ICE_1 + 1 : 0);
    // Obstacles.
    const int brick = level_.brick[size_t(index)], bar = level_.bars[size_t(index)];
    bricks[size_t(index)] = int8_t(brick >= MAP_BRICK_1 && brick <= MAP_BRICK_3 ? brick - MAP_BRICK_1 + 1 : 0);
    // A bar keeps its tile instead of a count, because the tile tells which edge of the cell it
    // stands on.
    bars[size_t(index)] = uint8_t(bar >= MAP_ZHUZI_RIGHT && bar <= MAP_ZHUZI_LEFT ? bar : 0);
    anyBars = anyBars || bars[size_t(index)] != 0;
    anyBricks = anyBricks || bricks[size_t(index)] != 0;
    jam[size_t(index)] = floor == MAP_JAM;
  }
}

void Board::fillAtStart() {
  // As the play screen fills a level: every cell draws, avoiding a type that
  // would stand in a line with the pieces made so far or the map's fixed ones.
  auto fixed = [&](int r, int c) {
    // Cells to the right and above are not made yet, so they are looked up in the map; made()
    // serves those to the left and below.
    return isInsideBoard(r, c) ? convertType(MapType(level_.candy[size_t(cellIndex(r, c))])) : CANDY_NONE;
  };
  auto made = [&](int r, int c) { return isInsideBoard(r, c) ? at(r, c).type : CANDY_NONE; };
  const std::vector<CandyType>& types = level_.randomTypes;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      // Each of the six checks below adds at most one type, so the array cannot overflow.
      // Duplicates do no harm, as the list is only searched.
      CandyType avoid[6];
      int avoided = 0;
      const CandyType right = fixed(row, col + 1), above = fixed(row + 1, col);
      if (col > 0 && col < kBoardCols - 1 && right != CANDY_NONE && made(row, col - 1) == right)
        avoid[avoided++] = right;
      if (col < kBoardCols - 2 && right != CANDY_NONE && right == fixed(row, col + 2)) avoid[avoided++] = right;
      if (row > 0 && row < kBoardRows - 1 && above != CANDY_NONE && made(row - 1, col) == above)
        avoid[avoided++] = above;
      if (row < kBoardRows - 2 && above != CANDY_NONE && above == fixed(row + 2, col)) avoid[avoided++] = above;
      if (col > 1 && made(row, col - 1) == made(row, col - 2)) avoid[avoided++] = made(row, col - 1);
      if (row > 1 && made(row - 1, col) == made(row - 2, col)) avoid[avoided++] = made(row - 1, col);
      auto excluded = [&](CandyType type) { return std::find(avoid, avoid + avoided, type) != avoid + avoided; };
      const int allowed = int(std::count_if(types.begin(), types.end(), [&](CandyType t) { return !excluded(t); }));
      CandyType drawn = CANDY_1;
      if (!types.empty()) {
        // When every type is excluded, the draw falls back to the whole list and accepts a line.
        const bool skip = allowed > 0;
        int pick = random->below(skip ? allowed : int(types.size()));
        // Counts down over the allowed types. With A, B, C, D, B excluded and pick 1, A lowers
        // pick to 0, B is skipped and C is taken; pick is then -1, so D cannot match.
        for (CandyType type : types) {
          if (skip && excluded(type)) continue;
          if (pick-- == 0) drawn = type;
        }
      }
      // Shape and brick override the type only after the draw, so such cells still use up a random
      // number. Skipping their draw would change the board that a given random sequence makes.
      if (!level_.inShape(row, col)) drawn = CANDY_NONE;
      const int brick = bricks[size_t(cellIndex(row, col))];
      if (brick >= 1) drawn = CANDY_BRICK_HOLD;
      const MapTileCandy tile = convertMapType(MapType(level_.candy[size_t(cellIndex(row, col))]), drawn);
      Piece& piece = at(row, col);
      piece = Piece();
      piece.id = nextId++;
      piece.type = level_.candy[size_t(cellIndex(row, col))] == MAP_NONE ? drawn : tile.type;
      piece.combo = tile.comboMode;
      piece.bubble = tile.bubble;
      piece.iceLayers = ice[size_t(cellIndex(row, col))];
      piece.iceLocked = piece.iceLayers >= 1;
      piece.dessertLayers = int8_t(tile.dessertLayers);
      piece.brickLayers = int8_t(brick);
      piece.brickHold = brick >= 1;
    }
  }
}

int Board::targetSlot(GoalType type) const {
  // Unused slots hold GOAL_NONE and would otherwise match.
  if (type == GOAL_NONE) return 0;
  for (int slot = 1; slot <= 4; ++slot)
    if (goals_[size_t(slot)].type == type) return slot;
  return 0;
}

void Board::accomplish(GoalType type, int amount) {
  if (!targetSlot(type)) return;
  for (int slot = 1; slot <= 4; ++slot) {
    if (goals_[size_t(slot)].type != type) continue;
    // The count may run past the goal; goalsReached only asks for at least the count.
    goals_[size_t(slot)].done += amount;
  }
  BoardEvent event{BoardEvent::GoalProgress};
  event.goal = type;
  event.amount = amount;
  note(event);
}

bool Board::goalsReached() const {
  // Unused slots are passed over, so a level without goals counts as reached.
  for (int slot = 1; slot <= 4; ++slot)
    if (goals_[size_t(slot)].type != GOAL_NONE && goals_[size_t(slot)].done < goals_[size_t(slot)].count) return false;
  return true;
}

std::vector<BoardEvent> Board::takeEvents() {
  std::vector<BoardEvent> taken;
  // The swap leaves the board's list empty, so each event is handed out once.
  taken.swap(events);
  return taken;
}
