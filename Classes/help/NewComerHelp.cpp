/*
 * Runs a level's tutorial as a layer over the board: a dark shade with holes at the places to
 * touch, a hand and a hint text. helpInfos is the queue of steps, and its front is the current
 * one. create collects the steps, initHighLightRect turns their cells and boxes into screen
 * rectangles, and initHelperShow presents the front step. A touch step advances from onTouchBegan,
 * while for a swap step isHelpOptOk judges the swap and nextHelpOpt has to be called to move on.
 * When the queue is empty, finish marks the level as done and removes the layer.
 */
#include "help/NewComerHelp.h"

#include <algorithm>

#include "app/MemberDisplay.h"
#include "app/ScreenFit.h"
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/scene/Director.h"
#include "layer/GamePlayLayer.h"

namespace {

// Both tags are looked up in the loaded hint layout and have to match the nodes there.
constexpr int kHintTextTag = 668;
constexpr int kHintBubbleTag = 667;
constexpr uint8_t kDimOpacity = 150;

// Directions are 0 left, 1 right, 2 next row up, 3 next row down. The placements in showHand
// follow the same order, so the two must change together.
BoardPos neighbourOf(int row, int col, int direction) {
  switch (direction) {
    case 0: return {row, col - 1};
    case 1: return {row, col + 1};
    case 2: return {row + 1, col};
    default: return {row - 1, col};
  }
}

engine::Node* descendantTagged(engine::Node* root, int tag) {
  return root ? root->findDescendant([tag](engine::Node* n) { return n->getTag() == tag; }) : nullptr;
}

}  // namespace

bool NewComerHelp::isTutorialLevel(int level) {
  static const int kLevels[] = {1, 2, 3, 4, 5, 7, 9, 11, 13};
  return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
}

// Once the tutorial has been finished on a level, it is not needed there again.
bool NewComerHelp::isNeedNewComerHelp() {
  auto* data = DataHandle::getInstance();
  return isTutorialLevel(data->getLevelInd()) && !data->getNewComerHelp();
}

// Returns null without a play layer or when no step is left, so the caller must be ready to go on
// without a tutorial.
engine::RefPtr<NewComerHelp> NewComerHelp::create() {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  if (!play) return nullptr;
  std::vector<HelpInfo> steps = stepsOfLevel(DataHandle::getInstance()->getLevelInd(), *play);
  // A step with nothing to touch could never be passed and would hold the board.
  steps.erase(std::remove_if(steps.begin(), steps.end(),
                             [](const HelpInfo& s) {
                               return s.highLightRects.empty() && s.highLightNodes.empty() && !s.highLightBox;
                             }),
              steps.end());
  if (steps.empty()) return nullptr;
  auto help = engine::RefPtr<NewComerHelp>::adopt(new NewComerHelp());
  return help->initWithSteps(std::move(steps)) ? help : nullptr;
}

// Needs at least one step, since initHelperShow reads the front of the queue. The stencil must
// also exist before that call, because the holes are drawn into it.
bool NewComerHelp::initWithSteps(std::vector<HelpInfo> steps) {
  if (!engine::Layer::init()) return false;
  helpInfos = std::move(steps);
  initHighLightRect();

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  stencil = engine::DrawNode::create();
  auto clip = engine::ClippingNode::create(stencil.get());
  clip->setContentSize(visible);
  clip->setPosition(engine::Vec2());
  // Inverted, the clip shows the shade everywhere except where the stencil is drawn, so each
  // stencil rectangle becomes a hole.
  clip->setInverted(true);
  clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), visible.width, visible.height));
  addChild(clip);

  initHelperShow();
  // Lets update follow a highlighted node that moves.
  scheduleUpdate();
  return true;
}

// Converts two opposite corners to world space and sorts them, as a mirrored node swaps them.
// Corners (300, 80) and (200, 120) give origin (200, 80) and size 100 x 40.
engine::Rect NewComerHelp::boxOnScreen(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  const engine::Vec2 lo = node->convertToWorldSpace(engine::Vec2());
  const engine::Vec2 hi = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
  return engine::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
}

