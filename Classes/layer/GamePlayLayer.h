#pragma once
// The play screen and owner of the board: the candy grid, the obstacle
// lists, the board node and every turn flag. One class, its rules split by
// concern over the GamePlayLayer*.cpp files:
//   GamePlayLayer.cpp            lifecycle, layout binding, level start
//   GamePlayLayerHud.cpp         goal slots, star bar, floating scores, praise, the figure, the board frame
//   GamePlayLayerMenus.cpp       popups of the play screen, their buttons and the back key
//   GamePlayLayerBoard.cpp       building a level's board from its map
//   GamePlayLayerInput.cpp       touches, the bar test and the swap
//   GamePlayLayerChain.cpp       the chain pass: the lines (board/ChainSearch) and the specials they leave
//   GamePlayLayerMark.cpp        marking removals and blast areas, layer hits
//   GamePlayLayerMerge.cpp       merge pieces sliding together
//   GamePlayLayerRemove.cpp      the removal pass and the explosion effects
//   GamePlayLayerSpecialPairs.cpp what two swapped specials (or a colour candy) do
//   GamePlayLayerObstacles.cpp   floors, bricks, desserts, bars, ice, cakes, jam
//   GamePlayLayerCollect.cpp     goal pieces flying to their slots
//   GamePlayLayerGravity.cpp     falling and refilling
//   GamePlayLayerTurn.cpp        the per-frame turn loop, goals and score
//   GamePlayLayerLevelEnd.cpp    out of moves, level completed and the result popup
//   GamePlayLayerHints.cpp       the hint search, dead boards and the reshuffle
//   GamePlayLayerSuperStar.cpp   the bonus phase after the goals
//   GamePlayLayerProps.cpp       the prop bar: display, arming, buying
//   GamePlayLayerPropEffects.cpp the five props acting on the board
// Rules code talks only to engine nodes, so it all runs headless.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GemShopScreen.h"
#include "data/GoalInfo.h"
#include "data/LevelRules.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutLoader.h"
#include "engine/io/LoaderRegistry.h"
#include "engine/io/TileMap.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "layer/CandyPool.h"
#include "layer/GoalFlights.h"
#include "layer/PlayStocks.h"
#include "node/BoardGeometry.h"
#include "node/BoardTypes.h"
#include "node/BorderLayer.h"
#include "node/Candy.h"
#include "node/Element.h"
#include "node/GridBg.h"

