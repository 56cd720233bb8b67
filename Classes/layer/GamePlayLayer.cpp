// The play screen's life: creation and the singleton, the layout binding,
// the start of a level, and the pieces of display the board writes to.
#include "layer/GamePlayLayer.h"

#include <cstdio>

#include "app/GameRandom.h"
#include "app/HostBridge.h"
#include "app/ScreenFit.h"
#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/io/BindMember.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kSource = "Classes/layer/GamePlayLayer";
GamePlayLayer* currentPlayLayer = nullptr;  // registered by the constructor, cleared by the destructor

// "aim3" -> 3 when the name is `prefix` followed by one digit 1 - 4.
int goalSlotOf(const std::string& name, const char* prefix) {
  std::string head(prefix);
  if (name.size() != head.size() + 1 || name.compare(0, head.size(), head) != 0) return 0;
  int slot = name.back() - '0';
  return slot >= 1 && slot <= 4 ? slot : 0;
}

}  // namespace

GamePlayLayer::GamePlayLayer() { currentPlayLayer = this; }

GamePlayLayer::~GamePlayLayer() {
  // The touch listener goes with the node (Node removes its own listeners).
  if (currentPlayLayer == this) currentPlayLayer = nullptr;
}

GamePlayLayer* GamePlayLayer::getInstance() { return currentPlayLayer; }

engine::RefPtr<GamePlayLayer> GamePlayLayer::create() {
  auto layer = engine::RefPtr<GamePlayLayer>::adopt(new GamePlayLayer());
  return layer->init() ? layer : nullptr;
}

bool GamePlayLayer::init() {
  if (!engine::Layer::init()) return false;
  for (int slot = 1; slot <= 4; ++slot) goalInfos[slot] = GoalInfo();
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  return true;
}

bool GamePlayLayer::initGame(int level) {
  levelId = level;
  seedRandomFromTime();
  rowCount = kBoardRows;
  colCount = kBoardCols;
  candyGrid.assign(size_t(rowCount * colCount), nullptr);
  chooseBackground();

  engine::Node* parent = mapParent();
  boardNode = engine::Node::create();
  boardNode->setContentSize(engine::Size(kBoardCols * kCellSize, kBoardRows * kCellSize));
  boardNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  boardNode->setScale(getScaleWH());
  const engine::Size& area = parent->getContentSize();
  boardNode->setPosition(0.5f * area.width, 0.47f * area.height);
  parent->addChild(boardNode);

  initGameMap();
  initLevelConfig();
  needAnimationCheck = true;
  scheduleUpdate();
  startLevel();
  return true;
}

engine::Node* GamePlayLayer::mapParent() {
  if (!mMapParent) {
    // A layout without the member still gets a board, centred on the screen.
    mMapParent = engine::Node::create();
    mMapParent->setContentSize(getContentSize());
    addChild(mMapParent);
  }
  return mMapParent.get();
}

void GamePlayLayer::chooseBackground() {
  const char* picture = levelId <= 23    ? "ui/images/bg/bg1.jpg"
                        : levelId <= 53  ? "ui/images/bg/bg2.jpg"
                        : levelId <= 84  ? "ui/images/bg/bg3.jpg"
                        : levelId <= 114 ? "ui/images/bg/bg4.jpg"
                                         : nullptr;
  if (picture && m_pBg) m_pBg->setTexture(picture);
}

void GamePlayLayer::startLevel() {
  char level[32];
  std::snprintf(level, sizeof level, "level-%d", levelId);
  HostBridge::send("startLevel", engine::Value(engine::ValueMap{{"level", engine::Value(level)}}));
}

void GamePlayLayer::initLevelConfig() {
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(levelId);
  if (mLevelLabel) mLevelLabel->setString(std::to_string(levelId));
  updateStep(info.stepCount);
  score = 0;
  if (mScoreLabel) mScoreLabel->setString("0");
  for (int slot = 1; slot <= 4; ++slot) {
    GoalInfo& goal = goalInfos[slot];
    goal = GoalInfo();
    goal.goalSprite = aimSprites[slot].get();
    goal.countLabel = aimLabels[slot].get();
    goal.doneMark = aimDoneMarks[slot].get();
    goal.goalType = info.taskType(slot);
    goal.goalCount = info.taskCount(slot);
    if (goal.countLabel) goal.countLabel->setString(std::to_string(goal.goalCount));
    if (goal.doneMark) goal.doneMark->setVisible(false);
    bool used = goal.goalType != GOAL_NONE;
    if (goal.goalSprite) goal.goalSprite->setVisible(used);
    if (goal.countLabel) goal.countLabel->setVisible(used);
  }
}

// The HUD of the play screen (star bar, floating scores, cascade praise)
// draws itself here; the board only reports what happened.
void GamePlayLayer::updateStarBar() {}
void GamePlayLayer::addScoreHint(Candy*, int) {}
void GamePlayLayer::addPerformanceHint(int) {}

engine::MenuCallback GamePlayLayer::resolveMenuSelector(engine::Ref*, const std::string&) { return {}; }

engine::TimelineCallback GamePlayLayer::resolveTimelineCallback(engine::Ref*, const std::string&) { return {}; }

bool GamePlayLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "m_pBg") return engine::bindMember(node, name, m_pBg, kSource);
  if (name == "mMapParent") return engine::bindMember(node, name, mMapParent, kSource);
  if (name == "mLevelLabel") return engine::bindMember(node, name, mLevelLabel, kSource);
  if (name == "mMovesLabel") return engine::bindMember(node, name, mMovesLabel, kSource);
  if (name == "mScoreLabel") return engine::bindMember(node, name, mScoreLabel, kSource);
  if (int slot = goalSlotOf(name, "aim")) return engine::bindMember(node, name, aimSprites[slot], kSource);
  if (int slot = goalSlotOf(name, "aimNum")) return engine::bindMember(node, name, aimLabels[slot], kSource);
  if (int slot = goalSlotOf(name, "aimGou")) return engine::bindMember(node, name, aimDoneMarks[slot], kSource);
  return false;
}

void GamePlayLayer::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  initGame(DataHandle::getInstance()->getLevelInd());
}
