/*
 * Hands each level button its number, places the avatar and the halo, and scrolls the strip to a
 * chosen level. onNodeLoaded prepares the buttons, the role, its heads and the pages once the
 * members are bound. After that letRoleAtLevelPos sets everything at a level at once, while
 * nextLevelMoveOpt walks the role to the current level and opens its panel. Positions come from
 * the buttons in the strip's own coordinates, and the scroll view is looked up at each use.
 */
#include "ccbnode/MapDelegate.h"

#include <algorithm>
#include <cmath>

#include "app/BindingTables.h"
#include "app/WritableTexture.h"
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "layer/GameLevelLayer.h"
#include "social/FacebookUtil.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/ccbnode/MapDelegate";
MapDelegate* currentDelegate = nullptr;

Sprite* spriteByTag(Node* root, int tag) {
  if (!root) return nullptr;
  return dynamic_cast<Sprite*>(root->findDescendant([tag](Node* n) { return n->getTag() == tag; }));
}
}  // namespace

MapDelegate* MapDelegate::getInstance() { return currentDelegate; }

MapDelegate::MapDelegate() { currentDelegate = this; }

MapDelegate::~MapDelegate() {
  // A new strip may be built before the old one is destroyed; the check keeps the old destructor
  // from clearing the new pointer.
  if (currentDelegate == this) currentDelegate = nullptr;
}

bool MapDelegate::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<MapDelegate> members(
      kSource, {
                   numberedMembers("level", DataHandle::kLevelCount, &MapDelegate::levelButtons),
                   member("mHeadStand", &MapDelegate::mHeadStand),
               });
  return members.assign(this, target, name, node);
}

void MapDelegate::onNodeLoaded(Node*, LayoutReader*) {
  for (auto& [level, button] : levelButtons)
    if (button) button->setLevelId(level);
  role = getChildByTag(kRoleTag);
  defaultHead = spriteByTag(role, kDefaultHeadTag);
  facebookHead = spriteByTag(role, kFacebookHeadTag);
  updateHead();
  pages.collect(this);
}

LevelHitNode* MapDelegate::getLevelButton(int level) const {
  auto it = levelButtons.find(level);
  return it == levelButtons.end() ? nullptr : it->second.get();
}

Vec2 MapDelegate::getLevelBtnPos(int level) const {
  LevelHitNode* button = getLevelButton(std::clamp(level, 1, DataHandle::kLevelCount));
  return button ? button->getPosition() : Vec2();
}

// Null while the strip has no scroll view above it; the callers then leave out the scrolling.
ScrollView* MapDelegate::scrollView() const {
  for (Node* p = getParent(); p; p = p->getParent())
    if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
  return nullptr;
}

void MapDelegate::keepPagesInView() {
  ScrollView* view = scrollView();
  if (!view) return;
  // Both edges of the window go through world space into strip coordinates, which takes in the
  // scroll offset and any scale.
  float a = convertToNodeSpace(view->convertToWorldSpace(Vec2())).x;
  float b = convertToNodeSpace(view->convertToWorldSpace(Vec2(view->getViewSize().width, 0))).x;
  pages.keepNear(std::min(a, b), std::max(a, b));
}

void MapDelegate::setDelegateOffsetByLevel(int level, float duration) {
  ScrollView* view = scrollView();
  if (!view) return;
  // The level comes to rest in the middle of the view, whatever its width.
  float x = view->getViewSize().width / 2 - getLevelBtnPos(level).x;
  // In a view 640 wide, a level at x 1000 gives 320 - 1000 = -680. One at x 200 gives 120, which
  // is cut to 0 so that no gap opens left of the strip.
  Vec2 offset(x < 0 ? x : 0, 0);
  if (duration <= 0)
    view->setContentOffset(offset);
  else
    view->setContentOffsetInDuration(offset, duration);
}

void MapDelegate::letRoleAtLevelPos(int level) {
  if (role) role->setPosition(getLevelBtnPos(level));
  standHeadBeside(level);
  letLightQuanShow(level);
  setDelegateOffsetByLevel(level, 0);
}

float MapDelegate::walkDuration(float distance) { return distance > 180 ? 2.5f : distance / 72; }

