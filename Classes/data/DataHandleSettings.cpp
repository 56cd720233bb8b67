// The player's switches and the tutorial and newcomer flags.
#include "data/DataHandle.h"
#include "engine/io/UserDefault.h"

namespace {
std::string newComerHelpKey(int level) { return "NewComerHelp" + std::to_string(level); }
}  // namespace

void DataHandle::switchSoundOn() {
  soundOn = !soundOn;
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("SoundOn", soundOn);
  store->flush();
}

void DataHandle::switchBgmOn() {
  bgmOn = !bgmOn;
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("BgmOn", bgmOn);
  store->flush();
}

bool DataHandle::isNewUser() { return engine::UserDefault::getInstance()->getBoolForKey("isNewUser", true); }

void DataHandle::setUserStatus(bool isNew) {
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("isNewUser", isNew);
  store->flush();
}

bool DataHandle::getNewComerHelp() { return getNewComerHelp(levelInd); }

bool DataHandle::getNewComerHelp(int level) {
  return engine::UserDefault::getInstance()->getBoolForKey(newComerHelpKey(level), false);
}

void DataHandle::setNewComerHelp() {
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey(newComerHelpKey(levelInd), true);
  store->flush();
}
