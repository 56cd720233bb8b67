/*
 * Runs the level map: it binds the layout's buttons and nodes, keeps the scrolling strip inside
 * its ends, refreshes the lives on a timer and decides which popup meets the player.
 * onNodeLoaded() prepares the screen once the layout is read; the initLevelLayer() overloads place
 * the role on the strip and open a prop popup, the start panel, the new user's gems or the daily
 * reward. Progress, lives and sound settings are read from DataHandle, and open popups are held in
 * members that the back key checks in turn.
 */
#include "layer/GameLevelLayer.h"

#include <cmath>

#include "app/BindingTables.h"
#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "app/SceneBase.h"
#include "app/ScreenFit.h"
#include "app/SwitchMenus.h"
#include "ccbnode/MapDelegate.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/LayoutReader.h"
#include "engine/platform/KeyCode.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/layer/GameLevelLayer";
GameLevelLayer* currentLevelLayer = nullptr;

bool isBackKey(int keyCode) { return keyCode == KEY_BACK || keyCode == KEY_BACKSPACE; }

// The top bar keeps its full size on wide frames and shrinks with the
// width on narrow ones.
float titleBarScale() {
  View* view = Director::getInstance()->getView();
  if (!view) return 1.0f;
  bool narrow = designResolutionForFrame(view->getFrameSize()).width < 800;
  return narrow ? scaleWHForFrame(view->getFrameSize()) : 1.0f;
}

// Level data holds a plain number for the prop. Anything outside the range from TOOL_HAMMER to
// TOOL_COLOR counts as no prop, so it is tested before the cast to ToolType.
bool isTool(int value) { return value >= TOOL_HAMMER && value <= TOOL_COLOR; }
}  // namespace

GameLevelLayer* GameLevelLayer::getInstance() { return currentLevelLayer; }

GameLevelLayer::GameLevelLayer() { currentLevelLayer = this; }

GameLevelLayer::~GameLevelLayer() {
  // During a scene change the next map may be built before this one is destroyed; its constructor
  // has then taken the pointer, which must not be cleared here.
  if (currentLevelLayer == this) currentLevelLayer = nullptr;
  if (m_MapScrollView) m_MapScrollView->setDelegate(nullptr);
  auto* events = Director::getInstance()->getEventDispatcher();
  // Both listeners hold callbacks that capture this layer, so they must not outlive it.
  if (keyListener_) events->removeEventListener(keyListener_);
  if (spinListener_) events->removeEventListener(spinListener_);
}

MenuCallback GameLevelLayer::resolveMenuSelector(Ref* target, const std::string& name) {
  static const ButtonTable<GameLevelLayer> buttons = {
      {"s_CloseStartLevel", &GameLevelLayer::s_CloseStartLevel},
      {"s_PlayLevel", &GameLevelLayer::s_PlayLevel},
      {"closeLifeNode", &GameLevelLayer::closeLifeNode},
      {"closeGemsNode", &GameLevelLayer::closeGemsNode},
      {"touchExitBtn", &GameLevelLayer::touchExitBtn},
      {"touchRankBtn", &GameLevelLayer::touchRankBtn},
      {"touchBgMusicBtn", &GameLevelLayer::touchBgMusicBtn},
      {"touchSoundBtn", &GameLevelLayer::touchSoundBtn},
      {"touchSpinBtn", &GameLevelLayer::touchSpinBtn},
      {"touchSettingBtn", &GameLevelLayer::touchSettingBtn},
      {"buyLifeOne", &GameLevelLayer::buyLifeOne},
      {"buyLifeFull", &GameLevelLayer::buyLifeFull},
  };
  return buttons.resolve(this, target, name);
}

TimelineCallback GameLevelLayer::resolveTimelineCallback(Ref* target, const std::string& name) {
  static const CallbackTable<GameLevelLayer> callbacks = {
      {"actionFinishCallback", &GameLevelLayer::actionFinishCallback},
      {"awardFinishCallback", &GameLevelLayer::awardFinishCallback},
  };
  return callbacks.resolve(this, target, name);
}

bool GameLevelLayer::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<GameLevelLayer> members(kSource,
                                                   {
                                                       member("m_TitleHud", &GameLevelLayer::m_TitleHud),
                                                       member("m_MapScrollView", &GameLevelLayer::m_MapScrollView),
                                                       member("m_SettingBtn", &GameLevelLayer::m_SettingBtn),
                                                       member("mSpin", &GameLevelLayer::mSpin),
                                                       member("s_LevelId", &GameLevelLayer::s_LevelId),
                                                       numberedMembers("mGoalsNode", 4, &GameLevelLayer::mGoalsNodes),
                                                       numberedMembers("s_GoldSp", 4, &GameLevelLayer::s_GoldSps),
                                                       numberedMembers("s_AimNum", 4, &GameLevelLayer::s_AimNums),
                                                       numberedMembers("s_StarLight", 3, &GameLevelLayer::s_StarLights),
                                                       member("pOpenBgMusicBtn", &GameLevelLayer::pOpenBgMusicBtn),
                                                       member("pCloseBgMusicBtn", &GameLevelLayer::pCloseBgMusicBtn),
                                                       member("pOpenSoundBtn", &GameLevelLayer::pOpenSoundBtn),
                                                       member("pCloseSoundBtn", &GameLevelLayer::pCloseSoundBtn),
                                                   });
  return members.assign(this, target, name, node);
}

