#pragma once
// What a script can do to the running game. The game provides it; the
// script runner only parses and sequences commands, so it can be tested
// against a fake.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Geometry.h"

class AutomationTarget {
 public:
  virtual ~AutomationTarget() = default;

  enum class TouchPhase { Began, Moved, Ended };
  // Frame pixels: origin top-left, y down, as on the window.
  virtual void touch(TouchPhase phase, const engine::Vec2& framePixel) = 0;
  virtual void releaseKey(int keyCode) = 0;
  // The centre, in frame pixels, of the front-most visible node named `name`.
  virtual bool findNodeCentre(const std::string& name, engine::Vec2& framePixel) = 0;
  // The centre of a board cell in frame pixels and the size of one cell there.
  virtual bool findCellCentre(int row, int col, engine::Vec2& framePixel, float& cellPixels) = 0;
  // The swap the hint search would point at now: the cell dragged and the
  // cell it is dragged onto. False when there is none (or no board).
  virtual bool findHintSwap(int& fromRow, int& fromCol, int& toRow, int& toCol) = 0;
  // True when the play board would accept a swap now.
  virtual bool boardAcceptsSwap() = 0;
  // True once the level waits on the player's answer: its result popup or
  // its out-of-moves offer is open.
  virtual bool levelAwaitsAnswer() = 0;
  virtual bool deliverHostCallback(const std::string& name, const nlohmann::json& value, std::string& error) = 0;
  virtual void advanceClock(long seconds) = 0;
  virtual nlohmann::json state() = 0;
  virtual bool screenshot(const std::string& path, std::string& error) = 0;
  // The frame in pixels, where touches can land.
  virtual engine::Size frameSize() = 0;
};
