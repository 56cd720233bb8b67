// A whole move on the board model alone: the swap, every chain pass and
// cascade with its refill, and the end of the move, on a busy board (lines
// of three, a four, an L and two specials going off). Each iteration
// copies the prepared board and plays the same swap on it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/Board.h"

namespace {

// A fixed small generator: the same refill every run.
class BenchRandom : public BoardRandom {
 public:
  int below(int n) override {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return int((state >> 33) % uint64_t(n));
  }
  uint64_t state = 1;
};

BoardLevel openLevel() {
  BoardLevel level;
  level.shape.fill(MAP_CELL);
  level.readDropRows();
  level.dropColumns[0] = 0x3fe;
  level.randomTypes = {CANDY_1, CANDY_2, CANDY_3, CANDY_4, CANDY_5, CANDY_6};
  level.moves = 1000000;
  level.goals[0] = {GOAL_CANDY_2, 1000};
  return level;
}

// A quiet board, then lines, a four, an L and a line special and a bomb in them.
std::array<Piece, Board::kCells> busyPieces() {
  const char* rows[9] = {"231564231", "456123456", "123456123", "645312645", "312645312",
                         "564231564", "231564231", "456123456", "123456123"};  // row 0 last
  std::array<Piece, Board::kCells> pieces{};
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) {
      Piece& p = pieces[size_t(cellIndex(row, col))];
      p.id = 1;
      p.type = CandyType(rows[8 - row][col] - '0');
    }
  auto set = [&](int row, int col, CandyType type) { pieces[size_t(cellIndex(row, col))].type = type; };
  for (int row : {2, 4, 6, 8})
    for (int col = 0; col < 3; ++col) set(row, col, CandyType(1 + row % 5));
  for (int row = 1; row < 4; ++row) set(row, 5, CANDY_5);
  set(0, 6, CANDY_5);  // the swap (0,6) -> (0,5) makes the four
  for (int col = 6; col < 9; ++col) set(6, col, CANDY_2);
  set(7, 6, CANDY_2);
  set(8, 6, CANDY_2);
  pieces[size_t(cellIndex(2, 1))].combo = COMBO_LIGHTNING_V;
  pieces[size_t(cellIndex(4, 2))].combo = COMBO_BOMB;
  return pieces;
}

// Copies the prepared board and plays the same swap on it, each iteration.
void playEachTime(benchmark::State& state, const std::array<Piece, Board::kCells>& pieces, BoardPos from, BoardPos to) {
  BenchRandom random;
  const Board prepared(openLevel(), pieces, random);
  long cleared = 0;
  for (auto _ : state) {
    Board board = prepared;
    const Board::Swap made = board.playMove(from, to);
    benchmark::DoNotOptimize(made);
    cleared += board.score();
  }
  if (cleared == 0) state.SkipWithError("the swap cleared nothing");
}

void BM_ModelMoveOnABusyBoard(benchmark::State& state) {
  playEachTime(state, busyPieces(), BoardPos(0, 6), BoardPos(0, 5));
}

// A colour candy swapped with the bomb: every candy of the bomb's colour
// becomes a waiting bomb, and each goes off with its own falls.
void BM_ModelColourCandyWithABomb(benchmark::State& state) {
  std::array<Piece, Board::kCells> pieces = busyPieces();
  pieces[size_t(cellIndex(3, 2))].type = CANDY_COLOR;
  playEachTime(state, pieces, BoardPos(3, 2), BoardPos(4, 2));
}

double fewest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
BENCHMARK(BM_ModelMoveOnABusyBoard)
    ->Repetitions(9)
    ->ComputeStatistics("min", fewest)
    ->ComputeStatistics("max", most)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ModelColourCandyWithABomb)
    ->Repetitions(9)
    ->ComputeStatistics("min", fewest)
    ->ComputeStatistics("max", most)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
