#pragma once
// The level map as the popups over it see it: besides hosting the gem shop
// (GemShopScreen), it shows gems and lives in its top bar, which a popup
// that grants or spends them asks it to refresh. The level map derives from
// this; current() is null while no level map exists.
#include "app/GemShopScreen.h"

class LevelMapScreen : public GemShopScreen {
 public:
  static LevelMapScreen* current() { return dynamic_cast<LevelMapScreen*>(GemShopScreen::current(Kind::LevelMap)); }

  virtual void updateTitleHud() = 0;

 protected:
  LevelMapScreen() : GemShopScreen(Kind::LevelMap) {}
};
