// How a level ends: the offer of more moves when they run out, the
// level-completed banner, and the result popup with its host messages and
// the life a lost level takes.
#include <cstdio>

#include "app/EssentialContent.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "app/Popup.h"
#include "app/SceneBase.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "layer/GamePlayLayer.h"
#include "layer/LevelResultLayer.h"
#include "layer/OutOfMoveLayer.h"

namespace {

constexpr int kMovesBought = 5;
constexpr float kResultDelay = 0.5f;

}  // namespace

void GamePlayLayer::openOutOfMoveLayer() {
  outOfMoveOpen_ = true;
  engine::LoaderRegistry loaders;
  loaders.registerLoader("OutOfMoveLayer", OutOfMoveLayerLoader::loader());
  engine::RefPtr<engine::Node> offer = readPopup("ui/OutOfMoveLayer.ccbi", loaders);
  if (!offer) {
    // Without the offer the moves are simply over.
    outOfMoveOpen_ = false;
    leaveLevel(2);
    return;
  }
  if (auto* layer = dynamic_cast<OutOfMoveLayer*>(offer.get())) layer->initGoalInfos(goalInfos);
  outOfMoveNode = offer;
  addChild(offer, kPopupZ);
}

void GamePlayLayer::buyMoveSuccess() {
  updateStep(stepCount_ + kMovesBought);
  closePopup(outOfMoveNode);
}

void GamePlayLayer::addLevelCompletedHint() {
  levelCompleted_ = true;
  if (borderLayer) borderLayer->stopBorderEffect();
  if (!addCentredBanner("ui/LevelCompleted.ccbi")) addLevelCompletedHintCallback(nullptr);
}

void GamePlayLayer::addLevelCompletedHintCallback(engine::Node* banner) {
  if (banner) banner->removeFromParent();
  popup::runTimeline(this, "disappear");
  removeBoardFrame();
  scheduleOnce([this](float) { levelResultCallback(1); }, kResultDelay, "levelResult");
}

void GamePlayLayer::levelResultCallback(int result) {
  levelCompleted_ = false;
  openLevelResultLayer(result);
}

void GamePlayLayer::openLevelResultLayer(int result) {
  if (resultOpen_) return;  // one result per play: a win and a quit may race to it
  resultOpen_ = true;
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  const bool won = result == 1;
  if (won) {
    finishLevel();
    MusicDefine::playBackgroundMusic("music/bgm_level_win.mp3", false);
  } else {
    failLevel();
    MusicDefine::playBackgroundMusic("music/bgm_level_lose.m4a", false);
    DataHandle::getInstance()->costLife(1);
  }
  engine::LoaderRegistry loaders;
  loaders.registerLoader("LevelResultLayer", LevelResultLayerLoader::loader());
  const char* const file = won ? "ui/LevelSuccessLayer.ccbi" : "ui/LevelFailLayer.ccbi";
  engine::RefPtr<engine::Node> popup = readPopup(file, loaders);
  if (!popup) {
    // A win the game could not record is no way on; after a loss, the
    // result's buttons only lead back to the map, so go there.
    if (!endIfEssential(file)) showScene(GameLevelScene::createScene());
    return;
  }
  if (auto* layer = dynamic_cast<LevelResultLayer*>(popup.get()))
    layer->initLevelInfos(won, levelId, score_, starCount_);
  resultNode = popup;
  addChild(popup, kPopupZ);
  if (result == 1 || result == 2) HostBridge::send("showInterstitialsAds");
}

void GamePlayLayer::finishLevel() { HostBridge::send("finishLevel", levelMessageParams()); }

void GamePlayLayer::failLevel() { HostBridge::send("failLevel", levelMessageParams()); }

engine::Value GamePlayLayer::levelMessageParams() const {
  char level[32];
  std::snprintf(level, sizeof level, "level-%d", levelId);
  return engine::Value(engine::ValueMap{{"level", engine::Value(level)}});
}