void GameLevelLayer::onNodeLoaded(Node*, LayoutReader*) {
  seedRandomFromTime();
  TitleHud::refType = 1;
  if (m_TitleHud) m_TitleHud->setScale(titleBarScale());
  if (m_SettingBtn) {
    m_SettingBtn->setScale(getScaleWH());
    m_SettingBtn->setLocalZOrder(kSettingButtonZ);
  }
  if (m_MapScrollView) {
    // The strip is fitted before the delegate is set, and the pages are then updated once by hand,
    // because scrollViewDidScroll() does it only when the view reports a scroll.
    fitMapToHeight();
    m_MapScrollView->setDelegate(this);
    if (MapDelegate* strip = MapDelegate::getInstance()) strip->keepPagesInView();
  }
  keyListener_ = EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](int code, Event*) { onKeyReleased(code); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
  schedule([this](float dt) { refreshLives(dt); }, kLifeRefreshInterval, "refreshLives");
  // The wheel stays hidden until listenToSpin() shows it together with its touch listener.
  if (mSpin) mSpin->setVisible(false);
  MusicDefine::playGameBgMusic();
  HostBridge::send("hideAdmobAds");
}

// A frame wider than 800 x 1280 leaves the design area shorter than the
// strip, and the upper bends of the path would hide under the top bar; the
// strip shrinks to the screen's height and shows more of its width instead.
void GameLevelLayer::fitMapToHeight() {
  Node* strip = m_MapScrollView->getContainer();
  Size view = m_MapScrollView->getViewSize();
  float stripHeight = strip ? strip->getContentSize().height : 0;
  // A missing or empty strip ends here, which also keeps the division below from a zero height.
  if (stripHeight <= 0 || view.height >= stripHeight) return;
  // With a strip 1280 high in a view of 800 x 1000, the scale is 0.78125 and the view size becomes
  // 1024 x 1280. Scaled down, that still covers 800 x 1000 on screen, but shows 1024 units of the
  // strip's width instead of 800.
  float scale = view.height / stripHeight;
  m_MapScrollView->setScale(scale);
  m_MapScrollView->setViewSize(Size(view.width / scale, stripHeight));
}

void GameLevelLayer::refreshLives(float) {
  int minutes = 0, seconds = 0;
  // The time is read once, so the life shop and the top bar show the same countdown; either of
  // them may be absent.
  DataHandle::getInstance()->getLifeCountDownTime(minutes, seconds);
  if (lifeShop) {
    lifeShop->showLifeRedCount();
    lifeShop->showlifeLeftTime(minutes, seconds);
  }
  if (m_TitleHud) {
    m_TitleHud->showlifeLeftTime(minutes, seconds);
    m_TitleHud->showLifeRedCount();
  }
}

void GameLevelLayer::scrollViewDidScroll(ScrollView* view) {
  if (!view) return;
  // The offset is 0 at the left end and falls below 0 as the map moves on. Cutting the fraction
  // towards zero lets an overshoot under one unit pass: 0.6 becomes 0 and is not pulled back.
  float x = std::trunc(view->getContentOffset().x);
  if (x > 0) view->setContentOffset(Vec2(0, 0));
  // The strip's end stops at the view's right edge: -8000 on the 800 wide
  // design, further on narrow phones so the last levels still come into view.
  float least = view->minContainerOffset().x;
  if (x < least) view->setContentOffset(Vec2(least, 0));
  if (MapDelegate* strip = MapDelegate::getInstance()) strip->keepPagesInView();
}

bool GameLevelLayer::bringsNewProp(int level) {
  DataHandle* data = DataHandle::getInstance();
  int prop = data->getLevelInfo(level).unlockProps;
  return isTool(prop) && !data->isUnlockProps(ToolType(prop));
}

bool GameLevelLayer::openUnlockedPropOf(int level) {
  if (!bringsNewProp(level)) return false;
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(level);
  addUnlockPropsLayer(ToolType(info.unlockProps), info.unlockPropsNum);
  return unlockPropsLayer != nullptr;
}

void GameLevelLayer::initLevelLayer() {
  DataHandle* data = DataHandle::getInstance();
  // Levels count from 1. The lowest unlocked level whose prop is still locked wins and the loop
  // stops, so one call opens at most one prop popup.
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    if (data->levelStoreData[level].isUnlocked && bringsNewProp(level)) {
      openUnlockedPropOf(level);
      break;
    }
  }
  listenToSpin();
  if (MapDelegate* strip = MapDelegate::getInstance()) strip->letRoleAtLevelPos(data->getMaxLevelId());
  if (data->isNewUser())
    awardGems();
  else if (data->isDailyReward())
    addDailyRewardLayer();
}

