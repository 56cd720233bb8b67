// The popups that the play screen opens and closes itself (pause, exit
// confirmation, gem shop, purchase notice), the buttons of its own layout
// and of the popups that leave them to it, and the back key.
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "app/Popup.h"
#include "app/PopupNode.h"
#include "app/SceneBase.h"
#include "ccbnode/AddGemsNode.h"
#include "ccbnode/BuyGemsBox.h"
#include "data/DataHandle.h"
#include "engine/platform/KeyCode.h"
#include "layer/GamePlayLayer.h"
#include "layer/OutOfMoveLayer.h"
#include "layer/PauseLayer.h"
#include "layer/PurchaseResult.h"

namespace {

// Opens and closes popups, holding each in a member while it is on screen; a set pauseNode or
// exitNode also keeps a second copy from opening. Popups come in through readPopup and go out
// through closePopup, which lets the popup play its closing and leaves the clean-up to
// actionFinishCallback. That is where the members are cleared, so a popup counts as open until it
// has really gone. Giving up the level goes through leaveLevel, which lets one request through.
constexpr float kLeaveDelay = 0.5f;

void playButtonSound() { MusicDefine::playEffect("music/btn.mp3"); }

}  // namespace

engine::RefPtr<engine::Node> GamePlayLayer::readPopup(const std::string& file, engine::LoaderRegistry loaders) {
  return popup::holdForScreen(popup::read(file, this, std::move(loaders)), file);
}

void GamePlayLayer::closePopup(engine::Node* popup) {
  // popup::close answers false when there is no closing to wait for; the popup is then taken down
  // at once.
  if (popup && !popup::close(popup)) actionFinishCallback(popup);
}

void GamePlayLayer::actionFinishCallback(engine::Node* node) {
  // The reference keeps the popup alive while its parent and the members below let go of it.
  engine::RefPtr<engine::Node> popup(popup::heldPopupOf(node));
  if (!popup) return;
  popup->removeFromParent();
  if (outOfMoveOpen_ && popup == outOfMoveNode) {
    outOfMoveOpen_ = false;
    outOfMoveNode = nullptr;
  }
  for (engine::RefPtr<engine::Node>* held : {&exitNode, &pauseNode, &resultNode, &buyGemsNode, &purchaseNode})
    if (*held == popup) *held = nullptr;
  if (buyPropsNode && popup == buyPropsNode) {
    buyPropsNode = nullptr;
    for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) setToolShow(tool);
  }
}

// Result 2 means the moves ran out and 3 that the player quit; openLevelResultLayer takes a life
// for both, but asks for an ad only after 1 or 2. The board has 0.5 s to disappear before the
// result opens.
void GamePlayLayer::leaveLevel(int result) {
  // A level is left once, and not while its win is already on its way.
  if (leavingLevel_ || resultOpen_ || levelCompleted_) return;
  leavingLevel_ = true;
  popup::runTimeline(this, "disappear");
  removeBoardFrame();
  scheduleOnce([this, result](float) { levelResultCallback(result); }, kLeaveDelay, "levelResult");
}

void GamePlayLayer::touchPauseBtn(engine::Ref*) {
  playButtonSound();
  if (!superStarActive_ && !superStarHint_ && !newComerHelp) openPauseLayer();
}

void GamePlayLayer::touchPropsItem(engine::Ref* sender) {
  playButtonSound();
  if (superStarActive_ || superStarHint_) return;
  for (const auto& [tool, item] : propItems)
    if (item && item.get() == sender) touchTool(tool);
}

void GamePlayLayer::closeBuyMoveLayer(engine::Ref*) {
  // After a purchase the offer is already closing; without this test a late tap would end the
  // level whose moves were just bought.
  if (popup::isClosing(outOfMoveNode)) return;
  playButtonSound();
  closePopup(outOfMoveNode);
  leaveLevel(2);
}

