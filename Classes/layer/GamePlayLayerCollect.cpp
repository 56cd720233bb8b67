// Goal pieces flying to their slots. The goal is counted when the piece
// leaves the board; the slot's display follows as each flight arrives.
#include <utility>

#include "app/AnimalAction.h"
#include "app/GameRandom.h"
#include "app/MusicDefine.h"
#include "app/ScreenFit.h"
#include "engine/actions/BezierFlight.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"
#include "node/PieceGoals.h"

namespace {

constexpr int kCandyFlightZ = 1;
// Both are depths among the layer's children, so a flying piece is drawn over the flying candies.
constexpr int kPieceFlightZ = 2;
constexpr float kCandyEndScale = 0.8f;
constexpr float kCandyTurn = 360;
// A pass rarely collects more than a third of the board; more are made when it does.
constexpr int kCellsPerFlight = 3;

}  // namespace

// Walks the candy types and keeps the one whose goal has the lowest slot number; on a tie the type
// met first stays. If the types met give slots 3, 0, 1 and 1, the third one wins.
void GamePlayLayer::prepareGoalFlights() {
  // The candies of the first goal slot that they count for fly most.
  CandyType likeliest = CANDY_NONE;
  // Slots count from 1, so 0 serves as "none found" here, just as in the result of isTarget.
  int firstSlot = 0;
  for (int type = CANDY_1; type <= CANDY_BRICK_HOLD; ++type) {
    const int slot = isTarget(goalOfCandyType(type));
    if (!slot || (firstSlot && slot >= firstSlot)) continue;
    firstSlot = slot;
    likeliest = CandyType(type);
  }
  // A third of the cells is prepared, so a grid of 81 gives 27 flights. With no candy goal nothing
  // is prepared, and candyFlights() then makes the node at the first launch.
  if (firstSlot) candyFlights().prepare(candyGrid.size() / kCellsPerFlight, likeliest);
}

// Made on first use, so preparing and launching share one node whichever comes first. Its arrivals
// come back to showFlyArrival with the sound on; flights started by flyToGoal arrive silently.
GoalFlights& GamePlayLayer::candyFlights() {
  if (!goalFlights) {
    goalFlights = GoalFlights::create([this](int slot) { showFlyArrival(slot, true); });
    addChild(goalFlights, kCandyFlightZ);
  }
  return *goalFlights;
}

const GamePlayLayer::FlightCourses& GamePlayLayer::flightCourses() {
  // Nothing moves the board or the goal slots while a frame's removal pass
  // runs: the flights of one update share one look at where they end.
  const uint64_t update = engine::Director::getInstance()->getScheduler()->getUpdateCount();
  // The update count is the cache key: the first flight of an update measures the scale and the
  // slots, and later ones in that update reuse them.
  if (courses.update == update) return courses;
  courses.update = update;
  courses.scale = getScaleWH();
  for (const auto& [slot, goal] : goalInfos) {
    if (slot < 0 || slot >= int(courses.goals.size())) continue;
    engine::Sprite* picture = goal.goalSprite;
    // A picture without a parent has no coordinates to convert, so its slot is marked as not shown
    // and goalCurve ignores whatever point was stored before.
    engine::Node* holder = picture ? picture->getParent() : nullptr;
    FlightCourses::Goal& to = courses.goals[size_t(slot)];
    to.shown = holder != nullptr;
    if (holder) to.point = toLayerSpace(holder, picture->getPosition());
  }
  return courses;
}

// Two control points and the end. From a start of (300, 500) the controls are (300, 400) and, by
// chance, (100, 400) or (500, 400), so the flight dips before it swings to one side. A slot that
// is out of range or not shown ends the curve at its own start.
engine::BezierConfig GamePlayLayer::goalCurve(const FlightCourses& at, const engine::Vec2& start, int slot) const {
  const bool known = slot >= 0 && slot < int(at.goals.size()) && at.goals[size_t(slot)].shown;
  const engine::Vec2 end = known ? at.goals[size_t(slot)].point : start;
  const float side = effectRandomBelow(2) == 0 ? -200.0f : 200.0f;
  return {start + engine::Vec2(0, -100), start + engine::Vec2(side, -100), end};
}

void GamePlayLayer::flyCandyToGoal(CandyType type, const engine::Vec2& boardPoint, int slot) {
  // The duration is shared and grows before each launch, so candies sent off together arrive one
  // after another: from 1.0 the next flights take 1.1, then 1.2.
  flyDuration += 0.1f;
  const FlightCourses& at = flightCourses();
  const engine::Vec2 start = boardToLayer(boardPoint);
  candyFlights().launch(type, start, at.scale, goalCurve(at, start, slot), flyDuration, kCandyEndScale, kCandyTurn,
                        slot);
}

