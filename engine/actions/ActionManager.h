#pragma once
// Runs every node's actions once per frame, in the order they were added.
// Safe against actions that add, stop or remove actions and nodes from
// inside their own update (e.g. RemoveSelf, a CallFunc starting the next
// animation): changes take effect at once, new actions tick from the next
// frame. Keeps each target alive while it has actions.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionManager {
 public:
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  void update(float dt);

 private:
  struct Running {
    RefPtr<Action> action;
    bool dead = false;
    uint64_t addedIn = 0;  // the update that added it (0: none), which skips it
  };
  struct TargetEntry {
    RefPtr<Node> target;
    std::vector<Running> actions;
    bool paused = false;
    size_t position = 0;  // in targets_, kept by every sweep
    bool dirty = false;   // in dirty_: has dead actions to drop
  };
  TargetEntry* entryFor(const Node* target) const;
  // Stops `action` if it runs in `entry`.
  bool killAction(TargetEntry& entry, Action* action);
  void kill(TargetEntry& entry, Running& running);
  void markDirty(TargetEntry& entry);
  void sweep();

  std::vector<std::unique_ptr<TargetEntry>> targets_;  // null: a removed target's place until the next sweep
  std::unordered_map<const Node*, TargetEntry*> index_;
  std::vector<TargetEntry*> dirty_;  // entries with dead actions, dropped by the next sweep
  size_t holes_ = 0;                 // null places in targets_
  uint64_t updates_ = 0;
  bool updating_ = false;
  bool sweeping_ = false;
};

}  // namespace engine
