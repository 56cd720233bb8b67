#pragma once
// The level map screen: the scrolling strip of levels, the top bar, the
// settings and spin buttons, and every popup the map opens (start panel,
// life and gem shops, settings, purchase result, unlocked prop, daily
// reward, lucky spin, social login). Popups are read with this layer as
// owner and removed by "actionFinishCallback" at the end of their
// "disappear"; a popup counts as open exactly while it is held here.
//   GameLevelLayer.cpp        lifecycle, binding, entry, timer, scrolling, back key
//   GameLevelLayerPopups.cpp  opening and closing the popups, the buttons
#include <map>

#include "app/LayoutBound.h"
#include "app/LevelMapScreen.h"
#include "ccbnode/AddLifeNode.h"
#include "ccbnode/TitleHud.h"
#include "data/DataHandle.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/io/LoaderRegistry.h"
#include "engine/io/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "node/BoardTypes.h"

class GameLevelLayer : public engine::Layer,
                       public LayoutBound,
                       public engine::ScrollViewDelegate,
                       public LevelMapScreen {
 public:
  static engine::RefPtr<GameLevelLayer> create() { return engine::createNode<GameLevelLayer>(); }
  // The map while it is the screen, else null.
  static GameLevelLayer* getInstance();
  GameLevelLayer();
  ~GameLevelLayer() override;

  // Drawing orders of the popups (the unlocked prop, daily reward, lucky
  // spin and social login popups bring their own).
  static constexpr int kSettingZ = 1;
  static constexpr int kSettingButtonZ = 2;
  static constexpr int kPanelZ = 3;  // start panel, life shop
  static constexpr int kShopZ = 7;   // gem shop, purchase result
  static constexpr int kAwardZ = 8;
  static constexpr float kLifeRefreshInterval = 0.1f;  // seconds

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

  void setAnimationManager(engine::TimelineManager* manager) { animationManager = manager; }
  engine::TimelineManager* getAnimationManager() const { return animationManager.get(); }

  // Entries: plain, and back from a level's result.
  void initLevelLayer();
  void initLevelLayer(bool openStartPanel, int level);

  void addStartLevelNode(int level);
  void nextLevelOpt();
  void addBuyLifeNode();
  void addBuyGemsNode() override;
  void purchaseGemsCallbck(bool success) override;
  void addPurchaseResultNode(bool success);
  void addUnlockPropsLayer(ToolType tool, int amount);
  void addDailyRewardLayer();
  void addLuckSpinLayer();
  void showSettingLayer();
  void showFacebookLoginLayer();
  void showFacebookLogoutLayer();
  void updateTitleHud() override;
  void awardGems();

  // Buttons.
  void s_CloseStartLevel(engine::Ref* sender);
  void s_PlayLevel(engine::Ref* sender);
  void closeLifeNode(engine::Ref* sender);
  void closeGemsNode(engine::Ref* sender);
  void touchExitBtn(engine::Ref* sender);
  void touchRankBtn(engine::Ref* sender);
  void touchBgMusicBtn(engine::Ref* sender);
  void touchSoundBtn(engine::Ref* sender);
  void touchSpinBtn(engine::Ref* sender);
  void touchSettingBtn(engine::Ref* sender);
  void buyLifeOne(engine::Ref* sender);
  void buyLifeFull(engine::Ref* sender);
  // Timeline callbacks: the end of a popup's "disappear", of the gem award.
  void actionFinishCallback(engine::Node* node);
  void awardFinishCallback(engine::Node* node);

  void onKeyReleased(int keyCode);

  bool isLifeShopOpen() const { return lifeShop != nullptr; }
  bool isGemShopOpen() const { return gemShop != nullptr; }
  bool isSettingOpen() const { return settingLayer != nullptr; }
  bool isStartPanelOpen() const { return startPanel != nullptr; }
  bool isFacebookOpen() const { return facebookLayer != nullptr; }
  int getSelectedLevel() const { return selectedLevel; }
  bool getContinueAfterUnlock() const { return continueAfterUnlock; }
  engine::ScrollView* getMapScrollView() const { return m_MapScrollView.get(); }
  TitleHud* getTitleHud() const { return m_TitleHud.get(); }
  engine::Sprite* getSpin() const { return mSpin.get(); }
  AddLifeNode* getLifeShop() const { return lifeShop.get(); }

 private:
  // GameLevelLayer.cpp
  void refreshLives(float dt);
  void fitMapToHeight();
  void listenToSpin();
  // Whether the level's catalogue entry names a prop the player lacks.
  static bool bringsNewProp(int level);
  // False when the level brings no new prop or its popup cannot be shown.
  bool openUnlockedPropOf(int level);
  void refreshMusicMenus();
  void refreshSoundMenus();
  void leaveToMainMenu();

  // GameLevelLayerPopups.cpp
  // Reads a popup with this layer as owner and adds it; null when the file
  // yields nothing.
  engine::RefPtr<engine::Node> openPopup(const std::string& file, int z,
                                         engine::LoaderRegistry loaders = engine::LoaderRegistry());
  // Runs its "disappear"; a popup without one goes at once.
  void closePopup(engine::Node* popup);
  void fillStartPanel(int level);
  // The start panel's goals: large pictures and the counts to reach; empty
  // slots hide, slots without a picture are skipped. Answers how many
  // goals the level has.
  int setGoalInfo(int level);
  void buyLives(int gems, void (DataHandle::*purchase)());
  void closeLifeShop();
  // Drops the popup that `node` is, or is the layout root of.
  void forgetPopup(engine::Node* node);

  // Screen members.
  engine::RefPtr<TitleHud> m_TitleHud;
  engine::RefPtr<engine::ScrollView> m_MapScrollView;
  engine::RefPtr<engine::Node> m_SettingBtn;
  engine::RefPtr<engine::Sprite> mSpin;
  engine::RefPtr<engine::TimelineManager> animationManager;

  // Start panel members, keyed 1 - 4 (stars 1 - 3).
  engine::RefPtr<engine::Label> s_LevelId;
  std::map<int, engine::RefPtr<engine::Node>> mGoalsNodes;
  std::map<int, engine::RefPtr<engine::Sprite>> s_GoldSps;
  std::map<int, engine::RefPtr<engine::Label>> s_AimNums;
  std::map<int, engine::RefPtr<engine::Sprite>> s_StarLights;

  // Settings members.
  engine::RefPtr<engine::Menu> pOpenBgMusicBtn;
  engine::RefPtr<engine::Menu> pCloseBgMusicBtn;
  engine::RefPtr<engine::Menu> pOpenSoundBtn;
  engine::RefPtr<engine::Menu> pCloseSoundBtn;

  // Popups, each null while absent.
  engine::RefPtr<AddLifeNode> lifeShop;
  engine::RefPtr<engine::Node> gemShop;
  engine::RefPtr<engine::Node> settingLayer;
  engine::RefPtr<engine::Node> startPanel;
  engine::RefPtr<engine::Node> facebookLayer;
  engine::RefPtr<engine::Node> purchaseResult;
  engine::RefPtr<engine::Node> unlockPropsLayer;
  engine::RefPtr<engine::Node> dailyRewardLayer;
  engine::RefPtr<engine::Node> luckSpinLayer;

  int selectedLevel = 0;
  bool continueAfterUnlock = false;

  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> spinListener_;
};

using GameLevelLayerLoader = engine::LayoutLoader<GameLevelLayer, engine::LayerLoader>;
