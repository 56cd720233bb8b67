// The play screen's life: creation and the singleton, the layout binding,
// what follows the layout's loading, and the start of a level.
#include "layer/GamePlayLayer.h"

#include "app/BindingTables.h"
#include "app/GameRandom.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "app/ScreenFit.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

constexpr const char* kSource = "Classes/layer/GamePlayLayer";
// The key under which init registers the host callback and the destructor withdraws it; both must
// use the same one.
constexpr const char* kHostGroup = "GamePlayLayer";
GamePlayLayer* currentPlayLayer = nullptr;  // registered by the constructor, cleared by the destructor

}  // namespace

GamePlayLayer::GamePlayLayer() : GemShopScreen(GemShopScreen::Kind::PlayScreen) {
  currentPlayLayer = this;
  // Indexing a map inserts a null entry, so each tool and star has its key before the layout is
  // read, and a member the layout lacks reads as null.
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) {
    propItems[tool];
    toolNumLabels[tool];
    addItemSigns[tool];
    propLocks[tool];
  }
  for (int star = 1; star <= 3; ++star) starSprites[star];
}

GamePlayLayer::~GamePlayLayer() {
  // The listeners go with the node (Node removes its own listeners).
  if (currentPlayLayer == this) currentPlayLayer = nullptr;
  // The host callback captures this layer, so it has to be withdrawn before the layer is gone.
  HostBridge::removeGroup(kHostGroup);
}

GamePlayLayer* GamePlayLayer::getInstance() { return currentPlayLayer; }

engine::RefPtr<GamePlayLayer> GamePlayLayer::create() {
  auto layer = engine::RefPtr<GamePlayLayer>::adopt(new GamePlayLayer());
  // If init fails, the pointer goes out of scope with the half-made layer and the caller gets
  // null.
  return layer->init() ? layer : nullptr;
}

// Prepares what does not depend on the layout: the stocks, the candy pool, empty goal slots and
// the input listeners. The board has to wait for onNodeLoaded, when the layout's nodes are bound.
bool GamePlayLayer::init() {
  if (!engine::Layer::init()) return false;
  stocks = std::make_unique<PlayStocks>(this);
  candyPool = std::make_unique<CandyPool>();
  for (int slot = 1; slot <= 4; ++slot) goalInfos[slot] = GoalInfo();
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  keyListener = engine::EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](int keyCode, engine::Event* e) { onKeyReleased(keyCode, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener, this);
  touchListener = engine::EventListenerTouchOneByOne::create();
  // A touch that onTouchBegan accepts is not passed on to listeners behind this one.
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
  HostBridge::addCallback(kHostGroup, "loginCallback", [this](const engine::Value& v) { loginCallback(v); });
  return true;
}

// Builds the level in a fixed order: rules and an empty grid, the board node, the contents and
// goals, and last the frame loop. The steps share members, so a step moved up may find nothing to
// work on.
bool GamePlayLayer::initGame(int level) {
  levelId = level;
  levelRules = DataHandle::getInstance()->getLevelRules(level);
  seedRandomFromTime();
  rowCount = kBoardRows;
  colCount = kBoardCols;
  // Each cell starts as null, which the board code reads as empty.
  candyGrid.assign(size_t(rowCount * colCount), nullptr);
  chooseBackground();

  engine::Node* parent = mapParent();
  boardNode = engine::Node::create();
  // The node is exactly as large as the grid, and its anchor is in the middle, so scaling it for
  // the screen does not shift its centre.
  boardNode->setContentSize(engine::Size(kBoardCols * kCellSize, kBoardRows * kCellSize));
  boardNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  boardNode->setScale(getScaleWH());
  const engine::Size& area = parent->getContentSize();
  // The centre is a fraction of the parent's size, which is why mapParent gives its substitute
  // node a size.
  boardNode->setPosition(kBoardCentreX * area.width, kBoardCentreY * area.height);
  parent->addChild(boardNode);

  createStarBar();
  initArmature();
  initGameMap();
  initPropsItem();
  initLevelConfig();
  prepareGoalFlights();
  needAnimationCheck_ = true;
  // Frames start only now, after the grid, the goals and the step count are set, so update does
  // not run on a half-built board.
  scheduleUpdate();
  startLevel();
  return true;
}

