#pragma once
// The guided first moves of nine early levels, laid over the play screen.
// It dims the screen except for the current step's highlighted areas,
// shows the step's hint in a bubble and, on a swap step, a hand pointing
// at the swap; touches reach the game only where the step allows. Steps
// are worked off in order. After the last one the level's tutorial is
// saved as done and the layer leaves, clearing the play screen's pointer;
// leaving the level earlier saves nothing, so the tutorial starts over.
#include <string>
#include <vector>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "layer/GuidedMove.h"

class GamePlayLayer;

class NewComerHelp : public engine::Layer, public GuidedMove {
 public:
  struct HelpInfo {
    bool isTouchStep = false;  // passed by a touch; else by the required swap
    int touchMode = 1;         // 1: any touch passes; 2: a touch on a highlight passes and reaches the game
    std::vector<engine::Rect> highLightRects;  // screen coordinates
    std::vector<BoardPos> highLightNodes;      // each also becomes a rectangle
    // A node whose box on screen is lit too, followed while it moves (the
    // prop bar slides in as the level opens).
    engine::RefPtr<engine::Node> highLightBox;
    int optRow = 0;
    int optCol = 0;
    int optDirection = 0;  // 0 left (col - 1), 1 right, 2 up (row + 1), 3 down
    std::string helpText;
    engine::Vec2 textPos;
  };

  // The current level is a tutorial level whose tutorial is not done yet.
  static bool isNeedNewComerHelp();
  static bool isTutorialLevel(int level);
  // The current level's tutorial over the running play screen; null
  // without a play screen or without steps.
  static engine::RefPtr<NewComerHelp> create();
  // The steps of a level on `play`'s board and prop bar, highlight cells
  // not yet turned into rectangles; none for other levels.
  static std::vector<HelpInfo> stepsOfLevel(int level, const GamePlayLayer& play);
  // A node's content rectangle on screen.
  static engine::Rect boxOnScreen(const engine::Node* node);

  bool isHighLightNode(int row, int col) override;
  bool isHelpOptOk(const BoardPos& first, const BoardPos& second) override;
  void nextHelpOpt() override;

  const std::vector<HelpInfo>& getHelpInfos() const { return helpInfos; }
  engine::Node* getHint() const { return hint.get(); }
  engine::Sprite* getHand() const { return hand.get(); }

 private:
  bool initWithSteps(std::vector<HelpInfo> steps);
  void initHighLightRect();
  void initHelperShow();
  void drawHighLights();
  void update(float dt) override;
  bool onTouchBegan(const engine::Vec2& location);
  bool insideHighLight(const engine::Vec2& location) const;
  void showHand(const HelpInfo& step);
  void showHint(const HelpInfo& step);
  void finish();

  std::vector<HelpInfo> helpInfos;
  engine::RefPtr<engine::DrawNode> stencil;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
  engine::RefPtr<engine::Sprite> hand;
  engine::RefPtr<engine::Node> hint;
};
