// The head-up display: goal slots, the star bar and its stars, floating
// scores, cascade praise, the figure beside the board, and the frame that
// hides everything outside the board cells.
#include <cstdio>

#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "app/ScreenFit.h"
#include "ccbnode/ScoreHint.h"
#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "help/NewComerHelp.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"
#include "node/GoalPictures.h"
#include "node/StarBarFill.h"
#include "social/FacebookUtil.h"

namespace {

constexpr int kBoardFrameTag = 300;
constexpr int kBoardFrameZ = 1;
constexpr int kNewComerHelpZ = 10;  // over the board and the prop effects; a popup opened later comes over it
// One below the tutorial, so a banner never covers it.
constexpr int kBannerZ = 9;
// These names must match the movements in the armature's data; the second is also compared with
// the name of a finished movement.
constexpr const char* kIdleMovement = "yuandihuxi";
constexpr const char* kJumpMovement = "tiaoyue";

engine::Vec2 visibleCentre() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  return engine::Vec2(visible.width / 2, visible.height / 2);
}

// Both ends of each range belong to it: level 23 has the first picture, 24 the second, 84 the
// third and 114 the fourth. From 115 on the first returns.
const char* frameBackground(int level) {
  if (level >= 24 && level <= 53) return "ui/images/bg/bg2.jpg";
  if (level >= 54 && level <= 84) return "ui/images/bg/bg3.jpg";
  if (level >= 85 && level <= 114) return "ui/images/bg/bg4.jpg";
  return "ui/images/bg/bg1.jpg";
}

}  // namespace

void GamePlayLayer::createStarBar() {
  auto picture = engine::Sprite::create("ui/images/play/collectjar2.png");
  starBar = engine::ProgressTimer::create(picture);
  if (!starBar) return;
  starBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  starBar->setPercentage(0);
  // Without a parent the bar exists but is not on the screen; updateStarBar can still set it.
  if (!mStarBarParent) return;
  mStarBarParent->addChild(starBar);
  // Turns the parent, and so everything else inside it as well as the bar.
  mStarBarParent->setRotation(180);
}

// Fills slots 1 to 4 from the level and returns how many hold a goal. Type and count are written
// before the test for an empty slot, so that slot does not keep earlier values.
int GamePlayLayer::setGoalInfo() {
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(levelId);
  int count = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    GoalInfo& goal = goalInfos[slot];
    goal.goalType = info.taskType(slot);
    goal.goalCount = info.taskCount(slot);
    if (goal.goalType == GOAL_NONE) {
      setShown(goal.goalSprite, false);
      setShown(goal.countLabel, false);
      continue;
    }
    showText(goal.countLabel, std::to_string(goal.goalCount));
    showPicture(goal.goalSprite, goalSmallPicture(goal.goalType));
    // A wide picture needs more room, so the count and the done mark move to x 80.
    if (hasWideGoalPicture(goal.goalType)) {
      moveToX(goal.countLabel, 80);
      moveToX(goal.doneMark, 80);
    }
    ++count;
  }
  return count;
}

// Three goals form a triangle with slot 1 on top, two share one height, and one stands alone. Any
// other number leaves the positions as they are. The goals are expected to fill the slots from 1
// upward, because only slots up to `goals` are placed.
void GamePlayLayer::placeGoalPictures(int goals) {
  auto place = [this](int slot, float x, float y) {
    if (engine::Sprite* sprite = aimSprites[slot].get()) sprite->setPosition(x, y);
  };
  // Keeps the sprite's present x while its height changes. The 0 for a missing sprite is never
  // used, as `place` skips that slot.
  auto keepX = [this](int slot) { return aimSprites[slot] ? aimSprites[slot]->getPositionX() : 0.0f; };
  if (goals == 3) {
    place(1, 140, 149);
    place(2, 92, 86);
    place(3, 178, 86);
  } else if (goals == 2) {
    place(1, keepX(1), 121);
    if (hasWideGoalPicture(goalInfos[2].goalType))
      place(2, 200, 121);
    else
      place(2, keepX(2), 121);
  } else if (goals == 1) {
    place(1, 143, 121);
  }
}

void GamePlayLayer::initArmature() {
  // The data must be registered before the armature is created, because create looks it up by
  // name.
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/girl/girl.ExportJson");
  girlArmature = engine::Armature::create("girl");
  if (!girlArmature) return;
  girlArmature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* a, engine::MovementEventType type, const std::string& movement) {
        armatureFinishCallback(a, type, movement);
      });
  girlArmature->getAnimation()->play(kIdleMovement);
  girlArmature->setScale(0.237f);
  // Anchored at the middle of the lower edge, so scaling leaves the feet where they are.
  girlArmature->setAnchorPoint(engine::Vec2(0.5f, 0));
  if (mArmatureParent) mArmatureParent->addChild(girlArmature);
}

void GamePlayLayer::armatureFinishCallback(engine::Armature* armature, engine::MovementEventType type,
                                           const std::string& movement) {
  // Only a finished jump leads back to the idle movement; events of other movements change
  // nothing.
  if (armature && type == engine::COMPLETE && movement == kJumpMovement) armature->getAnimation()->play(kIdleMovement);
}

engine::Vec2 GamePlayLayer::boardCornerInParent() const {
  // The board is scaled about its centre, so its lower-left corner moves in
  // by the scaled half size.
  if (!boardNode) return engine::Vec2();
  const engine::Size& board = boardNode->getContentSize();
  // Holds while the node's position is its centre. A 600 by 600 board at (320, 480) with scale 0.5
  // has its corner at (170, 330).
  return boardNode->getPosition() -
         engine::Vec2(0.5f * board.width * boardNode->getScaleX(), 0.5f * board.height * boardNode->getScaleY());
}

