/*
 * Runs the start-up sequence: runWithLayer() shows the layout and checks the essential content,
 * then a delayed action calls loadInfo(), which registers the armatures and queues the pictures.
 * Each finished picture comes back through plistImageAsyncCallback(), which moves the bar and,
 * once the count reaches the total, changes the scene. The two counters are the only state these
 * steps share.
 */
#include "app/GameLoading.h"

#include "app/BindingTables.h"
#include "app/EssentialContent.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/PreloadList.h"
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/TextureCache.h"
#include "social/FacebookUtil.h"

using namespace engine;

namespace {
const char* const kArmatureFiles[] = {"armature/cat_choujiang2/cat_choujiang2.ExportJson",
                                      "armature/girl/girl.ExportJson"};
}

RefPtr<GameLoading> GameLoading::create() {
  auto scene = RefPtr<GameLoading>::adopt(new GameLoading());
  if (!scene->init()) return nullptr;
  scene->setName("loading");
  return scene;
}

GameLoading::GameLoading() {
  // The handler captures a bare this, so the destructor has to remove the group under exactly this
  // name.
  HostBridge::addCallback("GameLoading", "loginCallback", [this](const Value& value) { loginCallback(this, value); });
}

GameLoading::~GameLoading() { HostBridge::removeGroup("GameLoading"); }

void GameLoading::runWithLayer() {
  LayoutReader reader;
  // Passing this as owner lets assignMember() bind the bar during the read, before showProgress()
  // needs it.
  RefPtr<Node> root = reader.readNodeGraphFromFile("ui/loading/im_loading4.ccbi", this);
  if (root) addChild(root);
  showProgress();
  DataHandle::getInstance();
  // On failure no action is queued, so loading never starts while the run is ending.
  if (!checkEssentialContent()) return;
  runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { loadInfo(this); })));
}

bool GameLoading::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<GameLoading> members("Classes/app/GameLoading",
                                                {member("mLoadingBar", &GameLoading::mLoadingBar)});
  return members.assign(this, target, name, node);
}

void GameLoading::loadInfo(Ref*) {
  log("loadInfo");
  for (const char* file : kArmatureFiles) ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
  // The total is set before the first request, so no completion is measured against the initial 0.
  maxLoadNum = kPreloadImageCount;
  for (int i = 0; i < maxLoadNum; ++i) {
    if (!reloadRes[size_t(i)]) continue;
    // The scene outlives every completion: it only leaves on the last one.
    TextureCache::getInstance()->addImageAsync(reloadRes[size_t(i)],
                                               [this](Texture* texture) { plistImageAsyncCallback(texture); });
  }
}

// The picture is not looked at; every call counts as one. With a total of 4, calls 1 to 3 stop at
// the comparison and the 4th goes on to the start scene.
void GameLoading::plistImageAsyncCallback(Ref*) {
  ++nowLoadNum;
  log("plistImageAsyncCallback nowLoadNum:%d,maxLoadNum:%d", nowLoadNum, maxLoadNum);
  showProgress();
  if (nowLoadNum < maxLoadNum) return;
  showScene(createStartScene());
  HostBridge::send("showVelnoraAds", ValueMap{{"adsType", Value(1)}});
  HostBridge::send("checkUpdate");
}

void GameLoading::loginCallback(Ref*, const Value& value) {
  log("loginCallback");
  FacebookUtil::getInstance()->acceptLogin(value);
}

void GameLoading::showProgress() {
  if (!mLoadingBar) return;
  // A total of 0, as before loadInfo(), gives an empty bar instead of a division by zero; 3 of 12
  // gives 0.25. Without the casts, integer division would stay at 0 until the end.
  float done = maxLoadNum > 0 ? float(nowLoadNum) / float(maxLoadNum) : 0.0f;
  mLoadingBar->setScaleX(done);
}
