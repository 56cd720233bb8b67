#pragma once
// The scene-graph node. Setters only record state and mark the transform
// dirty; the transform is derived lazily where it is read. A parent owns
// its children; removing a node (with cleanup) stops its actions and
// schedules. Actions and schedules only tick while the node is running,
// i.e. attached to the running scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class ActionManager;
class DisplayList;
class EventDispatcher;
class NodeActions;

// What a parent hands down while the tree is drawn.
struct VisitState {
  AffineTransform transform;  // node space -> design space
  float opacity = 1.0f;       // product of ancestors' opacities, 0..1
};

class Node : public Ref {
 public:
  static RefPtr<Node> create();
  ~Node() override;

  // Initialisation hook called by create(); false makes create() fail.
  virtual bool init() { return true; }

  // Geometry. Positions are in the parent's space; rotation is clockwise in
  // degrees; the anchor is a fraction of the content size.
  void setPosition(const Vec2& p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(const Vec2& a);
  const Vec2& getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(const Size& s);
  // Virtual so nodes that size themselves lazily (labels) can settle first.
  virtual const Size& getContentSize() const { return contentSize_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // Appearance. Opacity always cascades to the children.
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  virtual void setColor(const Color3B& c) { color_ = c; }
  const Color3B& getColor() const { return color_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }

  // Identity. Few nodes have any, so it lives apart, made on the first
  // value that differs from "none" (tag -1, empty name, no user object).
  void setTag(int t) {
    if (identity_ || t != -1) identity().tag = t;
  }
  int getTag() const { return identity_ ? identity_->tag : -1; }
  void setName(const std::string& n) {
    if (identity_ || !n.empty()) identity().name = n;
  }
  const std::string& getName() const { return identity_ ? identity_->name : noName(); }
  void setUserObject(Ref* o) {
    if (identity_ || o) identity().userObject = o;
  }
  Ref* getUserObject() const { return identity_ ? identity_->userObject.get() : nullptr; }

  // Tree. Children draw in ascending z-order, stable among equals.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // Gives a child z-order `z` and draws it after its equals, as if it had
  // just been added, without leaving and entering the scene again.
  void reorderChild(Node* child, int z);
  // Depth-first search of the subtree (this node included).
  Node* findDescendant(const std::function<bool(Node*)>& match);

  // Space conversion. "World" is the design space of the scene.
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& world) const;
  Vec2 convertToWorldSpace(const Vec2& local) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& world) const;
  Vec2 convertToWorldSpaceAR(const Vec2& local) const;
  // Content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // Actions (see ActionManager). runAction returns the action it runs.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag);
  int getNumberOfRunningActions() const;

  // Per-frame update and timers (see Scheduler).
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}
  // interval 0 = every frame. The key names the timer for unschedule.
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // Stops actions and timers of this node and its subtree.
  virtual void cleanup();

  // Lifecycle: entering and leaving the running scene.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExit();
  bool isRunning() const { return running_; }

  // Drawing: visit applies transform and opacity, sorts, and calls draw for
  // this node between its negative-z and other children.
  virtual void visit(DisplayList& list, const VisitState& parent);
  virtual void draw(DisplayList& list, const VisitState& state) {}

  // Order in the last drawn frame (front-most = largest); touch dispatch
  // uses it for scene-graph priority. 0 = not drawn.
  uint32_t getDrawOrder() const { return drawOrder_; }
  // Numbers the subtree as visit does, without drawing: frames that build
  // no display list still give touches their order. A node whose visit
  // draws its children in an order of its own is numbered in child order.
  void assignDrawOrder();
  // True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;
  // Called by the director before each frame is drawn.
  static void resetDrawOrderCounter();

  Node();

 protected:
  void sortChildrenIfNeeded();
  Color4B displayedColor(const VisitState& state) const;

 private:
  void insertChild(Node* child, int z);
  void detachChild(size_t index, bool cleanup);
  // children_.size() when it is not a child.
  size_t indexOfChild(const Node* child) const;
  void walkChildren(bool entering);

  struct Identity {
    int tag = -1;
    std::string name;
    RefPtr<Ref> userObject;
  };
  Identity& identity();
  static const std::string& noName();

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  mutable bool transformDirty_ = true;
  mutable AffineTransform transform_;
  bool visible_ = true;
  Color3B color_;
  uint8_t opacity_ = 255;

  std::vector<RefPtr<Node>> children_;
  Node* parent_ = nullptr;  // non-owning: a parent outlives its attached children
  int localZOrder_ = 0;
  // At least the index in the parent's list: set on arrival and by each
  // sort; removals before it only lower the index.
  uint32_t indexHint_ = 0;
  uint32_t orderOfArrival_ = 0;
  bool childrenDirty_ = false;
  bool running_ = false;
  uint32_t drawOrder_ = 0;

  // Made by the action manager for the node's first action, kept while
  // the node lives.
  NodeActions* actions_ = nullptr;
  // Whether the node ever scheduled a timer or listened for events: most
  // nodes never do, and then entering, leaving and dying ask nobody.
  bool scheduled_ = false;
  bool listened_ = false;
  std::unique_ptr<Identity> identity_;

  friend class ActionManager;
  friend class Director;
  friend class EventDispatcher;
};

// Node::create-style helper for subclasses: builds, runs init(), null on failure.
template <class T, class... Args>
RefPtr<T> createNode(Args&&... args) {
  auto node = RefPtr<T>::adopt(new T());
  if (!node->init(std::forward<Args>(args)...)) return nullptr;
  return node;
}

}  // namespace engine
