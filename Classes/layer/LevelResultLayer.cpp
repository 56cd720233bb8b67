/*
 * Ends a level: plays the result sound, stores a win and runs the show of stars and fireworks.
 * initLevelInfos starts it all; after a loss it goes no further than the level label and the
 * sound. After a win a delayed onStar brings the first star and the fireworks, and effectFinished,
 * called from a star's timeline, brings the next star. The show's files are read with the popup as
 * owner, so the names in them are looked up through the methods here that resolve callbacks and
 * assign members.
 */
#include "layer/LevelResultLayer.h"

#include <algorithm>

#include "app/BindingTables.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "app/NumberedMember.h"
#include "app/SceneBase.h"
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kSource = "Classes/layer/LevelResultLayer";
constexpr const char* kRateGroup = "RateCallbackSelector";
constexpr int kStars = 3;
constexpr int kFires = 4;
constexpr float kFirstStarDelay = 0.466f;
constexpr int kFireZOrder = 3;

void restart(engine::ParticleSystem* effect) {
  if (effect) effect->resetSystem();
}

// The star and fire effects are bursts for their moment in the staging;
// bound, they wait quietly until restarted.
void holdBack(engine::ParticleSystem* effect) { effect->stopSystem(); }

}  // namespace

LevelResultLayer::LevelResultLayer() {
  for (int n = 1; n <= kStars; ++n) {
    // Indexing alone adds an empty entry, so every number has its key before a layout is bound.
    starHolders[n];
    starEffects[n];
  }
  for (int n = 1; n <= kFires; ++n) fireEffects[n];
  HostBridge::addCallback(kRateGroup, "rateCallback", [this](const engine::Value& v) { rateCallback(v); });
}

// The registered callback holds a plain pointer to this popup. The group has to go with the popup,
// or a late answer from the host would reach a destroyed object.
LevelResultLayer::~LevelResultLayer() { HostBridge::removeGroup(kRateGroup); }

engine::MenuCallback LevelResultLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<LevelResultLayer> buttons = {
      {"touchNextBtn", &LevelResultLayer::touchNextBtn},
      {"touchRetryBtn", &LevelResultLayer::touchRetryBtn},
      {"closeLevelResultLayer", &LevelResultLayer::closeLevelResultLayer},
  };
  return button(buttons, target, name);
}

// The staging files are read with this popup as owner and are its
// descendants, so the popup outlives every timeline that calls back here.
engine::TimelineCallback LevelResultLayer::resolveTimelineCallback(engine::Ref* target, const std::string& name) {
  // The rows with a count serve handlers that take the number of the star or fire.
  static const CallbackTable<LevelResultLayer> callbacks = {
      {"actionFinishCallback", &LevelResultLayer::actionFinishCallback},
      {"awardFinishCallback", &LevelResultLayer::awardFinishCallback},
      {"onStar", &LevelResultLayer::onStar},
      {"effect", kStars, &LevelResultLayer::effectFinished},
      {"onFire", kFires, &LevelResultLayer::onFire},
  };
  return callbacks.resolve(this, target, name);
}

bool LevelResultLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<LevelResultLayer> members(
      kSource, {
                   member("mScoreLabel", &LevelResultLayer::mScoreLabel),
                   member("mLevelLabel", &LevelResultLayer::mLevelLabel),
                   member("pNextBtn", &LevelResultLayer::pNextBtn),
                   numberedMembers("m_pStar", kStars, &LevelResultLayer::starHolders),
                   numberedMembers("mEffect", kStars, &LevelResultLayer::starEffects, holdBack),
                   numberedMembers("mFire", kFires, &LevelResultLayer::fireEffects, holdBack),
               });
  return members.assign(this, target, name, node);
}