// Lays a full background over the board with a hole in the shape of the map, so pieces outside the
// cells are covered. The tutorial is made in the same call, after the test for an existing frame,
// and so is not added again while that frame stands.
void GamePlayLayer::initCallback(engine::Node*) {
  engine::Node* parent = mapParent();
  if (parent->getChildByTag(kBoardFrameTag)) return;  // the frame is made once
  if (NewComerHelp::isNeedNewComerHelp()) {
    if (engine::RefPtr<NewComerHelp> help = NewComerHelp::create()) {
      addChild(help, kNewComerHelpZ);
      newComerHelp = help.get();
    }
  }
  auto frame = engine::ClippingNode::create();
  if (mapLayer) {
    engine::RefPtr<engine::Layer> stencil = BorderLayer::createStencil(mapLayer->getMap());
    stencil->setScale(getScaleWH());
    // The hole must lie exactly over the cells, so the stencil starts at the scaled board's
    // lower-left corner and is scaled too.
    stencil->setPosition(boardCornerInParent());
    frame->setStencil(stencil);
  }
  // Inverted, the node draws where the stencil is not; otherwise the background would cover the
  // cells and leave the rest open.
  frame->setInverted(true);
  auto background = engine::Sprite::create(frameBackground(levelId));
  background->setPosition(visibleCentre());
  frame->addChild(background);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // As a child of the clipped frame, this mask darkens everything except the board cells once it
  // is made visible.
  toolMaskLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), visible.width, visible.height);
  toolMaskLayer->setVisible(false);
  frame->addChild(toolMaskLayer);
  parent->addChild(frame, kBoardFrameZ, kBoardFrameTag);
}

void GamePlayLayer::removeBoardFrame() {
  if (mMapParent) mMapParent->removeChildByTag(kBoardFrameTag);
}

void GamePlayLayer::updateStarBar() {
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(levelId);
  const int moves = info.stepCount;
  // The level gives its star scores per move: with 30 moves and a star_1 of 100, the first
  // threshold is 3000.
  const StarBarFill fill = starBarFill(score_, moves * info.star_1, moves * info.star_2, moves * info.star_3);
  if (starBar) starBar->setPercentage(fill.percent);
  // A score that leaps over a band lights the stars it passed as well.
  for (int star = starCount_ + 1; star <= fill.star; ++star) showStar(star);
  // Stored after the loop, so each star is lit once: going from 1 to 3 shows stars 2 and 3, and
  // the next call with 3 shows none. A fill without a star leaves the count alone.
  if (fill.star > 0) starCount_ = fill.star;
}

void GamePlayLayer::showStar(int k) {
  MusicDefine::playEffect("music/star.mp3");
  // `find` keeps an unknown star from adding an empty entry to the map. The sound has already
  // played by then, with or without a sprite.
  auto it = starSprites.find(k);
  engine::Sprite* star = it == starSprites.end() ? nullptr : it->second.get();
  if (!star) return;
  char file[32];
  std::snprintf(file, sizeof file, "ui/level_star%d.ccbi", k);
  const engine::Size& size = star->getContentSize();
  addEffectLayout(file, this, star, engine::Vec2(size.width / 2, size.height / 2), 1);
}

ScoreHint* GamePlayLayer::addScoreHint(Candy* candy, int points) {
  if (!candy) return nullptr;
  ScoreHint* hint = stocks->startScoreHint(toLayerSpace(candy->getParent(), candy->getPosition()));
  // The hint is styled by the candy's colour type when colorIsCandy holds, otherwise by its own
  // type.
  if (hint) hint->initScore(candy->colorIsCandy() ? candy->getColorType() : candy->getCandyType(), points);
  return hint;
}

// Returns null when the layout cannot be read, which addNoPossibleMoveHint uses to reshuffle at
// once. The layer holds the banner as its child, so the returned pointer is good only until the
// banner is removed.
engine::Node* GamePlayLayer::addCentredBanner(const std::string& file) {
  engine::LayoutReader reader;
  engine::RefPtr<engine::Node> banner = reader.readNodeGraphFromFile(file, this);
  if (!banner) return nullptr;
  banner->setScale(getScaleWH());
  banner->setPosition(visibleCentre());
  addChild(banner, kBannerZ);
  return banner.get();
}

void GamePlayLayer::addPerformanceHint(int cascades) {
  if (cascades <= 2) return;
  struct Praise {
    const char* layout;
    const char* sound;
  };
  static const Praise praises[] = {{"ui/ccbanim/Nice.ccbi", "music/Combo_1nice.mp3"},
                                   {"ui/ccbanim/Wonderful.ccbi", "music/Combo_2wonderful.mp3"},
                                   {"ui/ccbanim/Excellent.ccbi", "music/Combo_3excellent.mp3"},
                                   {"ui/ccbanim/Fatastic.ccbi", "music/Combo_4fatastic.mp3"}};
  // Cascades 3, 4 and 5 take entries 0, 1 and 2, and 6 or more stay on the last. The early return
  // for 2 or fewer keeps the index from going negative.
  const Praise& praise = praises[cascades >= 6 ? 3 : cascades - 3];
  MusicDefine::playEffect(praise.sound);
  addCentredBanner(praise.layout);
  // armatureFinishCallback puts the figure back to idle when the jump ends.
  if (girlArmature) girlArmature->getAnimation()->play(kJumpMovement);
}

void GamePlayLayer::loginCallback(const engine::Value& value) {
  engine::log("loginCallback");
  // The login is recorded before the user info is parsed and does not depend on what `value`
  // holds.
  DataHandle::getInstance()->setFacebookLogin(true);
  FacebookUtil::getInstance()->parseUserInfo(value);
}
