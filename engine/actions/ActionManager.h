#pragma once
// Runs every node's actions once per frame, in the order they were added.
// Safe against actions that add, stop or remove actions and nodes from
// inside their own update (e.g. RemoveSelf, a CallFunc starting the next
// animation): changes take effect at once, new actions tick from the next
// frame. Keeps each target alive while it has actions.
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/NodeActions.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // The action waits while `target` is off the running scene. Returns the
  // action.
  Action* addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void update(float dt);

 private:
  // A node's actions while it is listed, else none. The node points at
  // them, so adding and stopping actions look nothing up.
  static NodeActions* listed(const Node* target) {
    return target && target->actions_ && target->actions_->listed ? target->actions_ : nullptr;
  }
  // Stops `action` if it runs on `target`.
  bool killAction(Node* target, Action* action);
  void kill(Node* target, RunningAction& running);
  void markDirty(Node* target);
  // Drops the dead actions of `target`'s list, releasing them once the
  // list is whole again.
  void dropDead(NodeActions& actions);
  void sweep();

  std::vector<Node*> targets_;    // listed nodes, each held; null: a removed node's place until the next sweep
  std::vector<Node*> dirty_;      // nodes with dead actions, dropped by the next sweep
  std::vector<Node*> released_;   // a sweep's emptied nodes, released once it is done
  std::vector<Action*> dropped_;  // dead actions taken out of their lists, about to be released
  size_t holes_ = 0;              // null places in targets_
  uint64_t updates_ = 0;
  bool updating_ = false;
  bool sweeping_ = false;
};

}  // namespace engine