void GamePlayLayer::flyToGoal(engine::Node* piece, const engine::Vec2& boardPoint, int slot, float duration,
                              float endScale) {
  const FlightCourses& at = flightCourses();
  const engine::Vec2 start = boardToLayer(boardPoint);
  // The piece becomes a child of the layer, not of the board, so it needs the scale itself and a
  // start in layer coordinates.
  piece->setScale(at.scale);
  piece->setPosition(start);
  addChild(piece, kPieceFlightZ);
  auto flight = engine::BezierFlight::create([this, slot](engine::Node* node) {
    showFlyArrival(slot, false);
    node->removeFromParent();
  });
  flight->aim(duration, goalCurve(at, start, slot), endScale, 0);
  piece->runAction(flight);
}

// `shown` is how many have arrived. With a goal of 20 and 7 arrived the label reads 13; at 20 or
// more the label hides and the mark appears, so zero or a negative number is never written.
void GamePlayLayer::refreshGoalSlot(GoalInfo& goal, int shown) {
  const bool done = shown >= goal.goalCount;
  if (goal.countLabel) {
    goal.countLabel->setVisible(!done);
    if (!done) goal.countLabel->setString(std::to_string(goal.goalCount - shown));
  }
  if (goal.doneMark && done) goal.doneMark->setVisible(true);
}

void GamePlayLayer::showFlyArrival(int slot, bool withSound) {
  if (withSound) MusicDefine::playEffect("music/candyAttack.mp3");
  GoalInfo& goal = goalInfos[slot];
  if (goal.goalSprite) {
    goal.goalSprite->runAction(AnimalAction::getShakeAction());
    // The burst goes into the picture's own parent because it takes the picture's position, which
    // is measured there.
    if (engine::Node* holder = goal.goalSprite->getParent()) {
      if (auto burst = getPlayRewardEffect()) {
        burst->setPosition(goal.goalSprite->getPosition());
        holder->addChild(burst);
      }
    }
  }
  // Counted even when the slot has no picture, since the label and the done mark follow this
  // number alone.
  goal.flyCount += 1;
  refreshGoalSlot(goal, goal.flyCount);
}

// Null when the layout gives no node, so callers must test it. Otherwise the burst removes itself
// after 0.33 seconds.
engine::RefPtr<engine::Node> GamePlayLayer::getPlayRewardEffect() {
  engine::RefPtr<engine::Node> burst = readEffectLayout("ui/Public/star_reward.ccbi", nullptr);
  if (burst) burst->runAction(engine::Sequence::create(engine::DelayTime::create(0.33f), engine::RemoveSelf::create()));
  return burst;
}

void GamePlayLayer::playFlyCandy(Candy* candy) {
  const int slot = isTarget(candy->getGoalType());
  if (!slot) return;
  flyCandyToGoal(candy->getCandyType(), candy->getPosition(), slot);
  // A candy that is not marked for removal still sends a flight but stays visible in its cell.
  // Only a marked one is hidden here, and its cell is released through freeCellLater.
  if (!candy->getIsNeedRemove()) return;
  candy->setLocalZOrder(7);
  candy->setIsRemoveAction(true);
  candy->setVisible(false);
  freeCellLater(candy);
}

void GamePlayLayer::playDessertAction(int row, int col) {
  const int slot = isTarget(GOAL_DESSERT);
  Candy* dessert = getCandyByRowCol(row, col);
  if (!slot || !dessert) return;
  // What flies is a new piece; the one on the board only lends its position. The cell 0, 0 given
  // here is no place on the screen, as flyToGoal sets the position.
  if (auto piece = Candy::createCandy(0, 0, CANDY_DESSERT_1))
    flyToGoal(piece, dessert->getPosition(), slot, 1.2f, 0.8f);
}

void GamePlayLayer::playBubbleAction(int row, int col) {
  const int slot = isTarget(GOAL_BUBBLE);
  Candy* candy = getCandyByRowCol(row, col);
  if (!slot || !candy) return;
  MusicDefine::playEffect("music/bubble.mp3");
  if (auto bubble = engine::Sprite::create("game/bubble.png"))
    flyToGoal(bubble, candy->getPosition(), slot, 2.0f, 0.5f);
}