void GamePlayLayer::touchBuyMoveBtn(engine::Ref*) {
  // A second tap while the offer closes must not pay twice.
  if (!outOfMoveNode || popup::isClosing(outOfMoveNode)) return;
  playButtonSound();
  // When the gems cannot be paid, the offer stays open while the shop appears, so the player can
  // try again. Moves are added only after the payment.
  if (!DataHandle::getInstance()->costGems(OutOfMoveLayer::kMoveOfferGems)) {
    addBuyGemsNode();
    return;
  }
  MusicDefine::playEffect("music/coin.mp3");
  buyMoveSuccess();
}

void GamePlayLayer::touchQuitBtn(engine::Ref*) {
  playButtonSound();
  showExitLayer();
  closePopup(pauseNode);
}

void GamePlayLayer::touchResumeBtn(engine::Ref*) {
  playButtonSound();
  // touchQuitBtn has already closed the pause popup, so closing the confirmation leads back to the
  // board.
  closePopup(exitNode);
}

void GamePlayLayer::touchExitBtn(engine::Ref*) {
  playButtonSound();
  closePopup(exitNode);
  leaveLevel(3);
}

void GamePlayLayer::closeGemsNode(engine::Ref*) {
  playButtonSound();
  closePopup(buyGemsNode);
}

void GamePlayLayer::openPauseLayer() {
  if (pauseNode) return;
  engine::LoaderRegistry loaders;
  loaders.registerLoader("PauseLayer", PauseLayerLoader::loader());
  pauseNode = readPopup("ui/PauseLayer.ccbi", loaders);
  if (!pauseNode) return;
  addChild(pauseNode, kPopupZ);
  HostBridge::send("showInterstitialsAds");
}

void GamePlayLayer::showExitLayer() {
  if (exitNode) return;
  exitNode = readPopup("ui/ExitLayer.ccbi", engine::LoaderRegistry());
  if (exitNode) addChild(exitNode, kPopupZ);
}

void GamePlayLayer::addBuyGemsNode() {
  // A shop still held is shown again instead of being read a second time.
  if (!buyGemsNode) {
    engine::LoaderRegistry loaders;
    loaders.registerLoader("AddGemsNode", AddGemsNodeLoader::loader());
    loaders.registerLoader("BuyGemsBox", BuyGemsBoxLoader::loader());
    buyGemsNode = readPopup("ui/AddGemsNode.ccbi", loaders);
    if (!buyGemsNode) return;
    addChild(buyGemsNode, kPopupZ);
  }
  popup::appear(buyGemsNode);
}

void GamePlayLayer::purchaseGemsCallbck(bool success) { addPurchaseResultNode(success); }

void GamePlayLayer::addPurchaseResultNode(bool success) {
  if (purchaseNode) purchaseNode->removeFromParent();
  engine::LoaderRegistry loaders;
  loaders.registerLoader("PurchaseResult", PurchaseResultLoader::loader());
  purchaseNode = readPopup("ui/PurchaseResult.ccbi", loaders);
  if (!purchaseNode) return;
  if (auto* notice = dynamic_cast<PurchaseResult*>(purchaseNode.get())) notice->initPurchase(success);
  addChild(purchaseNode, kPopupZ + 1);  // over the gem shop that asked for it
}

void GamePlayLayer::onKeyReleased(int keyCode, engine::Event*) {
  if (keyCode != engine::KEY_BACK && keyCode != engine::KEY_BACKSPACE) return;
  if (superStarActive_ || superStarHint_ || newComerHelp) return;
  // One popup goes per press, in this order: the purchase notice lies above the gem shop that
  // asked for it, so it must come first.
  for (engine::Node* open :
       {purchaseNode.get(), buyGemsNode.get(), buyPropsNode.get(), exitNode.get(), pauseNode.get()}) {
    if (!open) continue;
    closePopup(open);
    return;
  }
  if (resultNode) {
    // The result popup's "disappear" leads to the map; without it, go there at once.
    if (!popup::close(resultNode)) showScene(GameLevelScene::createScene());
    return;
  }
  openPauseLayer();
}
