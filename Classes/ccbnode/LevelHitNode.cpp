/*
 * Turns a level's saved progress into what its map button shows, and a press on it into a request
 * for the level's start panel. setLevelId reads the number, stars and visibility. The listener
 * made in onNodeLoaded carries the armed flag from the start of a touch to its end; a fast step or
 * a cancel clears it. A touch that ends armed runs the button's animation, whose callback is
 * touchLevelBtn.
 */
#include "ccbnode/LevelHitNode.h"

#include <algorithm>

#include "app/AnimalAction.h"
#include "app/BindingTables.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/ScrollView.h"
#include "engine/scene/Director.h"
#include "layer/GameLevelLayer.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/ccbnode/LevelHitNode";
// A single step longer than this is a flick of the map, not a press.
constexpr float kMaxPressStep = 10.0f;

// Null means the level has no saved record, which callers treat as locked and without stars. The
// pointer leads into DataHandle's own container, so use it at once and do not store it.
const LevelStoreData* savedLevel(int level) {
  const auto& levels = DataHandle::getInstance()->levelStoreData;
  auto it = levels.find(level);
  return it == levels.end() ? nullptr : &it->second;
}
}  // namespace

LevelHitNode::~LevelHitNode() {
  // The listener's callbacks capture a bare this, so it has to leave the dispatcher before the
  // node is gone.
  if (touchListener_) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
}

bool LevelHitNode::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<LevelHitNode> members(kSource, {
                                                              member("LevelId", &LevelHitNode::LevelId),
                                                              member("mLevelBtn", &LevelHitNode::mLevelBtn),
                                                              member("mLightParent", &LevelHitNode::mLightParent),
                                                              numberedMembers("star", 3, &LevelHitNode::stars),
                                                          });
  return members.assign(this, target, name, node);
}

void LevelHitNode::onNodeLoaded(Node*, LayoutReader*) {
  if (!mLevelBtn) return;
  touchListener_ = EventListenerTouchOneByOne::create();
  // Touches are passed on, so the scroll view can still drag the map when a finger lands on a
  // button.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  touchListener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  touchListener_->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
  touchListener_->onTouchCancelled = [this](Touch*, Event*) { armed = false; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, mLevelBtn);
}

bool LevelHitNode::isUnlocked() const {
  const LevelStoreData* saved = savedLevel(levelId);
  return saved && saved->isUnlocked;
}

void LevelHitNode::setLevelId(int level) {
  levelId = level;
  if (LevelId) LevelId->setString(std::to_string(level));
  const LevelStoreData* saved = savedLevel(level);
  // The clamp bounds the saved result: 5 counts as three stars and a negative value as none. With
  // 2, the stars numbered 1 and 2 show and 3 is hidden.
  int shown = saved ? std::clamp(saved->result, 0, 3) : 0;
  for (auto& [index, star] : stars)
    if (star) star->setVisible(index <= shown);
  setVisible(isUnlocked());
}

void LevelHitNode::showLightQuan() {
  // A halo that is already there is kept, so repeated calls do not stack a second one.
  if (halo || !mLightParent) return;
  LayoutReader reader;
  halo = reader.readNodeGraphFromFile("ui/cceffect/guangLight.ccbi", this);
  if (halo) mLightParent->addChild(halo);
}

void LevelHitNode::hideLightQuan() {
  if (!halo) return;
  halo->removeFromParent();
  halo = nullptr;
}

bool LevelHitNode::onTouchBegan(Touch* touch) {
  armed = false;
  if (!isUnlocked() || !mLevelBtn) return false;
  // The touch is tested in the picture's own coordinates, so the test holds however the map is
  // scrolled or scaled.
  Vec2 local = mLevelBtn->convertToNodeSpace(touch->getLocation());
  const Size& size = mLevelBtn->getContentSize();
  if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
  armed = true;
  return true;
}

void LevelHitNode::onTouchMoved(Touch* touch) {
  // Each step is measured from the previous point, not from the start: five steps of 4 points stay
  // armed, a single step of 12 does not. Slow drags are caught in onTouchEnded.
  if (touch->getLocation().distance(touch->getPreviousLocation()) > kMaxPressStep) armed = false;
}

void LevelHitNode::onTouchEnded() {
  // A slow drag of the map that ends on a button is still a drag.
  bool pressed = armed && isUnlocked() && !isInsideDraggingScrollView(this);
  armed = false;
  if (!pressed) return;
  // The callback holds a reference, so the node outlives its button's animation even if the map
  // lets go of it meanwhile.
  RefPtr<LevelHitNode> self(this);
  mLevelBtn->runAction(AnimalAction::getButtonAction([self] { self->touchLevelBtn(); }));
}

void LevelHitNode::touchLevelBtn() {
  MusicDefine::playEffect("music/btn.mp3");
  if (GameLevelLayer* map = GameLevelLayer::getInstance()) map->addStartLevelNode(levelId);
}
