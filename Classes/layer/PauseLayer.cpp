#include "layer/PauseLayer.h"

#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "engine/io/BindMember.h"

namespace {

constexpr const char* kSource = "Classes/layer/PauseLayer";

void showSwitch(bool on, engine::Menu* onMenu, engine::Menu* offMenu) {
  if (onMenu) onMenu->setVisible(on);
  if (offMenu) offMenu->setVisible(!on);
}

}  // namespace

engine::MenuCallback PauseLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  if (target != this) return {};
  if (name == "touchBgMusicBtn") return button(&PauseLayer::touchBgMusicBtn);
  if (name == "touchSoundBtn") return button(&PauseLayer::touchSoundBtn);
  if (name == "touchResumeBtn") return button(&PauseLayer::touchResumeBtn);
  return {};
}

bool PauseLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "pOpenBgMusicBtn") return engine::bindMember(node, name, pOpenBgMusicBtn, kSource);
  if (name == "pCloseBgMusicBtn") return engine::bindMember(node, name, pCloseBgMusicBtn, kSource);
  if (name == "pOpenSoundBtn") return engine::bindMember(node, name, pOpenSoundBtn, kSource);
  if (name == "pCloseSoundBtn") return engine::bindMember(node, name, pCloseSoundBtn, kSource);
  return false;
}

void PauseLayer::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  showMusicMenus();
  showSoundMenus();
}

void PauseLayer::showMusicMenus() {
  showSwitch(DataHandle::getInstance()->getBgmOn(), pOpenBgMusicBtn.get(), pCloseBgMusicBtn.get());
}

void PauseLayer::showSoundMenus() {
  showSwitch(DataHandle::getInstance()->getSoundOn(), pOpenSoundBtn.get(), pCloseSoundBtn.get());
}

void PauseLayer::touchBgMusicBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  MusicDefine::switchBgmOn("music/game_background_snd_3.mp3");
  showMusicMenus();
}

void PauseLayer::touchSoundBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  DataHandle::getInstance()->switchSoundOn();
  showSoundMenus();
}

void PauseLayer::touchResumeBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}