void GameLevelLayer::initLevelLayer(bool openStartPanel, int level) {
  DataHandle* data = DataHandle::getInstance();
  if (MapDelegate* strip = MapDelegate::getInstance()) strip->letRoleAtLevelPos(data->getMaxLevelId());
  if (!openStartPanel) continueAfterUnlock = true;
  // Without the prop's popup the way on is the same as with no prop.
  if (!openUnlockedPropOf(level)) {
    // nextLevelOpt() goes by the level stored in DataHandle; `level` counts only for the prop and
    // the start panel.
    if (openStartPanel)
      addStartLevelNode(level);
    else
      nextLevelOpt();
  }
  listenToSpin();
  if (data->isNewUser()) awardGems();
}

void GameLevelLayer::listenToSpin() {
  // A second call finds the listener and returns, so a tap is not handled twice.
  if (!mSpin || spinListener_) return;
  mSpin->setVisible(true);
  auto inside = [this](Touch* touch) {
    Vec2 local = mSpin->convertToNodeSpace(touch->getLocation());
    const Size& size = mSpin->getContentSize();
    return mSpin->isVisibleInTree() && Rect(0, 0, size.width, size.height).containsPoint(local);
  };
  spinListener_ = EventListenerTouchOneByOne::create();
  // Touches are not swallowed, so a drag that starts on the wheel can still reach the map. The tap
  // counts only when both the press and the lift are inside the wheel.
  spinListener_->setSwallowTouches(false);
  spinListener_->onTouchBegan = [inside](Touch* touch, Event*) { return inside(touch); };
  spinListener_->onTouchEnded = [this, inside](Touch* touch, Event*) {
    if (inside(touch)) touchSpinBtn(mSpin);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(spinListener_, mSpin);
}

void GameLevelLayer::nextLevelOpt() {
  DataHandle* data = DataHandle::getInstance();
  int current = data->getLevelInd(), furthest = data->getMaxLevelId();
  MapDelegate* strip = MapDelegate::getInstance();
  // On the newest level the strip moves on to the next one, otherwise the start panel opens. With
  // 20 as the furthest level and more to come, coming from 20 moves the strip, while coming from 7
  // opens the panel for 8. On the last level of all, the cap opens that level's own panel again.
  if (current >= furthest && current != DataHandle::kLevelCount && strip)
    strip->nextLevelMoveOpt();
  else
    addStartLevelNode(std::min(current + 1, DataHandle::kLevelCount));
}

void GameLevelLayer::awardGems() {
  DataHandle* data = DataHandle::getInstance();
  // The gems are booked and the user status changed before the animation is read, so a layout that
  // yields nothing costs the player no gems.
  data->purchaseGems(100);
  data->setUserStatus(false);
  updateTitleHud();
  LayoutReader reader;
  if (RefPtr<Node> award = reader.readNodeGraphFromFile("ui/ccbanim/Award100Gems.ccbi", this)) addChild(award, kAwardZ);
}

void GameLevelLayer::awardFinishCallback(Node* node) {
  if (node) node->removeFromParent();
}

void GameLevelLayer::updateTitleHud() {
  if (!m_TitleHud) return;
  m_TitleHud->showGemsCount();
  m_TitleHud->showLifeRedCount();
}

void GameLevelLayer::refreshMusicMenus() {
  showSwitchMenus(pOpenBgMusicBtn, pCloseBgMusicBtn, DataHandle::getInstance()->getBgmOn());
}

void GameLevelLayer::refreshSoundMenus() {
  showSwitchMenus(pOpenSoundBtn, pCloseSoundBtn, DataHandle::getInstance()->getSoundOn());
}

void GameLevelLayer::onKeyReleased(int keyCode) {
  if (!isBackKey(keyCode)) return;
  // One press closes one popup, the first in this order that is open; the map is left only when
  // none of these is. The life shop goes through its button handler, with no sender.
  if (purchaseResult) {
    closePopup(purchaseResult);
  } else if (gemShop) {
    MusicDefine::playEffect("music/btn.mp3");
    closePopup(gemShop);
  } else if (lifeShop) {
    closeLifeNode(nullptr);
  } else if (startPanel) {
    MusicDefine::playEffect("music/btn.mp3");
    closePopup(startPanel);
  } else if (facebookLayer) {
    closePopup(facebookLayer);
  } else if (settingLayer) {
    closePopup(settingLayer);
  } else {
    leaveToMainMenu();
  }
}

void GameLevelLayer::leaveToMainMenu() {
  // The wheel's own track must not follow the player to the menu.
  if (luckSpinLayer) AudioEngine::getInstance()->stopBackgroundMusic();
  showScene(GameMainScene::createScene());
}
