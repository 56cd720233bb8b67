// The level map's popups: opening, the buttons that act on them, and
// dropping them at the end of their "disappear".
#include <algorithm>

#include "app/EssentialContent.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MaskLayer.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "app/NumberedMember.h"
#include "app/Popup.h"
#include "app/PopupNode.h"
#include "app/SceneBase.h"
#include "ccbnode/AddGemsNode.h"
#include "ccbnode/BuyGemsBox.h"
#include "engine/io/LayoutReader.h"
#include "layer/DailyRewardLayer.h"
#include "layer/GameLevelLayer.h"
#include "layer/LuckSpinLayer.h"
#include "layer/PlayableLevel.h"
#include "layer/PurchaseResult.h"
#include "layer/UnlockProps.h"
#include "node/GoalPictures.h"
#include "social/FacebookLayer.h"

using namespace engine;

namespace {
// Handed to switchBgmOn, so the music button in the settings acts on the map's own track.
const char* const kMapMusic = "music/game_background_snd_1.mp3";

void playButtonSound() { MusicDefine::playEffect("music/btn.mp3"); }
}  // namespace

// A failed read or a failed hold adds nothing and answers null. What comes back is the node that
// went on screen, which need not be the layout's root, so callers must keep and remove that one.
RefPtr<Node> GameLevelLayer::openPopup(const std::string& file, int z, LoaderRegistry loaders) {
  RefPtr<Node> root = popup::read(file, this, std::move(loaders));
  if (!root) return nullptr;
  RefPtr<Node> holder = popup::holdForScreen(root, file);
  if (!holder) return nullptr;
  addChild(holder, z);
  return holder;
}

// When close reports that a "disappear" is running, the popup's field stays set until
// actionFinishCallback arrives, so a popup on its way out still blocks a second copy. When close
// answers false no callback will come, and the popup is dropped here.
void GameLevelLayer::closePopup(Node* popup) {
  if (popup && !popup::close(popup)) forgetPopup(popup);
}

void GameLevelLayer::forgetPopup(Node* node) {
  if (!node) return;
  // A timeline callback may hand over the layout root, while the fields hold the node that was
  // added to the map.
  Node* popup = popup::heldPopupOf(node);
  // Removal drops the parent's reference and the loop below drops the field's; this one keeps the
  // popup alive while its address is still being compared.
  RefPtr<Node> keep(popup);
  popup->removeFromParent();
  // The life shop and the unlocked prop are handled apart: the first is held under its own type,
  // the second has a follow-up step.
  for (RefPtr<Node>* held :
       {&gemShop, &settingLayer, &startPanel, &facebookLayer, &purchaseResult, &dailyRewardLayer, &luckSpinLayer})
    if (held->get() == popup) *held = nullptr;
  if (lifeShop.get() == popup) lifeShop = nullptr;
  if (unlockPropsLayer.get() == popup) {
    unlockPropsLayer = nullptr;
    // The field is already null here, so an unlocked prop that follows is not refused by
    // addUnlockPropsLayer.
    if (continueAfterUnlock) nextLevelOpt();
  }
}

void GameLevelLayer::actionFinishCallback(Node* node) { forgetPopup(node); }

void GameLevelLayer::addStartLevelNode(int level) {
  // Level 0 becomes 1 and a level past the last becomes the last, and s_PlayLevel later starts
  // this clamped level.
  level = std::clamp(level, 1, DataHandle::kLevelCount);
  selectedLevel = level;
  // A panel still open for another level starts over, so nothing of the
  // other level's goal layout stays behind.
  if (startPanel) startPanel->removeFromParent();
  const char* const file = "ui/StartLevelNode.ccbi";
  startPanel = openPopup(file, kPanelZ);
  if (!startPanel) {
    endIfEssential(file);
    return;
  }
  // The label, goal and star members are bound while openPopup reads the layout, so the panel can
  // be filled only after it.
  fillStartPanel(level);
  popup::appear(startPanel);
}