void MapDelegate::nextLevelMoveOpt() {
  letLightQuanHide();
  const int level = DataHandle::getInstance()->getLevelInd();
  // For level 1 the clamp in getLevelBtnPos makes both ends the same point, so the walk has no
  // length.
  Vec2 from = getLevelBtnPos(level - 1), to = getLevelBtnPos(level);
  // The order matters: the strip first jumps to the level being left, and the timed scroll then
  // starts from there.
  setDelegateOffsetByLevel(level - 1, 0);
  setDelegateOffsetByLevel(level, 2.0f);
  // The map is looked up when the panel is due, not now, since it may be gone by the end of the
  // walk.
  auto openPanel = [level] {
    if (GameLevelLayer* map = GameLevelLayer::getInstance()) map->addStartLevelNode(level);
  };
  // Without an avatar there is no walk to wait for.
  if (!role) {
    openPanel();
    return;
  }
  // The arrive callback keeps this reference, so the strip lives as long as the role's sequence
  // may call it.
  RefPtr<MapDelegate> self(this);
  auto arrive = [self, level] {
    // Reading the saved data again lets a button that was hidden as locked appear if its level has
    // been unlocked.
    if (LevelHitNode* button = self->getLevelButton(level)) button->setLevelId(level);
    self->standHeadBeside(level);
    self->letLightQuanShow(level);
  };
  const float walk = walkDuration(from.distance(to));
  // An earlier walk must not pull at the role as well, nor open its own panel later.
  role->stopAllActions();
  role->setPosition(from);
  if (mHeadStand) {
    // The head turns to its new side on the way rather than jumping there.
    mHeadStand->stopAllActions();
    mHeadStand->setPosition(headOffsetAt(level - 1));
    mHeadStand->runAction(MoveTo::create(walk, headOffsetAt(level)));
  }
  // The pause leaves the lit level in sight before the panel covers it: a walk of 144 points opens
  // the panel after 2 + 1.2 = 3.2 seconds.
  role->runAction(Sequence::create(MoveTo::create(walk, to), CallFunc::create(arrive), DelayTime::create(1.2f),
                                   CallFunc::create(openPanel)));
}

// Turns the line between the two neighbouring buttons by a right angle and picks the side that
// points up. Neighbours (60, 80) apart give (-0.8, 0.6), so the head stands at (-76.8, 57.6). At
// either end of the path the clamp makes the level its own neighbour.
Vec2 MapDelegate::headOffsetAt(int level) const {
  Vec2 along = getLevelBtnPos(level + 1) - getLevelBtnPos(level - 1);
  // Neighbours this close give no usable direction, and equal ones would divide by zero; the head
  // then stands straight above.
  if (along.length() < 1) return Vec2(0, kHeadDistance);
  Vec2 side = Vec2(-along.y, along.x) / along.length();
  return (side.y < 0 ? -side : side) * kHeadDistance;
}

void MapDelegate::standHeadBeside(int level) {
  if (mHeadStand) mHeadStand->setPosition(headOffsetAt(level));
}

void MapDelegate::letLightQuanShow(int level) {
  // The old halo has to go first, because letLightQuanHide finds its button through
  // highlightedLevel.
  letLightQuanHide();
  highlightedLevel = level;
  if (LevelHitNode* button = getLevelButton(level)) button->showLightQuan();
}

void MapDelegate::letLightQuanHide() {
  if (LevelHitNode* button = getLevelButton(highlightedLevel)) button->hideLightQuan();
  highlightedLevel = 0;
}

void MapDelegate::updateHead() {
  bool loggedIn = DataHandle::getInstance()->getFacebookLogin();
  if (defaultHead) defaultHead->setVisible(!loggedIn);
  if (facebookHead) facebookHead->setVisible(loggedIn);
  if (!loggedIn) return;
  UserInfo* user = FacebookUtil::getInstance()->getUserInfo();
  // Without user data, or if the picture cannot be set, the sprite keeps its present picture and
  // scale.
  if (user && updateSpriteWithTexture(facebookHead, user->safeHeadPicPath())) fitFacebookHead();
}

// A downloaded picture comes in any size; it takes the default head's place.
void MapDelegate::fitFacebookHead() {
  const Size& picture = facebookHead->getContentSize();
  if (!defaultHead || picture.width <= 0 || picture.height <= 0) return;
  const Size& head = defaultHead->getContentSize();
  // The smaller ratio fits the whole picture without distorting it. For a default head shown at 80
  // by 80, a picture of 200 by 160 takes min(0.4, 0.5) = 0.4 and appears at 80 by 64.
  float fit = std::min(head.width * defaultHead->getScaleX() / picture.width,
                       head.height * defaultHead->getScaleY() / picture.height);
  facebookHead->setScale(fit);
}
