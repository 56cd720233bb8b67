/*
 * Answers script requests from the live game. Positions are worked out in design coordinates and
 * turned into frame pixels by the view, so a found centre can be passed straight back to touch().
 * The play layer is fetched anew on each call instead of being kept, because the screen can change
 * between two commands. While there is none, the board queries return false.
 */
#include "automation/GameAutomation.h"

#include <tuple>

#include "app/HostBridge.h"
#include "automation/PlayStateJson.h"
#include "automation/ShiftedClock.h"
#include "automation/StateJson.h"
#include "engine/base/JsonValue.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Director.h"
#include "layer/GamePlayLayer.h"

using namespace engine;

namespace {

View* view() { return Director::getInstance()->getView(); }

// Design coordinates of a node's centre.
Vec2 centreInDesign(const Node* node) {
  Size s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

}  // namespace

void GameAutomation::touch(TouchPhase phase, const Vec2& p) {
  // The engine has its own enum of the same name, so the phases are mapped one by one; whatever is
  // neither Began nor Moved goes in as Ended.
  engine::TouchPhase enginePhase = phase == TouchPhase::Began   ? engine::TouchPhase::Began
                                   : phase == TouchPhase::Moved ? engine::TouchPhase::Moved
                                                                : engine::TouchPhase::Ended;
  loop_.injectTouch(enginePhase, p);
}

void GameAutomation::releaseKey(int keyCode) { loop_.injectKeyRelease(keyCode); }

bool GameAutomation::findNodeCentre(const std::string& name, Vec2& framePixel) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene || !view()) return false;
  Node* best = nullptr;
  // The callback returns false even on a match, so the search goes on and the highest draw order
  // wins. Among equal orders the node visited first stays.
  scene->findDescendant([&](Node* node) {
    if (node->getName() == name && node->isVisibleInTree() && (!best || node->getDrawOrder() > best->getDrawOrder()))
      best = node;
    return false;
  });
  if (!best) return false;
  framePixel = view()->designPointToFrame(centreInDesign(best));
  return true;
}

bool GameAutomation::findCellCentre(int row, int col, Vec2& framePixel, float& cellPixels) {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  // A cell without a candy counts as not found, so a caller never drags from or onto a cell with
  // nothing to move.
  if (!play || !play->boardNode || !view() || !play->getCandyByRowCol(row, col)) return false;
  framePixel = view()->designPointToFrame(play->getMapBoxPosByRowCol(row, col));
  // One cell's width on screen, through every scale between board and frame.
  Vec2 a = play->boardNode->convertToWorldSpace(Vec2(0, 0));
  // Two board points one cell apart: subtracting them cancels the board's position and leaves only
  // its scale. With a board scale of 0.5 and a view scale of 0.6, a cell measures 0.3 times
  // kCellSize in frame pixels.
  Vec2 b = play->boardNode->convertToWorldSpace(Vec2(kCellSize, 0));
  cellPixels = (b - a).length() * view()->getScale();
  return true;
}

bool GameAutomation::findHintSwap(int& fromRow, int& fromCol, int& toRow, int& toCol) {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  if (!play) return false;
  const std::vector<GamePlayLayer::HintMove> moves = play->findHintMoves(true);
  if (moves.empty()) return false;
  std::tie(fromRow, fromCol) = moves.front().from;
  std::tie(toRow, toCol) = moves.front().to;
  return true;
}

bool GameAutomation::boardAcceptsSwap() {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  return play && play->boardAcceptsSwap();
}

bool GameAutomation::levelAwaitsAnswer() {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  return play && (play->resultOpen() || play->outOfMoveOpen());
}

bool GameAutomation::deliverHostCallback(const std::string& name, const nlohmann::json& value, std::string& error) {
  if (HostBridge::deliver(name, valueFromJson(value))) return true;
  error = "no screen is listening for the host callback '" + name + "'";
  return false;
}

void GameAutomation::advanceClock(long seconds) { clock_.advance(seconds); }

nlohmann::json GameAutomation::state() {
  Scene* scene = Director::getInstance()->getRunningScene();
  nlohmann::json s;
  s["scene"] = scene ? scene->getName() : "";
  s["frame"] = Director::getInstance()->getTotalFrames();
  s["data"] = dataStateJson();
  // The key is left out when no play layer exists, so a path below "play" then leads nowhere.
  if (GamePlayLayer* play = GamePlayLayer::getInstance()) s["play"] = playStateJson(*play);
  s["popups"] = popupsStateJson();
  // The log's value type is not nlohmann's, so it crosses over as JSON text and is parsed again.
  s["host"] = nlohmann::json::parse(host_.messagesAsValue().toJson());
  s["audio"] = audioStateJson();
  return s;
}

bool GameAutomation::screenshot(const std::string& path, std::string& error) {
  if (loop_.saveScreenshot(path)) return true;
  error = "cannot write the screenshot " + path;
  return false;
}

Size GameAutomation::frameSize() { return view() ? view()->getFrameSize() : Size(); }