// Runs once for all steps, in world coordinates, the same space in which touches are tested later.
void NewComerHelp::initHighLightRect() {
  GamePlayLayer* play = GamePlayLayer::getInstance();
  const float s = getScaleWH();
  for (HelpInfo& step : helpInfos) {
    if (step.highLightBox) step.highLightRects.push_back(boxOnScreen(step.highLightBox.get()));
    for (const BoardPos& cell : step.highLightNodes) {
      const engine::Vec2 centre =
          play ? play->getMapBoxPosByRowCol(cell.first, cell.second) : cellCentre(cell.first, cell.second);
      // A square of 84 scaled units around the cell's centre: at scale 1, a centre x of 300 gives
      // 258 to 342.
      step.highLightRects.emplace_back(centre.x - 42 * s, centre.y - 42 * s, 84 * s, 84 * s);
    }
  }
}

void NewComerHelp::drawHighLights() {
  // Without this the holes of the step before would stay open.
  stencil->clear();
  for (const engine::Rect& r : helpInfos.front().highLightRects) {
    // The rectangles are in world space, but the stencil draws in this layer's space.
    const engine::Vec2 lo = convertToNodeSpace(r.origin);
    const engine::Vec2 hi = convertToNodeSpace(r.origin + engine::Vec2(r.size.width, r.size.height));
    stencil->drawSolidRect(lo, hi, engine::Color4F(1, 1, 1, 1));
  }
}

void NewComerHelp::update(float) {
  // Steps that light only cells or fixed rectangles need no following.
  if (helpInfos.empty() || !helpInfos.front().highLightBox) return;
  HelpInfo& step = helpInfos.front();
  const engine::Rect now = boxOnScreen(step.highLightBox.get());
  engine::Rect& lit = step.highLightRects.front();  // the box's rectangle comes before any cell's
  // Redraws only after a change, which spares the stencil in frames where the box rests.
  if (now.origin == lit.origin && now.size == lit.size) return;
  lit = now;
  drawHighLights();
}

// Called for the first step and again by nextHelpOpt for each later one, so everything here must
// replace what the last step left behind.
void NewComerHelp::initHelperShow() {
  const HelpInfo& step = helpInfos.front();
  drawHighLights();

  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The old listener has to go first, or it would answer touches alongside the new one.
  if (touchListener) dispatcher->removeEventListener(touchListener.get());
  touchListener = engine::EventListenerTouchOneByOne::create();
  // With swallowing on, a touch claimed by onTouchBegan does not reach the board below.
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    return onTouchBegan(touch->getLocation());
  };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener.get(), this);

  showHand(step);
  showHint(step);
}

bool NewComerHelp::insideHighLight(const engine::Vec2& location) const {
  const auto& rects = helpInfos.front().highLightRects;
  return std::any_of(rects.begin(), rects.end(), [&](const engine::Rect& r) { return r.containsPoint(location); });
}

// True claims the touch, and the game never sees it.
bool NewComerHelp::onTouchBegan(const engine::Vec2& location) {
  // With no step left, every touch is held back.
  if (helpInfos.empty()) return true;
  const HelpInfo& step = helpInfos.front();
  // In a swap step the lit cells pass their touches on to the board, so the player makes the move
  // there; touches elsewhere are claimed.
  if (!step.isTouchStep) return !insideHighLight(location);
  // Mode 1 moves on at a tap anywhere, and the tap is used up by it.
  if (step.touchMode == 1) {
    nextHelpOpt();
    return true;
  }
  if (!insideHighLight(location)) return true;
  nextHelpOpt();  // may end the tutorial and remove this layer: touch nothing of it below
  // The touch that ends the step also goes through to the lit control, so a single tap both
  // advances the tutorial and presses it.
  return false;
}