void GameLevelLayer::fillStartPanel(int level) {
  DataHandle* data = DataHandle::getInstance();
  if (s_LevelId) s_LevelId->setString("Level " + std::to_string(level));
  int goals = setGoalInfo(level);
  int stars = std::clamp(data->levelStoreData[level].result, 0, 3);
  // A stored result of 2 shows stars 1 and 2 and hides star 3; a negative result counts as 0 and
  // hides them all.
  for (auto& [index, star] : s_StarLights)
    if (star) star->setVisible(index <= stars);
  Node* first = mGoalsNodes[1].get();
  Node* second = mGoalsNodes[2].get();
  // Two goals keep their x from the layout and share one height, a single goal also gets a fixed
  // x, and three or four goals stay where the layout put them.
  if (goals == 2) {
    if (first) first->setPositionY(113);
    if (second) second->setPositionY(113);
  } else if (goals == 1 && first) {
    first->setPosition(187, 113);
  }
}

int GameLevelLayer::setGoalInfo(int level) {
  const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(level);
  int goals = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    Sprite* sprite = numberedEntry(s_GoldSps, slot);
    // A slot without a picture is not counted even if the level has a goal there, so the answer
    // matches the pictures that fillStartPanel arranges.
    if (!sprite) continue;
    Label* label = numberedEntry(s_AimNums, slot);
    const int goal = info.taskType(slot);
    if (goal == GOAL_NONE) {
      setShown(sprite, false);
      setShown(label, false);
      continue;
    }
    showText(label, std::to_string(info.taskCount(slot)));
    showPicture(sprite, goalLargePicture(goal));
    if (hasWideGoalPicture(goal)) moveToX(label, 100);
    ++goals;
  }
  return goals;
}

// A shop that is still held is not read again; it only appears anew.
void GameLevelLayer::addBuyLifeNode() {
  if (!lifeShop) {
    LoaderRegistry loaders;
    // Registered for this one read, so that the layout's root is built as an AddLifeNode and
    // passes the cast below.
    loaders.registerLoader("AddLifeNode", AddLifeNodeLoader::loader());
    RefPtr<Node> popup = openPopup("ui/addLifeNode.ccbi", kPanelZ, loaders);
    lifeShop = dynamic_cast<AddLifeNode*>(popup.get());
    // A layout whose root is not the life shop cannot be refreshed or closed as one.
    if (popup && !lifeShop) popup->removeFromParent();
  }
  popup::appear(lifeShop);
}

void GameLevelLayer::addBuyGemsNode() {
  if (!gemShop) {
    LoaderRegistry loaders;
    loaders.registerLoader("AddGemsNode", AddGemsNodeLoader::loader());
    loaders.registerLoader("BuyGemsBox", BuyGemsBoxLoader::loader());
    gemShop = openPopup("ui/AddGemsNode.ccbi", kShopZ, loaders);
  }
  popup::appear(gemShop);
}

// The top bar changes only on success, but the player gets a notice either way.
void GameLevelLayer::purchaseGemsCallbck(bool success) {
  if (success) updateTitleHud();
  addPurchaseResultNode(success);
}

void GameLevelLayer::addPurchaseResultNode(bool success) {
  // A second answer replaces the notice of the first.
  if (purchaseResult) purchaseResult->removeFromParent();
  LoaderRegistry loaders;
  loaders.registerLoader("PurchaseResult", PurchaseResultLoader::loader());
  purchaseResult = openPopup("ui/PurchaseResult.ccbi", kShopZ, loaders);
  // The outcome is set only on a root of the expected type; anything else stays as the layout drew
  // it.
  if (auto* notice = dynamic_cast<PurchaseResult*>(purchaseResult.get())) notice->initPurchase(success);
}

// While one unlocked prop is showing, a further call is dropped together with its tool and amount.
void GameLevelLayer::addUnlockPropsLayer(ToolType tool, int amount) {
  if (!unlockPropsLayer) unlockPropsLayer = UnlockProps::show(this, tool, amount);
}

void GameLevelLayer::addDailyRewardLayer() {
  if (!dailyRewardLayer) dailyRewardLayer = DailyRewardLayer::show(this);
}

void GameLevelLayer::addLuckSpinLayer() {
  if (!luckSpinLayer) luckSpinLayer = LuckSpinLayer::show(this);
}