namespace engine {
class Armature;
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine
class GuidedMove;
class ScoreHint;
struct ChainGroup;

class GamePlayLayer : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public engine::LoadedListener,
                      public GemShopScreen {
 public:
  static engine::RefPtr<GamePlayLayer> create();
  // The play layer while a play screen exists, else null.
  static GamePlayLayer* getInstance();
  ~GamePlayLayer() override;
  bool init() override;

  // The reads kept ready for the removal pass and the refill.
  PlayStocks& getPlayStocks() { return *stocks; }

  // Level start (GamePlayLayer.cpp).
  virtual bool initGame(int level);
  void startLevel();
  void onPageStart() {}
  void initLevelConfig();

  // Board (GamePlayLayerBoard.cpp).
  void initGameMap();
  Candy* getCandyByRowCol(int row, int col) const {
    return isInsideBoard(row, col) ? candyAt(cellIndex(row, col)) : nullptr;
  }
  engine::Vec2 getMapBoxPosByRowCol(int row, int col) const;
  void cleanAllCandy();

  // Input and swapping (GamePlayLayerInput.cpp).
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onTouchCancelled(engine::Touch* touch, engine::Event* event);
  Candy* candyOfPoint(const engine::Vec2& boardPoint) const;
  bool isSlide(int row, int col, SlideDirection direction) const;
  // Swaps the neighbours as a finger dragging `a` onto `b` does.
  void swapPieces(Candy* a, Candy* b);
  void swapCandy();
  void swapNoMove(Candy* a, Candy* b);
  void swapCandyInfo(const BoardPos& a, const BoardPos& b);
  void swapComboCandy(Candy* a, Candy* b);

  // Chains, marking and merges (Chain, Mark, Merge).
  void checkAndRemoveChain();
  void getColChain(Candy* c, std::vector<Candy*>& out) const;
  void getRowChain(Candy* c, std::vector<Candy*>& out) const;
  // Whether the candy stands in a line of three or more, as the swap test asks.
  bool standsInLine(const Candy* c) const;
  void markRemove(Candy* c, bool direct);
  void markThreeHVCandy(int row, int col, Candy* lineSpecial);
  void markHeti(Candy* c, const BoardPos& target, bool iceOnly);
  bool removeHeti();
  void hetiActionCallback(engine::Node* piece);
  void addComboCandyMark(int index, ComboMode mode);
  void addCandyMark(int index);

  // Removal (GamePlayLayerRemove.cpp, GamePlayLayerSpecialPairs.cpp).
  bool removeCandy();
  void explodeSpecialH(Candy* candy);
  void explodeSpecialV(Candy* candy);
  void explodeBomb(const engine::Vec2& boardPoint);
  void explodeCandy(Candy* candy);
  void explodeSpecialThreeHV(Candy* candy, ComboMode mode);
  // A lightning candy's beam across the screen, through the candy.
  void addBeam(Candy* candy, LightningBeam beam);
  void propsCandyExchangeCallback();
  void changeComboCandyAction(Candy* colour, Candy* special);
  void actionEndCallback(engine::Node* node);

  // Obstacles and collectables (GamePlayLayerObstacles.cpp, GamePlayLayerCollect.cpp).
  bool removeMapBg(int row, int col);
  bool removeBrick(int row, int col, bool direct);
  void removeDessert(int row, int col, bool direct);
  void removeZhuZi(int row, int col);
  void removeRowZhuZi(int row, int col, bool prop);
  void removeColZhuZi(int row, int col, bool prop);
  void cleanZhuZiCheck();
  void removeIce(int row, int col);
  void removeElementBg(int row, int col);
  bool removeCake(int row, int col);
  bool hasJam(int row, int col) const;
  void addJam(int row, int col);
  void addJamEffect(const engine::Vec2& boardPoint);
  int brickHolds(int row, int col) const;
  int iceLockedCount(int row, int col) const;
  void playFlyCandy(Candy* candy);
  void playDessertAction(int row, int col);
  void playBubbleAction(int row, int col);
  engine::RefPtr<engine::Node> getPlayRewardEffect();

  // Gravity (GamePlayLayerGravity.cpp).
  // The loop's refill step: the board falls and refills, one cascade more.
  void fallAndRefill();
  void fillVacancies();
  bool CanDropToNode(int row, int col) const;
  bool fillFromAbove(int row, int col);
  bool dropCandyToDown(const BoardPos& from, const BoardPos& to);
  void AddNewDropItem(int row, int col, const engine::Vec2& start);
  int getOverBubble() const;
  int getOverCandy(CandyType type) const;

  // Turn loop, goals and score (GamePlayLayerTurn.cpp).
  void update(float dt) override;
  bool checkIsAnimationing() const;
  void updateStep(int n);
  void costStep();
  void updateScore(int s);
  int isTarget(int goalType) const;
  void accomplishGoals(int goalType, bool deferDisplay, int amount);
  bool checkAccomplishGoals() const;
  int getOverGoals(int goalType) const;

  // The end of a level (GamePlayLayerLevelEnd.cpp).
  void openOutOfMoveLayer();
  void buyMoveSuccess();
  void addLevelCompletedHint();
  void addLevelCompletedHintCallback(engine::Node* banner);
  void levelResultCallback(int result);
  void openLevelResultLayer(int result);
  void finishLevel();
  void failLevel();

  // Hints, dead boards and the reshuffle (GamePlayLayerHints.cpp).
  // A swap the hint search accepts: the finger drags the candy at `from`
  // onto its neighbour at `to`; `shown` are the pieces its hint wobbles.
  struct HintMove {
    BoardPos from, to;
    std::vector<Candy*> shown;
  };
  // The swaps that make a line, in search order (the first is the hint);
  // with `firstOnly` the search stops at the first.
  std::vector<HintMove> findHintMoves(bool firstOnly) const;
  bool automaticallyTip(bool show);
  void startTip(float);
  void startTipTimer();
  void stopTipTimer();
  void addNoPossibleMoveHint();
  void addNoPossibleMoveHintCallback(engine::Node* banner);
  void refreshCandy();
  std::vector<BoardPos> getValidCandyArray() const;

  // The bonus phase (GamePlayLayerSuperStar.cpp).
  void addSuperStarTimeHint();
  void addSuperStarTimeHintCallback(engine::Node* banner);
  bool playSuperStarTime();
  void startSuperStarTime();
  void playSuperStarTimeCallback();

  // The head-up display (GamePlayLayerHud.cpp).
  void initArmature();
  void armatureFinishCallback(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void initCallback(engine::Node* node);
  void updateStarBar();
  void showStar(int k);
  // The floating score, while it floats.
  ScoreHint* addScoreHint(Candy* candy, int points);
  void addPerformanceHint(int cascades);
  void loginCallback(const engine::Value& value);
  void onPageEnd() {}

  // Popups, their buttons and the back key (GamePlayLayerMenus.cpp).
  static constexpr int kPopupZ = 10;  // over the board, its effects and banners
  void touchPauseBtn(engine::Ref* sender);
  void touchPropsItem(engine::Ref* sender);
  void closeBuyMoveLayer(engine::Ref* sender);
  void touchQuitBtn(engine::Ref* sender);
  void touchExitBtn(engine::Ref* sender);
  void touchResumeBtn(engine::Ref* sender);
  void closeGemsNode(engine::Ref* sender);
  void touchBuyMoveBtn(engine::Ref* sender);
  void openPauseLayer();
  void showExitLayer();
  void addBuyGemsNode() override;
  void purchaseGemsCallbck(bool success) override;
  void addPurchaseResultNode(bool success);
  void actionFinishCallback(engine::Node* node);
  void onKeyReleased(int keyCode, engine::Event* event);

  // Props: the prop bar, arming and buying (GamePlayLayerProps.cpp), the
  // five effects (GamePlayLayerPropEffects.cpp).
  void reportToolUseInfo(const std::string& toolName);
  void playPropsAction(ToolType tool);
  void touchTool(int tool);
  void setToolShow(int tool);
  void initPropsItem();
  void openBuyPropsLayer(int tool);
  void playHammerPropsAction();
  void playColumnPropsAction();
  void playRowPropsAction();
  void playBombPropsAction();
  void playColorPropsAction();
  void hammerPropsActionCallback(engine::Node* effect);
  void propsAnimationCheck(float dt);
  // The box the prop's lock picture fills; the tutorial lights it up.
  engine::Node* getToolBoxByType(int tool) const;

  // Automation: whether a swap is accepted now, and one cell's size in world
  // units (its centre is getMapBoxPosByRowCol).
  bool boardAcceptsSwap() const { return canTouch_ && !propPlaying_; }
  float getCellSizeInWorld() const;

  // The turn loop's state (docs/architecture.md tells when each flag is set
  // and cleared), read by tests, the bot, automation and the tutorial.
  int stepCount() const { return stepCount_; }
  int score() const { return score_; }
  int starCount() const { return starCount_; }
  int comboCount() const { return comboCount_; }
  bool canTouch() const { return canTouch_; }
  bool hasSwapped() const { return hasSwapped_; }
  bool needAnimationCheck() const { return needAnimationCheck_; }
  bool needFill() const { return needFill_; }
  bool propPlaying() const { return propPlaying_; }
  bool isVerticalSwap() const { return isVerticalSwap_; }
  bool outOfMoveOpen() const { return outOfMoveOpen_; }
  bool levelCompleted() const { return levelCompleted_; }
  bool refreshing() const { return refreshing_; }
  bool superStarHint() const { return superStarHint_; }
  bool resultOpen() const { return resultOpen_; }
  bool superStarActive() const { return superStarActive_; }
  bool superStarStep() const { return superStarStep_; }
  bool superStarSkip() const { return superStarSkip_; }
  bool toolSelected() const { return toolSelected_; }
  ToolType selectedTool() const { return selectedTool_; }
  bool leavingLevel() const { return leavingLevel_; }
  // Takes the board as at rest and open to touches now, as the loop's next
  // frame would once its pieces stop: for drivers that step the rules
  // without running frames.
  void openToTouches();

  // Layout binding.
  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  bool assignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  // Board state, shared by every concern of the play screen.
  int rowCount = 9;
  int colCount = 9;
  int levelId = 0;
  LevelRules levelRules;  // the catalogue's answers for levelId, read when the level starts
  std::array<int, 9> dropRow{};
  int maxRow = 0;
  int minRow = 9;
  // The piece of each cell, index row * colCount + col; null = emptied by a
  // removal. Not owning: boardNode owns the candies, and a cell is cleared
  // before its candy leaves the board.
  std::vector<Candy*> candyGrid;
  engine::RefPtr<engine::TileMap> tileMap;
  engine::RefPtr<engine::Node> boardNode;
  engine::RefPtr<BorderLayer> mapLayer;
  engine::RefPtr<BorderLayer> borderLayer;
  std::vector<engine::RefPtr<GridBg>> mapBgList;
  std::vector<engine::RefPtr<GridBg>> jamList;
  std::vector<engine::RefPtr<Element>> iceList;
  std::vector<engine::RefPtr<GridBg>> iceBgList;
  std::vector<engine::RefPtr<Element>> brickList;
  std::vector<engine::RefPtr<Element>> zhuziList;
  std::vector<engine::RefPtr<Element>> cakeBoxList;
  // Owning, so that a swapped candy removed by the move can still be told
  // apart from a new candy that happens to reuse its memory.
  engine::RefPtr<Candy> swapCandyA;
  engine::RefPtr<Candy> swapCandyB;
  int propRow = 0;
  int propCol = 0;
  engine::RefPtr<engine::Node> toolMaskLayer;
  GuidedMove* newComerHelp = nullptr;  // not owning: the tutorial clears it when it ends
  float flyDuration = 0;
  std::map<int, GoalInfo> goalInfos;  // slots 1 - 4

  // Head-up display and popups of the play screen.
  engine::RefPtr<engine::ProgressTimer> starBar;
  engine::RefPtr<engine::Armature> girlArmature;
  engine::RefPtr<engine::Node> outOfMoveNode;
  engine::RefPtr<engine::Node> exitNode;
  engine::RefPtr<engine::Node> pauseNode;
  engine::RefPtr<engine::Node> resultNode;
  engine::RefPtr<engine::Node> buyPropsNode;
  engine::RefPtr<engine::Node> buyGemsNode;
  engine::RefPtr<engine::Node> purchaseNode;

  // Props at work.
  engine::RefPtr<engine::Node> propEffect;
  std::vector<engine::RefPtr<Candy>> colorPropCandies;

  // Layout members the board uses.
  engine::RefPtr<engine::Sprite> m_pBg;
  engine::RefPtr<engine::Node> mMapParent;
  engine::RefPtr<engine::Label> mLevelLabel;
  engine::RefPtr<engine::Label> mMovesLabel;
  engine::RefPtr<engine::Label> mScoreLabel;
  std::map<int, engine::RefPtr<engine::Sprite>> aimSprites;
  std::map<int, engine::RefPtr<engine::Label>> aimLabels;
  std::map<int, engine::RefPtr<engine::Sprite>> aimDoneMarks;
  engine::RefPtr<engine::Node> m_top;
  engine::RefPtr<engine::Node> mCollectJar;
  engine::RefPtr<engine::Node> m_Pipe;
  engine::RefPtr<engine::Sprite> mInfoPanel;
  engine::RefPtr<engine::Node> mStarBarParent;
  engine::RefPtr<engine::Node> mArmatureParent;
  std::map<int, engine::RefPtr<engine::Sprite>> starSprites;   // "mStar1" - "mStar3"
  std::map<int, engine::RefPtr<engine::MenuItem>> propItems;   // "m_pPropsItem1" - 5, by ToolType
  std::map<int, engine::RefPtr<engine::Label>> toolNumLabels;  // "tool_num_1" - 5
  std::map<int, engine::RefPtr<engine::Sprite>> addItemSigns;  // "m_pAddItem1" - 5
  std::map<int, engine::RefPtr<engine::Sprite>> propLocks;     // "m_pPropsLock1" - 5

 protected:
  GamePlayLayer();

 private:
  // Board building.
  std::array<int, 81> readLayer(const char* name) const;
  void createBorder();
  void createMapBg();
  void createElement();
  void createObstacle();
  void createZhuZi();
  void createCakeBox();
  void createCandy();
  std::vector<CandyType> initialAvoidList(const std::array<int, 81>& tiles, int row, int col) const;
  void chooseBackground();
  engine::Node* mapParent();

  // Chains.
  bool groupHasJam(const ChainGroup& group) const;
  bool markCandyGroup(const ChainGroup& group, bool jam);
  void markMergeGroup(const ChainGroup& group, bool jam);
  Candy* swappedPiece(Candy* piece) const;

  // Marking.
  // Cell indexes, each board cell at most once, in the order added.
  struct CellList {
    std::array<int, kBoardRows * kBoardCols> cells;
    int count = 0;
    void add(int index) { cells[size_t(count++)] = index; }
    const int* begin() const { return cells.data(); }
    const int* end() const { return cells.data() + count; }
  };
  bool hitIce(Candy* c);
  void hitBrick(Candy* c);
  void hitDessert(Candy* c);
  void markBlastArea(Candy* c);
  void treatAreaPiece(Candy* firing, Candy* p, bool areaJam);
  bool areaHasJam(const CellList& area) const;

  // Removal.
  void playSpecialEffect(Candy* candy, ComboMode mode);
  void freeCellLater(Candy* candy);
  engine::Vec2 boardToLayer(const engine::Vec2& boardPoint) const;
  // A point of `holder`'s space (world space for none) in this layer's.
  engine::Vec2 toLayerSpace(const engine::Node* holder, engine::Vec2 point) const;

  // Obstacles.
  void hitZhuZi(Element* bar);
  void hitDessertNeighbour(Candy* dessert, int goalSlot);

  // Collect flights.
  // Where the flights of a frame end, looked up once an update, not once a piece;
  // they start from boardToLayer, which keeps its own look per update.
  struct FlightCourses {
    struct Goal {
      engine::Vec2 point;  // the slot's picture, in this layer's space
      bool shown = false;  // the slot has a picture on screen
    };
    uint64_t update = UINT64_MAX;  // the scheduler update they were looked up in
    std::array<Goal, 5> goals;     // by slot
    float scale = 1;               // of a piece taking off
  };
  void prepareGoalFlights();
  GoalFlights& candyFlights();
  const FlightCourses& flightCourses();
  engine::BezierConfig goalCurve(const FlightCourses& at, const engine::Vec2& start, int slot) const;
  // A candy of `type` takes off at the board point, spinning, to the slot's picture.
  void flyCandyToGoal(CandyType type, const engine::Vec2& boardPoint, int slot);
  // Puts `piece` on this layer at the board point and flies it to the slot's picture.
  void flyToGoal(engine::Node* piece, const engine::Vec2& boardPoint, int slot, float duration, float endScale);
  void showFlyArrival(int slot, bool withSound);
  void refreshGoalSlot(GoalInfo& goal, int shown);

  // Gravity.
  // Where bars close the way down or up; read as a settle starts, since no
  // bar breaks while the board settles.
  struct FallGates {
    std::bitset<kBoardRows * kBoardCols> closedDown, closedUp;
    bool any = false;  // most boards have no bar: every way is open
  };
  void readFallGates();
  bool opensDown(int row, int col) const {
    return !fallGates.any || !fallGates.closedDown[size_t(cellIndex(row, col))];
  }
  bool opensUp(int row, int col) const { return !fallGates.any || !fallGates.closedUp[size_t(cellIndex(row, col))]; }
  FallGates fallGates;
  // The cells whose piece this settle gave a path, bit index % 64 of word
  // index / 64: only those have a fall to start.
  std::array<uint64_t, 2> pathCells{};
  void notePath(int row, int col) {
    const int index = cellIndex(row, col);
    pathCells[size_t(index >> 6)] |= uint64_t(1) << (index & 63);
  }
  // Calls `visit` with the piece of each cell noted by notePath.
  template <typename Visit>
  void forEachPathCandy(Visit visit) const {
    for (size_t word = 0; word < pathCells.size(); ++word)
      for (uint64_t bits = pathCells[word]; bits; bits &= bits - 1)
        if (Candy* candy = candyAt(int(word * 64) + __builtin_ctzll(bits))) visit(candy);
  }
  void verticalFillPass(std::array<int, 9>& entered);
  bool diagonalFillPass(bool fromLeft, std::array<int, 9>& entered);
  void enterNewCandy(int row, int col, std::array<int, 9>& entered);
  bool anyReachableVacancy() const;

  // Turn loop.
  int stepCount_ = 0;
  int score_ = 0;
  int starCount_ = 0;
  int comboCount_ = 0;
  bool canTouch_ = true;
  bool hasSwapped_ = false;
  bool needAnimationCheck_ = true;
  bool needFill_ = false;
  bool mergeMarked_ = false;  // this chain pass marked pieces to merge
  bool propPlaying_ = false;
  bool isVerticalSwap_ = true;
  bool outOfMoveOpen_ = false;
  bool levelCompleted_ = false;
  bool refreshing_ = false;
  bool superStarHint_ = false;
  bool resultOpen_ = false;
  bool superStarActive_ = false;
  bool superStarStep_ = false;
  bool superStarSkip_ = false;
  bool toolSelected_ = false;
  ToolType selectedTool_ = TOOL_NONE;
  // Leaving the level (exit or a declined offer): the board stops for the
  // half second before the result popup.
  bool leavingLevel_ = false;
  // The reshuffle found no two candies to swap: the dead board is not
  // announced again until a move or a prop changes it.
  bool reshuffleStuck_ = false;
  // The first slot of each goal type, read when the level's goals are set.
  std::array<int, GOAL_COMBO_LIGHTNING_BOMB + 1> targetSlots{};
  void readTargetSlots();
  bool boardOpenToSwaps() const;
  void endOfMove();
  bool fireDeferredSpecial();
  void decideMoveOutcome();
  void decideBonusStep();

  // Head-up display.
  void createStarBar();
  // The goal slots take the level's goals: small pictures and the counts
  // to reach; empty slots hide. Answers how many goals the level has.
  int setGoalInfo();
  void placeGoalPictures(int goals);
  engine::Vec2 boardCornerInParent() const;
  // Reads a banner or praise layout, fits it and puts it in the middle of the screen.
  engine::Node* addCentredBanner(const std::string& file);
  void removeBoardFrame();

  // Props.
  void disarmTool();
  void finishPropUse(ToolType tool);
  engine::Vec2 propTargetInWorld() const;
  engine::RefPtr<engine::Node> readPropEffect(const char* file, const engine::Vec2& world);
  void afterPropEffect(const std::function<void()>& done);
  void removePropEffect();
  void hammerStrike(const BoardPos& cell);
  void startLineProp(bool row);
  void sweepLine(bool behindHeadOnly, const engine::Vec2& head);
  void finishLineProp();
  std::map<engine::Node*, BoardPos> hammerTargets;  // each hammer strikes the cell it was aimed at
  bool propSweepsRow = false;

  // Popups.
  // Reads a popup with this layer as owner, not yet added; null when the file yields nothing.
  engine::RefPtr<engine::Node> readPopup(const std::string& file, engine::LoaderRegistry loaders);
  // Runs the popup's "disappear"; one without it is removed at once.
  void closePopup(engine::Node* popup);
  // {"level": "level-N"}, as the level's host messages carry it.
  engine::Value levelMessageParams() const;
  // Leaves the level: the screen's "disappear", no frame, and the lost result after 0.5 s.
  void leaveLevel(int result);

  Candy* candyAt(int index) const { return index >= 0 && index < int(candyGrid.size()) ? candyGrid[index] : nullptr; }
  void setCandyAt(int row, int col, Candy* candy) { candyGrid[size_t(cellIndex(row, col))] = candy; }
  const Element* barAt(int row, int col) const;

  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener;
  std::unique_ptr<PlayStocks> stocks;       // made in init, filled with the board
  std::unique_ptr<CandyPool> candyPool;     // made in init
  engine::RefPtr<GoalFlights> goalFlights;  // made at the level start when candies count for a goal
  FlightCourses courses;
  // The transforms from the board up to this layer, looked at once per
  // scheduler update (see toLayerSpace); none when the board is elsewhere.
  struct BoardSteps {
    uint64_t update = ~uint64_t(0);
    size_t count = 0;
    std::array<engine::AffineTransform, 4> steps;
  };
  mutable BoardSteps boardSteps;
};

using GamePlayLayerLoader = engine::LayoutLoader<GamePlayLayer, engine::LayerLoader>;