engine::Node* GamePlayLayer::mapParent() {
  if (!mMapParent) {
    // A layout without the member still gets a board, centred on the screen.
    mMapParent = engine::Node::create();
    // Takes the layer's size, since initGame places the board by fractions of it. Later calls
    // return this same node.
    mMapParent->setContentSize(getContentSize());
    addChild(mMapParent);
  }
  return mMapParent.get();
}

void GamePlayLayer::chooseBackground() {
  // The bounds are inclusive: level 23 still gets the first picture and level 24 the second. Past
  // level 114 there is no picture, and the background stays as the layout has it.
  const char* picture = levelId <= 23    ? "ui/images/bg/bg1.jpg"
                        : levelId <= 53  ? "ui/images/bg/bg2.jpg"
                        : levelId <= 84  ? "ui/images/bg/bg3.jpg"
                        : levelId <= 114 ? "ui/images/bg/bg4.jpg"
                                         : nullptr;
  if (picture && m_pBg) m_pBg->setTexture(picture);
}

void GamePlayLayer::startLevel() { HostBridge::send("startLevel", levelMessageParams()); }

// Sets the display and the counters back to the level's start and ties each goal slot to its
// layout nodes.
void GamePlayLayer::initLevelConfig() {
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(levelId);
  if (mLevelLabel) mLevelLabel->setString(std::to_string(levelId));
  updateStep(info.stepCount);
  score_ = 0;
  if (mScoreLabel) mScoreLabel->setString("0");
  for (int slot = 1; slot <= 4; ++slot) {
    GoalInfo& goal = goalInfos[slot];
    // Clears what an earlier level left in the slot. The pointers set next do not own their nodes;
    // the maps they come from do, and a node the layout lacks gives null.
    goal = GoalInfo();
    goal.goalSprite = aimSprites[slot].get();
    goal.countLabel = aimLabels[slot].get();
    goal.doneMark = aimDoneMarks[slot].get();
    if (goal.doneMark) goal.doneMark->setVisible(false);
  }
  // setGoalInfo fills the slots and its answer, the number of goals, decides how the pictures are
  // placed. The slot lookup is read last, from the goals just set.
  placeGoalPictures(setGoalInfo());
  readTargetSlots();
}

engine::MenuCallback GamePlayLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<GamePlayLayer> buttons = {
      {"touchPauseBtn", &GamePlayLayer::touchPauseBtn},         {"touchPropsItem", &GamePlayLayer::touchPropsItem},
      {"closeBuyMoveLayer", &GamePlayLayer::closeBuyMoveLayer}, {"touchQuitBtn", &GamePlayLayer::touchQuitBtn},
      {"touchExitBtn", &GamePlayLayer::touchExitBtn},           {"touchResumeBtn", &GamePlayLayer::touchResumeBtn},
      {"closeGemsNode", &GamePlayLayer::closeGemsNode},         {"touchBuyMoveBtn", &GamePlayLayer::touchBuyMoveBtn}};
  return buttons.resolve(this, target, name);
}

engine::TimelineCallback GamePlayLayer::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  // Only callbacks aimed at this layer are resolved; for another target the answer is an empty
  // callback.
  if (target != this) return {};
  engine::log("resolveTimelineCallback %s", name.c_str());
  static const CallbackTable<GamePlayLayer> callbacks = {
      {"actionFinishCallback", &GamePlayLayer::actionFinishCallback},
      {"initCallback", &GamePlayLayer::initCallback},
      {"addNoPossibleMoveHintCallback", &GamePlayLayer::addNoPossibleMoveHintCallback},
      {"addLevelCompletedHintCallback", &GamePlayLayer::addLevelCompletedHintCallback},
      {"addSuperStarTimeHintCallback", &GamePlayLayer::addSuperStarTimeHintCallback},
      {"hammerPropsActionCallback", &GamePlayLayer::hammerPropsActionCallback}};
  return callbacks.resolve(this, target, name);
}

