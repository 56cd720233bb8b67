#include "app/GemShopScreen.h"

namespace {

GemShopScreen*& slot(GemShopScreen::Kind kind) {
  static GemShopScreen* playScreen = nullptr;
  static GemShopScreen* levelMap = nullptr;
  return kind == GemShopScreen::Kind::PlayScreen ? playScreen : levelMap;
}

}  // namespace

GemShopScreen* GemShopScreen::current(Kind kind) { return slot(kind); }

GemShopScreen::GemShopScreen(Kind kind) : kind_(kind) { slot(kind) = this; }

// A newer screen of the same kind may have taken the slot already (the old
// scene is destroyed after the new one is built); leave that one alone.
GemShopScreen::~GemShopScreen() {
  if (slot(kind_) == this) slot(kind_) = nullptr;
}
