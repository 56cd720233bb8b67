/*
 * Runs the main menu: it binds the layout, starts the music and turns presses into a scene change,
 * messages to the host or switched settings. The layout reader asks resolveMenuSelector and
 * assignMember by name while it builds the screen, and onNodeLoaded then works on the nodes bound
 * that way. The music and sound settings are kept outside the layer, so after each switch a
 * refresh method reads the setting back and sets the pair of menus from it.
 */
#include "layer/GameMainLayer.h"

#include <map>

#include "app/BindingTables.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "app/SceneBase.h"
#include "app/ScreenFit.h"
#include "app/SwitchMenus.h"
#include "data/DataHandle.h"
#include "engine/platform/KeyCode.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/layer/GameMainLayer";
const char* const kMenuMusic = "music/game_background_snd_1.mp3";
}  // namespace

GameMainLayer::~GameMainLayer() {
  // The listener's callback captures this layer, so it must not outlive it. It is null when the
  // layout never finished loading.
  if (keyListener_) Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener_);
}

MenuCallback GameMainLayer::resolveMenuSelector(Ref* target, const std::string& name) {
  // Built once and shared by all instances, which works because it holds member pointers and the
  // layer itself is passed to resolve.
  static const ButtonTable<GameMainLayer> buttons = {
      {"touchPlayBtn", &GameMainLayer::touchPlayBtn},       {"touchMoreBtn", &GameMainLayer::touchMoreBtn},
      {"touchRankBtn", &GameMainLayer::touchRankBtn},       {"touchRateBtn", &GameMainLayer::touchRateBtn},
      {"touchBgMusicBtn", &GameMainLayer::touchBgMusicBtn}, {"touchSoundBtn", &GameMainLayer::touchSoundBtn},
  };
  return buttons.resolve(this, target, name);
}

bool GameMainLayer::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<GameMainLayer> members(kSource,
                                                  {
                                                      member("mLogo", &GameMainLayer::mLogo),
                                                      member("mPlayBtn", &GameMainLayer::mPlayBtn),
                                                      member("pOpenBgMusicBtn", &GameMainLayer::pOpenBgMusicBtn),
                                                      member("pCloseBgMusicBtn", &GameMainLayer::pCloseBgMusicBtn),
                                                      member("pOpenSoundBtn", &GameMainLayer::pOpenSoundBtn),
                                                      member("pCloseSoundBtn", &GameMainLayer::pCloseSoundBtn),
                                                  });
  return members.assign(this, target, name, node);
}

void GameMainLayer::onNodeLoaded(Node*, LayoutReader*) {
  // One factor scales both nodes to the screen; a layout may lack either.
  float fit = getScaleWH();
  if (mLogo) mLogo->setScale(fit);
  if (mPlayBtn) mPlayBtn->setScale(fit);
  refreshMusicMenus();
  refreshSoundMenus();
  MusicDefine::playBackgroundMusic(kMenuMusic, true);
  keyListener_ = EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](int code, Event*) { onKeyReleased(code); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
  // The play screen asks the host to show these ads, so coming back to the menu has to take them
  // down.
  HostBridge::send("hideAdmobAds");
}

void GameMainLayer::refreshMusicMenus() {
  showSwitchMenus(pOpenBgMusicBtn, pCloseBgMusicBtn, DataHandle::getInstance()->getBgmOn());
}

void GameMainLayer::refreshSoundMenus() {
  showSwitchMenus(pOpenSoundBtn, pCloseSoundBtn, DataHandle::getInstance()->getSoundOn());
}

void GameMainLayer::onKeyReleased(int keyCode) {
  // Keys other than back and backspace are ignored. The back key does not change the scene itself;
  // it only sends the host a request.
  if (keyCode != KEY_BACK && keyCode != KEY_BACKSPACE) return;
  HostBridge::send("showVelnoraAds", ValueMap{{"adsType", Value(2)}});
}

void GameMainLayer::touchPlayBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  HostBridge::send("hideAdmobAds");
  showScene(GameLevelScene::createScene());
}

void GameMainLayer::touchMoreBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  HostBridge::send("more");
}

void GameMainLayer::touchRankBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  HostBridge::send("showRank");
}

void GameMainLayer::touchRateBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  HostBridge::send("rate");
}

void GameMainLayer::touchBgMusicBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  // Switch first, refresh second, since the refresh reads the stored setting.
  MusicDefine::switchBgmOn(kMenuMusic);
  refreshMusicMenus();
}

void GameMainLayer::touchSoundBtn(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  DataHandle::getInstance()->switchSoundOn();
  refreshSoundMenus();
}
