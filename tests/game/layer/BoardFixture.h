#pragma once
// A play layer on a board written in the test: each map layer is nine rows
// of characters, the top row (row 8) first, as the map file holds them.
//   candy:    '.' random, '1'-'6' that colour, 'c' colour candy, 'C' cake,
//             'd' 'e' 'f' dessert of 1 - 3 layers, 'o' bubble, 'H' 'V' 'B'
//             row, column and bomb special, 'm' 'n' merge piece stage 1, 2
//   color:    '#' board cell, '.' outside (default: all board)
//   bg:       '1'-'3' floor layers, 'j' jam;  obstacle: '1'-'3' ice layers
//   element:  '1'-'3' brick layers;  slide: bars 'r' 'b' 't' 'l';  box: 'x'
// The level is written as level 1 of a catalogue of its own, beside the
// game's content, with a fixed seed and clock.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRandom.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "layer/GamePlayLayer.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

struct LevelSpec {
  std::vector<std::string> candy;
  std::vector<std::string> color, bg, element, obstacle, slide, box;
  std::string candys = "1,2,3,4,5,6";
  std::string dropCols = "1,2,3,4,5,6,7,8,9";
  std::string bubbleDropCols, cakeDropCols;
  int isDrop = 0;
  int stepCount = 20;
  int isSuperStarTime = 0;
  int starScores[3] = {100, 200, 300};     // per move, for stars 1 - 3
  std::vector<std::pair<int, int>> goals;  // (task type, count) for slots 1 - 4
};

class BoardFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Clock::set(std::make_shared<engine::FixedClock>(1767000000));
    useSearchPaths({dir.path()});
    engine::UserDefault::getInstance()->open(dir.file("UserDefault.sqlite"));
    DataHandle::resetForTests();
    setFixedRandomSeed(7);
    engine::AudioEngine::getInstance()->clearRequests();
  }

  void TearDown() override {
    if (layer) layer->removeFromParent();
    layer = nullptr;
    EngineFixture::TearDown();
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::Clock::set(nullptr);
    clearFixedRandomSeed();
  }

  // `first` win over the game's content and cooked pictures.
  static void useSearchPaths(std::vector<std::string> first) {
    first.push_back(DRUPELLE_SOURCE_DIR "/content/");
    first.push_back(DRUPELLE_ASSETS_DIR "/");
    engine::FileUtils::getInstance()->setSearchPaths(first);
  }

  static std::string tmx(const LevelSpec& spec) {
    std::map<char, int> candy = {{'.', 0},  {'C', 12}, {'c', 28}, {'d', 19}, {'e', 20}, {'f', 21},
                                 {'o', 22}, {'H', 25}, {'V', 26}, {'B', 27}, {'m', 35}, {'n', 36}};
    for (int n = 1; n <= 6; ++n) candy[char('0' + n)] = 19 - n;
    const std::map<std::string, std::map<char, int>> codes = {
        {"color", {{'#', 1}, {'.', 0}}},
        {"bg", {{'.', 0}, {'1', 2}, {'2', 3}, {'3', 4}, {'j', 30}}},
        {"element", {{'.', 0}, {'1', 9}, {'2', 10}, {'3', 11}}},
        {"obstacle", {{'.', 0}, {'1', 6}, {'2', 7}, {'3', 8}}},
        {"slide", {{'.', 0}, {'r', 31}, {'b', 32}, {'t', 33}, {'l', 34}}},
        {"box", {{'.', 0}, {'x', 29}}},
        {"candy", candy}};
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> layers = {
        {"color", &spec.color}, {"bg", &spec.bg},   {"element", &spec.element}, {"obstacle", &spec.obstacle},
        {"slide", &spec.slide}, {"box", &spec.box}, {"candy", &spec.candy}};
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "width=\"9\" height=\"9\" tilewidth=\"84\" tileheight=\"84\">\n"
           " <tileset firstgid=\"1\" name=\"pieces\" tilewidth=\"84\" tileheight=\"84\" tilecount=\"36\" columns=\"6\">"
           "<image source=\"pieces.png\" width=\"504\" height=\"504\"/></tileset>\n";
    for (const auto& [name, rows] : layers) {
      out << " <layer name=\"" << name << "\" width=\"9\" height=\"9\"><data encoding=\"csv\">\n";
      for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
          char ch = rows->empty() ? (name == "color" ? '#' : '.') : (*rows)[size_t(y)][size_t(x)];
          out << codes.at(name).at(ch) << (y == 8 && x == 8 ? "" : ",");
        }
        out << "\n";
      }
      out << "</data></layer>\n";
    }
    out << "</map>\n";
    return out.str();
  }

  static std::string catalogue(const LevelSpec& spec) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>1</key><dict>"
        << "<key>stepCount</key><integer>" << spec.stepCount << "</integer>"
        << "<key>isDrop</key><integer>" << spec.isDrop << "</integer>"
        << "<key>star_1</key><integer>" << spec.starScores[0] << "</integer>"
        << "<key>star_2</key><integer>" << spec.starScores[1] << "</integer>"
        << "<key>star_3</key><integer>" << spec.starScores[2] << "</integer>"
        << "<key>candys</key><string>" << spec.candys << "</string>"
        << "<key>dropCols</key><string>" << spec.dropCols << "</string>"
        << "<key>bubbleDropCols</key><string>" << spec.bubbleDropCols << "</string>"
        << "<key>cakeDropCols</key><string>" << spec.cakeDropCols << "</string>";
    for (size_t i = 0; i < spec.goals.size(); ++i)
      out << "<key>taskType" << i + 1 << "</key><integer>" << spec.goals[i].first << "</integer>"
          << "<key>taskCount" << i + 1 << "</key><integer>" << spec.goals[i].second << "</integer>";
    out << "<key>isSuperStarTime</key><integer>" << spec.isSuperStarTime << "</integer></dict></dict></plist>\n";
    return out.str();
  }

  // Builds the level on the running scene. The turn loop is stopped, so a
  // test drives the rules step by step unless it calls run().
  GamePlayLayer* start(const LevelSpec& spec) {
    dir.write("MissionData/level_1.tmx", tmx(spec));
    dir.write("data/MissionData.plist", catalogue(spec));
    DataHandle::resetForTests();
    return startLevel(1);
  }

  GamePlayLayer* startLevel(int level) {
    layer = GamePlayLayer::create();
    scene->addChild(layer);
    layer->initGame(level);
    layer->unscheduleUpdate();
    return layer.get();
  }

  // Lets the turn loop run until the board takes a swap again and nothing
  // waits to fire, or the move has opened what comes next (below). (An idle
  // board's pass sets needAnimationCheck each frame.)
  bool settle(int mostFrames = 3000) {
    layer->scheduleUpdate();
    for (int frame = 0; frame < mostFrames; ++frame) {
      frames(1);
      if (layer->boardAcceptsSwap() && !layer->needFill() && !anyWaitingSpecial()) return true;
      if (moveOpenedABannerOrPopup()) return true;
    }
    return false;
  }

  // The move ended in a reshuffle, the bonus, the level's end or the offer:
  // the board has come to rest, though it takes no swap now.
  bool moveOpenedABannerOrPopup() const {
    return layer->refreshing() || layer->superStarHint() || layer->levelCompleted() || layer->outOfMoveOpen() ||
           layer->resultOpen();
  }

  bool anyWaitingSpecial() const {
    for (Candy* c : layer->candyGrid)
      if (c && (c->getIgnoreCombo() || c->getComboPlaying())) return true;
    return false;
  }

  // Lets pending animations finish without running the turn loop.
  static void finishAnimations() { frames(90); }

  Candy* at(int row, int col) const { return layer->getCandyByRowCol(row, col); }
  int typeAt(int row, int col) const {
    Candy* c = at(row, col);
    return c ? int(c->getCandyType()) : -1;
  }

  // Swaps two cells as a finger would.
  void swap(int row, int col, int row2, int col2) { layer->swapPieces(at(row, col), at(row2, col2)); }

  int effectCount(const std::string& path) const {
    int n = 0;
    for (const auto& e : engine::AudioEngine::getInstance()->getEffectRequests()) n += e.path == path;
    return n;
  }

  struct Move {
    BoardPos from, to;
  };

  // Swaps that stand: a line at either end, or a special pair.
  std::vector<Move> standingMoves() {
    std::vector<Move> moves;
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < 9; ++col) {
        for (auto [dr, dc, slide] : {std::tuple(0, 1, SLIDE_RIGHT), std::tuple(1, 0, SLIDE_UP)}) {
          Candy* a = at(row, col);
          Candy* b = at(row + dr, col + dc);
          if (!a || !b || !a->isCanSwapItem() || !b->isCanSwapItem() || a->getIsIceLocked() || b->getIsIceLocked() ||
              !layer->isSlide(row, col, slide))
            continue;
          bool pair = (a->isPropsCandy() && b->isPropsCandy()) || (a->getCandyType() == CANDY_COLOR && b->isCandy()) ||
                      (b->getCandyType() == CANDY_COLOR && a->isCandy());
          layer->swapCandyInfo({row, col}, {row + dr, col + dc});
          const bool line = layer->standsInLine(a) || layer->standsInLine(b);
          layer->swapCandyInfo({row, col}, {row + dr, col + dc});
          if (line || pair) moves.push_back({{row, col}, {row + dr, col + dc}});
        }
      }
    }
    return moves;
  }

  // After a move has settled: every cell holds a piece resting at its
  // centre, nothing is left marked and no candy runs an action.
  void expectSettled(const std::string& where) {
    SCOPED_TRACE(where);
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < 9; ++col) {
        Candy* c = at(row, col);
        ASSERT_NE(c, nullptr) << row << "," << col;
        EXPECT_EQ(c->getRow(), row);
        EXPECT_EQ(c->getCol(), col);
        EXPECT_FALSE(c->getIsNeedRemove()) << row << "," << col;
        EXPECT_FALSE(c->getIsRemoveItem()) << row << "," << col;
        EXPECT_EQ(c->getNumberOfRunningActions(), 0) << row << "," << col;
        EXPECT_EQ(c->getPosition(), cellCentre(row, col)) << row << "," << col;
      }
    }
  }

  TempDir dir;
  engine::RefPtr<GamePlayLayer> layer;
};

// A board of plain candies with no line of three anywhere: rows of this
// pattern, shifted by two each row, never repeat a colour three in a row.
inline std::vector<std::string> quietBoard() {
  return {"123451234", "345123451", "512345123", "234512345", "451234512",
          "123451234", "345123451", "512345123", "234512345"};
}

// The quiet board has no swap that makes a line; this one has exactly one
// kind of it (6 6 at the bottom left, a 6 to swap down into the gap).
inline std::vector<std::string> quietBoardWithAMove();

// The quiet board with some cells, given as (row, col), set to `piece`.
inline std::vector<std::string> quietBoardWith(const std::vector<BoardPos>& cells, char piece = '6') {
  auto board = quietBoard();
  for (auto [row, col] : cells) board[size_t(8 - row)][size_t(col)] = piece;
  return board;
}

inline std::vector<std::string> quietBoardWithAMove() { return quietBoardWith({{0, 0}, {0, 1}, {1, 2}}); }
