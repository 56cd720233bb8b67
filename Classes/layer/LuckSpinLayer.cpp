/*
 * Runs the prize wheel popup from opening to award. show reads the layout, changes the music and
 * calls initLuckSpin. A spin button checks the day's free spin or takes gems, then switchSpin
 * draws a sector, grants its prize and sets the wheel turning. landingSector carries the draw to
 * spinFinishCallback, which shows the award that awardFinishCallback later removes. As long as
 * landingSector is 0 or more, a press on either spin button starts no further spin.
 */
#include "layer/LuckSpinLayer.h"

#include "app/BindingTables.h"
#include "app/GameRandom.h"
#include "app/LevelMapScreen.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "data/LuckSpinPrizes.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/LayoutReader.h"

namespace {

constexpr const char* kSource = "Classes/layer/LuckSpinLayer";
constexpr const char* kSpinMusic = "music/bg_choujiang.mp3";
constexpr int kAwardZOrder = 10;

void refreshMapTitleHud() {
  if (LevelMapScreen* map = LevelMapScreen::current()) map->updateTitleHud();
}

}  // namespace

LuckSpinLayer* LuckSpinLayer::show(engine::Node* owner) {
  engine::LoaderRegistry loaders;
  loaders.registerLoader("LuckSpinLayer", LuckSpinLayerLoader::loader());
  auto* layer = popup::open<LuckSpinLayer>("ui/LuckSpinLayer.ccbi", owner, std::move(loaders), kZOrder);
  // The music changes after this test, so when no popup opens the map's music plays on.
  if (!layer) return nullptr;
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  MusicDefine::playBackgroundMusic(kSpinMusic, true);
  layer->initLuckSpin();
  return layer;
}

engine::MenuCallback LuckSpinLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<LuckSpinLayer> buttons = {
      {"touchFreeSpinBtn", &LuckSpinLayer::touchFreeSpinBtn},
      {"touchPaidSpinBtn", &LuckSpinLayer::touchPaidSpinBtn},
      {"touchCloseBtn", &LuckSpinLayer::touchCloseBtn},
  };
  return button(buttons, target, name);
}

// The award animation is read with this popup as owner and added to it,
// so the popup outlives its callback.
engine::TimelineCallback LuckSpinLayer::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  static const CallbackTable<LuckSpinLayer> callbacks = {{"awardFinishCallback", &LuckSpinLayer::awardFinishCallback}};
  return callbacks.resolve(this, target, name);
}

bool LuckSpinLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<LuckSpinLayer> members(kSource,
                                                  {
                                                      member("mSpinSprite", &LuckSpinLayer::mSpinSprite),
                                                      member("mFreeSpinMenu", &LuckSpinLayer::mFreeSpinMenu),
                                                      member("mPaidSpinMenu", &LuckSpinLayer::mPaidSpinMenu),
                                                      member("mAwardProps", &LuckSpinLayer::mAwardProps),
                                                      member("mAwardPropsNum", &LuckSpinLayer::mAwardPropsNum),
                                                      member("mSpinCat", &LuckSpinLayer::mSpinCat),
                                                      numberedMembers("mFlicker", kLights, &LuckSpinLayer::mFlicker),
                                                  });
  return members.assign(this, target, name, node);
}

void LuckSpinLayer::initLuckSpin() {
  updateLuckSpinStatus();
  // Lights with odd numbers run one timeline and those with even numbers the other, so neighbours
  // such as 1 and 2 blink differently.
  for (auto& [key, light] : mFlicker) popup::runTimeline(light.get(), key % 2 ? "flicker2" : "flicker");
  if (mSpinCat) {
    // The cat is a descendant of the popup, which outlives its callback.
    mSpinCat->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
          // The cat goes back to "idle" by itself after "cheer"; "spin" is left for
          // spinFinishCallback to replace.
          if (type == engine::COMPLETE && movement == "cheer") playCat("idle");
        });
    playCat("idle");
  }
}

void LuckSpinLayer::updateLuckSpinStatus() {
  const bool free = DataHandle::getInstance()->isFreeLuckSpin();
  // The cost follows the button on show, and it is the amount touchPaidSpinBtn charges.
  spinCost = free ? 0 : kPaidSpinGems;
  setShown(mPaidSpinMenu.get(), !free);
  setShown(mFreeSpinMenu.get(), free);
}

void LuckSpinLayer::touchFreeSpinBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  // One free spin a calendar day, whatever the buttons show.
  if (isSpinning() || !DataHandle::getInstance()->isFreeLuckSpin()) {
    updateLuckSpinStatus();
    return;
  }
  {
    DataHandle::SaveGroup saving(*DataHandle::getInstance());  // the prize and the day's spin used
    switchSpin(true);
    DataHandle::getInstance()->saveLuckSpinTime();
  }
  // Asked after saveLuckSpinTime, so the used free spin is known and the paid button takes its
  // place.
  updateLuckSpinStatus();
}

