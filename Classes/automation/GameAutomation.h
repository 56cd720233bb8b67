#pragma once
// The running game as a script sees it: input goes into the main loop,
// names are looked up in the running scene, and the state is assembled
// from the data, the host's message log, the audio engine and the play
// screen.
#include "automation/AutomationTarget.h"
#include "automation/HostMessageLog.h"

namespace engine {
class MainLoop;
}
class ShiftedClock;

class GameAutomation : public AutomationTarget {
 public:
  GameAutomation(engine::MainLoop& loop, const HostMessageLog& host, ShiftedClock& clock)
      : loop_(loop), host_(host), clock_(clock) {}

  void touch(TouchPhase phase, const engine::Vec2& framePixel) override;
  void releaseKey(int keyCode) override;
  bool findNodeCentre(const std::string& name, engine::Vec2& framePixel) override;
  bool findCellCentre(int row, int col, engine::Vec2& framePixel, float& cellPixels) override;
  bool findHintSwap(int& fromRow, int& fromCol, int& toRow, int& toCol) override;
  bool boardAcceptsSwap() override;
  bool levelAwaitsAnswer() override;
  bool deliverHostCallback(const std::string& name, const nlohmann::json& value, std::string& error) override;
  void advanceClock(long seconds) override;
  nlohmann::json state() override;
  bool screenshot(const std::string& path, std::string& error) override;
  engine::Size frameSize() override;

 private:
  engine::MainLoop& loop_;
  const HostMessageLog& host_;
  ShiftedClock& clock_;
};
