#pragma once
// The level map's strip: the 158 level buttons along the path and the
// player's avatar (the role) standing on a level. It moves the strip inside
// its scroll view so that a level comes into view, and walks the role from
// one level to the next.
#include <map>

#include "app/LayoutBound.h"
#include "ccbnode/LevelHitNode.h"
#include "ccbnode/MapPages.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

class MapDelegate : public engine::Node, public LayoutBound {
 public:
  static engine::RefPtr<MapDelegate> create() { return engine::createNode<MapDelegate>(); }
  // The strip while a level map exists, else null.
  static MapDelegate* getInstance();
  MapDelegate();
  ~MapDelegate() override;

  static constexpr int kRoleTag = 679;
  static constexpr int kDefaultHeadTag = 680;
  static constexpr int kFacebookHeadTag = 681;
  static constexpr float kHeadDistance = 96;

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  void letRoleAtLevelPos(int level);
  // The walk from the level before the current one to the current one,
  // ending in the current level's start panel.
  void nextLevelMoveOpt();
  // duration 0 scrolls at once.
  void setDelegateOffsetByLevel(int level, float duration);
  // The button's position on the strip; levels outside 1 - 158 take the
  // nearest end, a button the layout lacks the strip's origin.
  engine::Vec2 getLevelBtnPos(int level) const;
  // Holds the page pictures near the scroll view's window, drops the rest.
  void keepPagesInView();
  void letLightQuanShow(int level);
  void letLightQuanHide();
  void updateHead();

  LevelHitNode* getLevelButton(int level) const;
  engine::Node* getRole() const { return role.get(); }
  int getHighlightedLevel() const { return highlightedLevel; }

  // How long the role takes between two buttons this far apart.
  static float walkDuration(float distance);
  // Where the avatar's head stands from its level's button: off the path,
  // square to it, so it hides neither neighbour where the path is steep.
  engine::Vec2 headOffsetAt(int level) const;

 private:
  engine::ScrollView* scrollView() const;
  void standHeadBeside(int level);
  void fitFacebookHead();

  std::map<int, engine::RefPtr<LevelHitNode>> levelButtons;
  // Found by tag once loaded.
  engine::RefPtr<engine::Node> role;
  engine::RefPtr<engine::Sprite> defaultHead;
  engine::RefPtr<engine::Sprite> facebookHead;
  // Carries the bobbing heads; placed beside the role's level.
  engine::RefPtr<engine::Node> mHeadStand;
  int highlightedLevel = 0;
  MapPages pages;
};

using MapDelegateLoader = engine::LayoutLoader<MapDelegate, engine::NodeLoader>;
