/*
 * Ties the pause popup's buttons and menus to the stored music and sound settings. Names in the
 * layout are matched to handlers and to the four menu fields; onNodeLoaded then shows the menu
 * that fits each setting. A touch changes a setting through MusicDefine or DataHandle and reads it
 * back to refresh its pair.
 */
#include "layer/PauseLayer.h"

#include "app/BindingTables.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"

namespace {

constexpr const char* kSource = "Classes/layer/PauseLayer";

// One menu of a pair is visible at a time: `on` = true shows onMenu and hides offMenu. A menu that
// was not bound is null and skipped.
void showSwitch(bool on, engine::Menu* onMenu, engine::Menu* offMenu) {
  if (onMenu) onMenu->setVisible(on);
  if (offMenu) offMenu->setVisible(!on);
}

}  // namespace

engine::MenuCallback PauseLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<PauseLayer> buttons = {
      {"touchBgMusicBtn", &PauseLayer::touchBgMusicBtn},
      {"touchSoundBtn", &PauseLayer::touchSoundBtn},
      {"touchResumeBtn", &PauseLayer::touchResumeBtn},
  };
  return button(buttons, target, name);
}

bool PauseLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<PauseLayer> members(kSource, {
                                                            member("pOpenBgMusicBtn", &PauseLayer::pOpenBgMusicBtn),
                                                            member("pCloseBgMusicBtn", &PauseLayer::pCloseBgMusicBtn),
                                                            member("pOpenSoundBtn", &PauseLayer::pOpenSoundBtn),
                                                            member("pCloseSoundBtn", &PauseLayer::pCloseSoundBtn),
                                                        });
  return members.assign(this, target, name, node);
}

// Needs the menu fields that assignMember fills, so it has to run after the binding.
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
  // Reads the setting again instead of flipping the menus, so they cannot drift from what
  // DataHandle holds.
  showMusicMenus();
}

void PauseLayer::touchSoundBtn(engine::Ref*) {
  // Comes before the switch, so the click is requested while the old setting still holds.
  MusicDefine::playEffect("music/btn.mp3");
  DataHandle::getInstance()->switchSoundOn();
  showSoundMenus();
}

void PauseLayer::touchResumeBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}