bool GamePlayLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  // False tells the reader that the member was not taken here. For the layer itself the table
  // decides, and its numbered entries cover a run of names: "tool_num_" with 5 binds "tool_num_1"
  // to "tool_num_5" under the keys 1 to 5.
  if (target != this) return false;
  engine::log("assignMember %s", name.c_str());
  static const MemberTable<GamePlayLayer> members(kSource,
                                                  {
                                                      member("m_pBg", &GamePlayLayer::m_pBg),
                                                      member("m_top", &GamePlayLayer::m_top),
                                                      member("mCollectJar", &GamePlayLayer::mCollectJar),
                                                      member("m_Pipe", &GamePlayLayer::m_Pipe),
                                                      member("mInfoPanel", &GamePlayLayer::mInfoPanel),
                                                      member("mStarBarParent", &GamePlayLayer::mStarBarParent),
                                                      member("mMapParent", &GamePlayLayer::mMapParent),
                                                      member("mArmatureParent", &GamePlayLayer::mArmatureParent),
                                                      member("mLevelLabel", &GamePlayLayer::mLevelLabel),
                                                      member("mMovesLabel", &GamePlayLayer::mMovesLabel),
                                                      member("mScoreLabel", &GamePlayLayer::mScoreLabel),
                                                      numberedMembers("aim", 4, &GamePlayLayer::aimSprites),
                                                      numberedMembers("aimNum", 4, &GamePlayLayer::aimLabels),
                                                      numberedMembers("aimGou", 4, &GamePlayLayer::aimDoneMarks),
                                                      numberedMembers("mStar", 3, &GamePlayLayer::starSprites),
                                                      numberedMembers("tool_num_", 5, &GamePlayLayer::toolNumLabels),
                                                      numberedMembers("m_pPropsItem", 5, &GamePlayLayer::propItems),
                                                      numberedMembers("m_pAddItem", 5, &GamePlayLayer::addItemSigns),
                                                      numberedMembers("m_pPropsLock", 5, &GamePlayLayer::propLocks),
                                                  });
  return members.assign(this, target, name, node);
}

// Logs the name and takes no property, whatever the target.
bool GamePlayLayer::assignCustomProperty(engine::Ref*, const std::string& name, const engine::Value&) {
  engine::log("assignCustomProperty %s", name.c_str());
  return false;
}

// The members are bound by now, so the level can be built. The order matters for the music: the
// previous screen's track is stopped before the play track starts.
void GamePlayLayer::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  engine::log("GamePlayLayer: layout loaded");
  const float fitWH = getScaleWH();
  if (m_top) m_top->setScale(fitWH);
  engine::View* view = engine::Director::getInstance()->getView();
  if (view && m_Pipe) {
    const engine::Size frame = view->getFrameSize();
    // Compares the frame with an 800 by 1280 design. A 1200 by 1600 frame gives 1.5 and 1.25, so
    // the pipe is scaled by 1.2 to make up for the extra width. A 1080 by 1920 frame gives 1.35
    // and 1.5, and the pipe keeps the scale the layout gave it.
    const float sx = frame.width / 800.0f, sy = frame.height / 1280.0f;
    if (sx > sy)
      m_Pipe->setScale(sx / sy);
    else if (sx == sy)
      m_Pipe->setScale(1.0f);
  }
  // The level is the one the map's play button stored before it opened this scene.
  initGame(DataHandle::getInstance()->getLevelInd());
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  MusicDefine::playBackgroundMusic("music/game_background_snd_3.mp3", true);
  HostBridge::send("showAdmobAds");
}