void GameLevelLayer::showFacebookLoginLayer() {
  if (!facebookLayer) facebookLayer = FacebookLayer::showLogin(this);
}

void GameLevelLayer::showFacebookLogoutLayer() {
  if (!facebookLayer) facebookLayer = FacebookLayer::showLogout(this);
}

void GameLevelLayer::showSettingLayer() {
  if (settingLayer) return;
  settingLayer = openPopup("ui/SettingLayer.ccbi", kSettingZ);
  // The switch menus are bound during the read above, so their state is set after it.
  refreshMusicMenus();
  refreshSoundMenus();
}

void GameLevelLayer::s_PlayLevel(Ref*) {
  playButtonSound();
  // A level that cannot be played is refused here: the map stays.
  if (!canPlayLevel(selectedLevel)) return;
  DataHandle* data = DataHandle::getInstance();
  // A life is only checked for here, not taken. Without one the life shop opens and the start
  // panel stays, so the player can press play again after buying.
  if (!data->isHaveLife()) {
    addBuyLifeNode();
    return;
  }
  // Must come before the scene is made: the play layer reads this level from DataHandle as soon as
  // its layout has loaded.
  data->setLevelInd(selectedLevel);
  showScene(GamePlayScene::createScene());
}

void GameLevelLayer::s_CloseStartLevel(Ref*) {
  playButtonSound();
  closePopup(startPanel);
}

void GameLevelLayer::closeLifeShop() {
  if (!lifeShop) return;
  // Shown first, so that the "disappear" is seen even if the shop was hidden.
  lifeShop->setVisible(true);
  closePopup(lifeShop);
}

void GameLevelLayer::closeLifeNode(Ref*) {
  playButtonSound();
  closeLifeShop();
}

// Shared by both life buttons, which differ in the price and in the DataHandle method that grants
// the lives. Payment comes first, and the lives are granted only if it went through.
void GameLevelLayer::buyLives(int gems, void (DataHandle::*purchase)()) {
  // A second press while the shop closes must not pay again.
  if (!lifeShop || lifeShop->isClosing()) return;
  playButtonSound();
  DataHandle* data = DataHandle::getInstance();
  DataHandle::SaveGroup saving(*data);  // the gems and the lives they buy
  // Too few gems opens the gem shop above the life shop, which stays open for another try.
  if (!data->costGems(gems)) {
    addBuyGemsNode();
    return;
  }
  MusicDefine::playEffect("music/coin.mp3");
  (data->*purchase)();
  updateTitleHud();
  closeLifeShop();
}

void GameLevelLayer::buyLifeOne(Ref*) { buyLives(AddLifeNode::kOneLifeGems, &DataHandle::purchaseOneLife); }

void GameLevelLayer::buyLifeFull(Ref*) { buyLives(AddLifeNode::kFullLivesGems, &DataHandle::purchaseFullLife); }

void GameLevelLayer::closeGemsNode(Ref*) {
  playButtonSound();
  closePopup(gemShop);
}

void GameLevelLayer::touchSettingBtn(Ref*) {
  playButtonSound();
  if (settingLayer)
    closePopup(settingLayer);
  else
    showSettingLayer();
}

void GameLevelLayer::touchBgMusicBtn(Ref*) {
  playButtonSound();
  // The setting is switched before the menus are refreshed; the other way round they would show
  // the old state.
  MusicDefine::switchBgmOn(kMapMusic);
  refreshMusicMenus();
}

void GameLevelLayer::touchSoundBtn(Ref*) {
  playButtonSound();
  DataHandle::getInstance()->switchSoundOn();
  refreshSoundMenus();
}

void GameLevelLayer::touchExitBtn(Ref*) {
  playButtonSound();
  leaveToMainMenu();
}

void GameLevelLayer::touchRankBtn(Ref*) {
  playButtonSound();
  HostBridge::send("showRank");
}

// The wheel brings its own music, and only when it opens.
void GameLevelLayer::touchSpinBtn(Ref*) {
  playButtonSound();
  addLuckSpinLayer();
}