void NewComerHelp::showHand(const HelpInfo& step) {
  // A touch step has no swap to show, so the hand is removed; the next swap step creates it again.
  if (step.isTouchStep) {
    if (hand) hand->removeFromParent();
    hand = nullptr;
    return;
  }
  const float s = getScaleWH();
  if (!hand) {
    hand = engine::Sprite::create("ui/images/help/hand.png");
    hand->setScale(s);
    hand->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(hand, 2);
  }
  // The picture points left; it sits on the far side of the cell from the
  // swap's direction and points across the cell.
  const float d = 42 * s + hand->getContentSize().width / 2 * s;
  struct Placement {
    engine::Vec2 offset, nudge;
    float rotation;
  };
  // For direction 1 the hand sits to the left of the cell, is turned by 180 degrees to point right
  // and is pushed to the right.
  const Placement placements[] = {
      {{d, 0}, {-1, 0}, 0}, {{-d, 0}, {1, 0}, 180}, {{0, -d}, {0, 1}, 90}, {{0, d}, {0, -1}, -90}};
  // The clamp keeps the index inside the table for any direction value.
  const Placement& at = placements[std::clamp(step.optDirection, 0, 3)];
  GamePlayLayer* play = GamePlayLayer::getInstance();
  const engine::Vec2 centre =
      play ? play->getMapBoxPosByRowCol(step.optRow, step.optCol) : cellCentre(step.optRow, step.optCol);
  // The hand is reused between swap steps, and the endless motion of the last one would otherwise
  // keep running beside the new one.
  hand->stopAllActions();
  hand->setRotation(at.rotation);
  hand->setPosition(convertToNodeSpace(centre + at.offset));
  const engine::Vec2 push = at.nudge * (24 * s);
  // The two moves cancel out, so the hand is back at its place after each 0.9 second round and
  // does not drift.
  hand->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveBy::create(0.45f, push), engine::MoveBy::create(0.45f, -push))));
}

void NewComerHelp::showHint(const HelpInfo& step) {
  // The layout is loaded once and then kept; later steps change only its text and position.
  if (!hint) {
    engine::LayoutReader reader;
    hint = reader.readNodeGraphFromFile("ui/NewHelperHint.ccbi", this);
    // Without the layout the step still works, just with no text.
    if (!hint) return;
    if (engine::Node* bubble = descendantTagged(hint.get(), kHintBubbleTag)) bubble->setScale(getScaleWH());
    addChild(hint, 3);
  }
  showText(dynamic_cast<engine::Label*>(descendantTagged(hint.get(), kHintTextTag)), step.helpText);
  hint->setPosition(convertToNodeSpace(step.textPos));
}

bool NewComerHelp::isHighLightNode(int row, int col) {
  if (helpInfos.empty()) return false;
  const auto& cells = helpInfos.front().highLightNodes;
  return std::find(cells.begin(), cells.end(), BoardPos(row, col)) != cells.end();
}

// Accepts the step's swap in either order. For row 3, column 4 and direction 1, that is (3, 4)
// with (3, 5) or the reverse. During a touch step, and after the last step, no swap passes.
bool NewComerHelp::isHelpOptOk(const BoardPos& first, const BoardPos& second) {
  if (helpInfos.empty() || helpInfos.front().isTouchStep) return false;
  const HelpInfo& step = helpInfos.front();
  const BoardPos opt(step.optRow, step.optCol);
  const BoardPos other = neighbourOf(step.optRow, step.optCol, step.optDirection);
  return (first == opt && second == other) || (first == other && second == opt);
}

// Dropping the last step ends in finish, which may destroy this object, so callers must not use it
// afterwards.
void NewComerHelp::nextHelpOpt() {
  if (helpInfos.empty()) return;
  helpInfos.erase(helpInfos.begin());
  if (helpInfos.empty())
    finish();
  else
    initHelperShow();
}

void NewComerHelp::finish() {
  // Saved under the current level, so this has to happen before levelInd moves on.
  DataHandle::getInstance()->setNewComerHelp();
  engine::RefPtr<NewComerHelp> keep(this);  // removal may drop the last owner while we run
  // The listener's callback holds a bare `this` and must not outlive the layer.
  if (touchListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  // Clears the play layer's pointer only if it still refers to this tutorial, so another one set
  // in the meantime is kept.
  if (GamePlayLayer* play = GamePlayLayer::getInstance(); play && play->newComerHelp == this)
    play->newComerHelp = nullptr;
  removeFromParent();
}
