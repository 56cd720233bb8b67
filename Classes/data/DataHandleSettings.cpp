// The player's switches and the tutorial and newcomer flags.
#include "data/DataHandle.h"
#include "engine/io/UserDefault.h"

namespace {
std::string newComerHelpKey(int level) { return "NewComerHelp" + std::to_string(level); }
}  // namespace

// Flips the switch rather than turning it on, and saves the new state at once. switchBgmOn works
// the same way.
void DataHandle::switchSoundOn() {
  soundOn = !soundOn;
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("SoundOn", soundOn);
  commit();
}

void DataHandle::switchBgmOn() {
  bgmOn = !bgmOn;
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("BgmOn", bgmOn);
  commit();
}

// A store without this entry means a new user, hence the default of true; setUserStatus(false)
// ends that.
bool DataHandle::isNewUser() { return engine::UserDefault::getInstance()->getBoolForKey("isNewUser", true); }

void DataHandle::setUserStatus(bool isNew) {
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("isNewUser", isNew);
  commit();
}

bool DataHandle::getNewComerHelp() { return getNewComerHelp(levelInd); }

// False until setNewComerHelp has marked the level, so an absent entry means its tutorial is still
// to come.
bool DataHandle::getNewComerHelp(int level) {
  return engine::UserDefault::getInstance()->getBoolForKey(newComerHelpKey(level), false);
}

void DataHandle::setNewComerHelp() {
  auto* store = engine::UserDefault::getInstance();
  // Marks the current level, so levelInd must still be the tutorial's level when this is called.
  store->setBoolForKey(newComerHelpKey(levelInd), true);
  commit();
}
