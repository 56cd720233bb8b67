#pragma once
// Runs every node's actions once per frame, in the order they were added.
// Safe against actions that add, stop or remove actions and nodes from
// inside their own update (e.g. RemoveSelf, a CallFunc starting the next
// animation): changes take effect at once, new actions tick from the next
// frame. Keeps each target alive while it has actions.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// One node's actions. The node points at its entry, so adding, pausing and
// stopping actions look nothing up; entries of nodes that lost all their
// actions are kept for the next node, with their list's room.
struct ActionTargetEntry : PooledAllocation {
  struct Running {
    RefPtr<Action> action;
    bool dead = false;
    uint64_t addedIn = 0;  // the update that added it (0: none), which skips it
  };
  RefPtr<Node> target;
  std::vector<Running, PooledAllocator<Running>> actions;
  bool paused = false;
  size_t position = 0;  // in the manager's targets, kept by every sweep
  bool dirty = false;   // in the manager's dirty list: has dead actions to drop
};

class ActionManager {
 public:
  ActionManager();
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
  using TargetEntry = ActionTargetEntry;
  using Running = ActionTargetEntry::Running;
  static TargetEntry* entryFor(const Node* target) { return target ? target->actionEntry_ : nullptr; }
  TargetEntry* makeEntry(Node* target, bool paused);
  // Takes the entry out of reach of its node, then drops its actions and
  // its hold on the node; the entry waits for reuse.
  void retire(std::unique_ptr<TargetEntry> entry);
  // Stops `action` if it runs in `entry`.
  bool killAction(TargetEntry& entry, Action* action);
  void kill(TargetEntry& entry, Running& running);
  void markDirty(TargetEntry& entry);
  void sweep();

  std::vector<std::unique_ptr<TargetEntry>> targets_;  // null: a removed target's place until the next sweep
  std::vector<TargetEntry*> dirty_;  // entries with dead actions, dropped by the next sweep
  std::vector<std::unique_ptr<TargetEntry>> spare_;  // retired entries, ready for new targets
  std::vector<std::unique_ptr<TargetEntry>> released_;  // a sweep's emptied entries, retired once it is done
  size_t holes_ = 0;                 // null places in targets_
  uint64_t updates_ = 0;
  bool updating_ = false;
  bool sweeping_ = false;
};

}  // namespace engine
