// The steps of each tutorial level: what is lit, which swap is asked for,
// what the bubble says and where it sits. Cells are (row, col), row 0 at
// the bottom; a bubble given as a cell sits on that cell's centre, other
// positions are points of the 800 x 1280 design.
#include "app/ScreenFit.h"
#include "engine/scene/Director.h"
#include "help/NewComerHelp.h"
#include "layer/GamePlayLayer.h"

namespace {

using HelpInfo = NewComerHelp::HelpInfo;

enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

HelpInfo swapStep(std::vector<BoardPos> cells, BoardPos opt, int direction, const char* text, engine::Vec2 textPos) {
  HelpInfo step;
  step.highLightNodes = std::move(cells);
  step.optRow = opt.first;
  step.optCol = opt.second;
  step.optDirection = direction;
  step.helpText = text;
  step.textPos = textPos;
  return step;
}

HelpInfo touchStep(int mode, std::vector<engine::Rect> rects, std::vector<BoardPos> cells, const char* text,
                   engine::Vec2 textPos) {
  HelpInfo step;
  step.isTouchStep = true;
  step.touchMode = mode;
  step.highLightRects = std::move(rects);
  step.highLightNodes = std::move(cells);
  step.helpText = text;
  step.textPos = textPos;
  return step;
}

constexpr float kDesignWidth = 800, kDesignHeight = 1280;

// The steps were laid out on the 800 x 1280 design. On other frames the
// board and the top panel shrink by the fit factor about their own anchors,
// so a point keeps its place next to them only when it moves with them.
engine::Vec2 besideBoard(float x, float y) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre(kBoardCentreX * visible.width, kBoardCentreY * visible.height);
  const engine::Vec2 designCentre(kBoardCentreX * kDesignWidth, kBoardCentreY * kDesignHeight);
  return centre + (engine::Vec2(x, y) - designCentre) * getScaleWH();
}

// The greeting lights the star bar, at (472, 996, 314, 258) on the design:
// the rectangle is taken in the top panel's own space so it stays on it.
engine::Rect greetingRect(const GamePlayLayer& play) {
  const float s = getScaleWH();
  const engine::Vec2 corner(472, 996), panelAnchor(kDesignWidth / 2, kDesignHeight);
  const engine::Vec2 origin =
      play.m_top ? play.m_top->convertToWorldSpace(corner - panelAnchor) : besideBoard(corner.x, corner.y);
  return engine::Rect(origin.x, origin.y, 314 * s, 258 * s);
}

std::vector<BoardPos> rowCells(int row, int firstCol, int lastCol) {
  std::vector<BoardPos> cells;
  for (int col = firstCol; col <= lastCol; ++col) cells.emplace_back(row, col);
  return cells;
}

std::vector<BoardPos> colCells(int col, int firstRow, int lastRow) {
  std::vector<BoardPos> cells;
  for (int row = firstRow; row <= lastRow; ++row) cells.emplace_back(row, col);
  return cells;
}

// A prop lesson: tap the prop's button, then a lit cell.
std::vector<HelpInfo> propSteps(const GamePlayLayer& play, ToolType tool, const char* text, engine::Vec2 buttonTextPos,
                                std::vector<BoardPos> cells, engine::Vec2 cellsTextPos) {
  HelpInfo button = touchStep(2, {}, {}, text, buttonTextPos);
  button.highLightBox = play.getToolBoxByType(tool);
  return {button, touchStep(2, {}, std::move(cells), text, cellsTextPos)};
}

}  // namespace

std::vector<HelpInfo> NewComerHelp::stepsOfLevel(int level, const GamePlayLayer& play) {
  auto cell = [&play](int row, int col) { return play.getMapBoxPosByRowCol(row, col); };
  switch (level) {
    case 1:
      return {touchStep(1, {greetingRect(play)}, {}, "Hello there! We need to collect candy for the festival!",
                        besideBoard(400, 555)),
              swapStep({{1, 2}, {2, 2}, {3, 2}, {4, 2}}, {1, 2}, kUp, "Match 3 of the same candy to collect them!",
                       cell(6, 4))};
    case 2:
      return {swapStep({{3, 2}, {3, 3}, {4, 3}, {3, 4}, {3, 5}}, {3, 3}, kUp,
                       "Try matching 4 of the same candy and see what happens!", cell(7, 4))};
    case 3:
      return {swapStep({{3, 4}, {4, 4}, {5, 4}, {6, 4}, {5, 3}, {5, 2}}, {6, 4}, kDown, "Now make an L shape!",
                       besideBoard(400, 300))};
    case 4:
      return {swapStep({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {4, 5}}, {4, 5}, kLeft,
                       "Match 5 candys for a very special treat!", besideBoard(400, 900))};
    case 5:
      return propSteps(play, TOOL_HAMMER, "Then tap on any piece to smash it! Try one now.", besideBoard(400, 298),
                       {{4, 3}}, besideBoard(400, 1000));
    case 7:
      return propSteps(play, TOOL_COLUMN, "Tap any column to unleash! Try one now.", besideBoard(400, 300),
                       colCells(3, 0, 8), besideBoard(400, 1000));
    case 9:
      return propSteps(play, TOOL_ROW, "Tap any row to unleash! Try one now.", besideBoard(400, 300), rowCells(6, 0, 6),
                       besideBoard(447, 1000));
    case 11:
      return propSteps(play, TOOL_BOMB, "Then tap on any piece to smash it! Try one now.", besideBoard(400, 300),
                       play.getValidCandyArray(), besideBoard(400, 920));
    case 13:
      return propSteps(play, TOOL_COLOR, "Destroy all of one candy. Try one now.", besideBoard(400, 300),
                       play.getValidCandyArray(), besideBoard(400, 950));
    default: return {};
  }
}
