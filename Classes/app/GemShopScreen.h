#pragma once
// A screen that hosts the gem shop: the play screen and the level map. It
// opens the shop when a gem payment falls short and shows how a store
// purchase went. Each such screen derives from this; the base registers it
// for as long as it exists, so the shop popups reach the screen that is up
// without knowing its class.
class GemShopScreen {
 public:
  enum class Kind { PlayScreen, LevelMap };

  // Null while no screen of that kind exists.
  static GemShopScreen* current(Kind kind);

  virtual void addBuyGemsNode() = 0;
  virtual void purchaseGemsCallbck(bool success) = 0;

 protected:
  explicit GemShopScreen(Kind kind);
  virtual ~GemShopScreen();
  GemShopScreen(const GemShopScreen&) = delete;
  GemShopScreen& operator=(const GemShopScreen&) = delete;

 private:
  Kind kind_;
};
