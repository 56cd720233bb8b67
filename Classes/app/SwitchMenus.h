#pragma once
// A switch drawn as two menus in one place: the "on" one shows while the
// setting is on, the "off" one while it is off. Either may be missing.
#include "engine/scene/Node.h"

inline void showSwitchMenus(engine::Node* onMenu, engine::Node* offMenu, bool on) {
  if (onMenu) onMenu->setVisible(on);
  if (offMenu) offMenu->setVisible(!on);
}