void LevelResultLayer::initLevelInfos(bool won, int level, int score, int stars) {
  levelId = level;
  // The show has three stars, so 5 becomes 3 and -1 becomes 0.
  starCount = std::clamp(stars, 0, kStars);
  showText(mLevelLabel.get(), "Level " + std::to_string(levelId));
  // A loss leaves here: nothing is stored or sent to the host, and no star is staged.
  if (!won) {
    MusicDefine::playEffect("music/cat_cry.mp3");
    return;
  }
  MusicDefine::playEffect("music/cat_win.mp3");
  showText(mScoreLabel.get(), std::to_string(score));

  auto* data = DataHandle::getInstance();
  DataHandle::SaveGroup saving(*data);  // the next level opened and this result
  // No level follows the last one, so its win opens nothing and the next button is switched off.
  if (levelId == DataHandle::kLevelCount) {
    if (pNextBtn) pNextBtn->setEnabled(false);
  } else {
    data->nextLevel();
  }
  // levelId is the index into levelStoreData, so an id outside 1 to kLevelCount must not reach the
  // lines below.
  if (levelId >= 1 && levelId <= DataHandle::kLevelCount) {
    // The last won play counts, even when it earned fewer stars than before.
    // A result of 0 reads as never won, so a win under the first star is
    // kept as one star.
    data->levelStoreData[levelId].result = std::max(starCount, 1);
    data->saveLevelData(levelId);
  }
  HostBridge::send("submitScore", engine::ValueMap{{"score", levelId}});
  if (data->getLevelInfo(levelId).isRate == 1) {
    // Set before the request is sent, so that an answer arriving during the send already counts as
    // asked for.
    rateAsked = true;
    HostBridge::send("showRateDialog", engine::ValueMap{{"to_be_called", "rateCallback"}, {"to_group", kRateGroup}});
  }

  engine::Node* firstStar = numberedEntry(starHolders, 1);
  // Without its holder the fireworks still come.
  engine::Node* stage = firstStar ? firstStar : this;
  stage->runAction(engine::Sequence::create(engine::DelayTime::create(kFirstStarDelay),
                                            engine::CallFunc::create([this] { onStar(); })));
}

void LevelResultLayer::onStar() {
  // A win with 0 stars gets the fireworks alone: starCount stays 0 here, although one star was
  // stored for it.
  if (starCount > 0) showStar(1);
  showFire();
}

void LevelResultLayer::showStar(int star) {
  if (star < 1 || star > kStars) return;
  engine::Node* holder = numberedEntry(starHolders, star);
  // A star that cannot be shown also ends the chain, because the next one is asked for from this
  // star's timeline.
  if (!holder) return;
  if (engine::RefPtr<engine::Node> node = readStaging("ui/winStar" + std::to_string(star) + ".ccbi"))
    holder->addChild(node);
}

void LevelResultLayer::effectFinished(int star) {
  MusicDefine::playEffect("music/shengli_star.mp3");
  restart(numberedEntry(starEffects, star));
  // With starCount at 2, the end of star 1 shows star 2, and the end of star 2 shows nothing more
  // because 2 > 2 is false. The first test keeps the number from passing kStars.
  if (star < kStars && starCount > star) showStar(star + 1);
}

void LevelResultLayer::showFire() {
  engine::RefPtr<engine::Node> fire = readStaging("ui/ccbanim/win_fire1.ccbi");
  if (!fire) return;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The middle of the visible area: a size of 960 by 640 gives (480, 320).
  fire->setPosition(visible.width / 2, visible.height / 2);
  addChild(fire, kFireZOrder);
}

void LevelResultLayer::onFire(int fire) {
  MusicDefine::playEffect("music/shengli_fire.mp3");
  restart(numberedEntry(fireEffects, fire));
}

engine::RefPtr<engine::Node> LevelResultLayer::readStaging(const std::string& file) {
  engine::LayoutReader reader;
  // Names found in the file are bound to this popup while it is read, so an effect it contains is
  // in the maps before its timeline asks for a restart. The caller holds the returned node until
  // it is added to a parent.
  return reader.readNodeGraphFromFile(file, this);
}

void LevelResultLayer::touchNextBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  // After a win on the last level the button is disabled, so levelId + 1 does not pass kLevelCount
  // there.
  showScene(GameLevelScene::createScene(levelId + 1, false));
}

void LevelResultLayer::touchRetryBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  showScene(GameLevelScene::createScene(levelId, true));
}

void LevelResultLayer::closeLevelResultLayer(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  // A layout without "disappear" would otherwise leave the player on this popup.
  if (!disappear()) leaveForLevelMap();
}

// The timeline's way out, once "disappear" has been started. closeLevelResultLayer takes the same
// exit directly when that timeline cannot run.
void LevelResultLayer::actionFinishCallback(engine::Node*) { leaveForLevelMap(); }

void LevelResultLayer::leaveForLevelMap() {
  removeFromParent();  // may drop the last hold on this popup: nothing of it is used below
  showScene(GameLevelScene::createScene());
}

void LevelResultLayer::rateCallback(const engine::Value&) {
  // One rating, one reward: a repeated or unasked answer grants nothing.
  if (!rateAsked) {
    engine::log("LevelResultLayer: rateCallback without a rating request; no reward");
    return;
  }
  // Cleared before the gems are granted, so a second answer to the same request stops at the test
  // above.
  rateAsked = false;
  DataHandle::getInstance()->purchaseGems(kRateRewardGems);
  if (engine::RefPtr<engine::Node> award = readStaging("ui/ccbanim/AwardGems.ccbi")) addChild(award);
}

void LevelResultLayer::awardFinishCallback(engine::Node* node) {
  if (node) node->removeFromParent();
}