void LuckSpinLayer::touchPaidSpinBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  if (isSpinning()) return;
  DataHandle::SaveGroup saving(*DataHandle::getInstance());  // the gems and the prize they won
  // When the gems do not suffice, nothing is drawn or counted. The shop opens if a level map is
  // the current gem shop screen.
  if (!DataHandle::getInstance()->costGems(spinCost)) {
    if (GemShopScreen* map = GemShopScreen::current(GemShopScreen::Kind::LevelMap)) map->addBuyGemsNode();
    return;
  }
  MusicDefine::playEffect("music/coin.mp3");
  // The bar shows the payment now and the prize once the award has shown.
  refreshMapTitleHud();
  switchSpin(false);
}

void LuckSpinLayer::touchCloseBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  MusicDefine::playGameBgMusic();
  // A prize granted by a spin still turning has not reached the bar yet.
  refreshMapTitleHud();
  disappear();
}

int LuckSpinLayer::randomPropsIndex(const std::vector<int>& candidates) {
  // -1 stands for no sector, the same value landingSector has while the wheel stands.
  if (candidates.empty()) return -1;
  // The draw picks a position in the list, so a sector listed twice holds two of the positions.
  return candidates[size_t(randomBelow(int(candidates.size())))];
}

void LuckSpinLayer::switchSpin(bool isFree) {
  const int start = mSpinSprite ? wholeTurnDegrees(mSpinSprite->getRotation()) : 0;
  if (mSpinSprite) {
    mSpinSprite->setRotation(float(start));
    // An earlier turn must not go on beside the new one or call spinFinishCallback in the middle
    // of it.
    mSpinSprite->stopAllActions();
  }
  DataHandle* data = DataHandle::getInstance();
  // The count is read before this spin is added to it, so the candidates depend on earlier spins
  // alone.
  const int sector = randomPropsIndex(luckSpinCandidates(isFree, data->getLuckSpinCount(isFree)));
  data->addLuckSpinCount(isFree);
  grantPrize(luckSpinPrize(sector));
  // Set before the turn starts, since spinFinishCallback reads it, at once when there is no wheel.
  landingSector = sector;
  setSpinMenusEnabled(false);
  playCat("spin");

  if (!mSpinSprite) {
    spinFinishCallback();
    return;
  }
  const float landing = float(kLuckSpinSectorDegrees * sector);
  // Taking off start makes the wheel end at four whole turns plus the landing angle: from 90 to a
  // landing of 120 it turns 1440 - 90 + 120 = 1470 degrees. The base speed is 1440 / 6 = 240
  // degrees a second, so the landing angle adds 120 / 240 = 0.5 seconds.
  auto turn = engine::RotateBy::create(kTurnSeconds + landing / 240, kFullTurns - float(start) + landing);
  // The wheel is a descendant of the popup, which outlives the action.
  mSpinSprite->runAction(engine::Sequence::create(engine::EaseInOut::create(turn, kEaseRate),
                                                  engine::CallFunc::create([this] { spinFinishCallback(); })));
}

void LuckSpinLayer::spinFinishCallback() {
  setSpinMenusEnabled(true);
  const int sector = landingSector;
  // The wheel counts as standing from here on, so the sector is kept in a local for the award.
  landingSector = -1;
  // Without a drawn sector the buttons come back but no award is shown.
  if (sector < 0) return;
  // Exactly on the sector: the next spin starts from here.
  if (mSpinSprite) mSpinSprite->setRotation(float(kLuckSpinSectorDegrees * sector));

  engine::LayoutReader reader;
  // Read before the picture and the amount are set, because reading with this popup as owner can
  // bind mAwardProps and mAwardPropsNum to the new award's nodes.
  engine::RefPtr<engine::Node> award = reader.readNodeGraphFromFile("ui/ccbanim/Award.ccbi", this);
  if (award) {
    popup::scaleContentPanel(award);
    addChild(award, kAwardZOrder);
  }
  const Prize prize = luckSpinPrize(sector);
  showPicture(mAwardProps.get(), prize.icon);
  showText(mAwardPropsNum.get(), prize.amountText());
  playCat("cheer");
}

void LuckSpinLayer::awardFinishCallback(engine::Node* node) {
  if (node) node->removeFromParent();
  // landingSector is already reset, so the prize is found again from the angle at which the wheel
  // rests. Other prizes than gems leave the bar as it is; without a wheel the prize cannot be
  // told, so the bar is refreshed anyway.
  if (!mSpinSprite || luckSpinPrize(luckSpinSectorAt(mSpinSprite->getRotation())).isGems()) refreshMapTitleHud();
}

void LuckSpinLayer::setSpinMenusEnabled(bool enabled) {
  // Both menus are switched, since updateLuckSpinStatus may change which one is shown during a
  // turn.
  if (mFreeSpinMenu) mFreeSpinMenu->setEnabled(enabled);
  if (mPaidSpinMenu) mPaidSpinMenu->setEnabled(enabled);
}

void LuckSpinLayer::playCat(const std::string& movement) {
  if (mSpinCat) mSpinCat->getAnimation()->play(movement);
}
