#pragma once
// What the action manager keeps for a node: its place in the manager's
// list and its actions. Made with the node's first action and kept while
// the node lives: a candy leaves, is parked and drops in again within one
// move, and a record made and retired for each of those was most of what
// starting its actions cost. The first action has its place in the
// record, so starting one writes a single line of it; further actions
// wait in a list the record keeps, so the node's next burst makes none.
#include <cstdint>
#include <vector>

#include "engine/base/SmallBlockPool.h"

namespace engine {

class Action;

struct RunningAction {
  Action* action;  // holds one reference while it is in a node's list
  // The update that added it, which skips it (0: none), above the bit of
  // an action that is stopped and waits for the sweep.
  uint64_t stamp;

  static RunningAction added(Action* action, uint64_t update) { return {action, update << 1}; }
  bool dead() const { return stamp & 1; }
  void kill() { stamp |= 1; }
  bool addedIn(uint64_t update) const { return stamp >> 1 == update; }
};

class NodeActions : public PooledAllocation {
 public:
  NodeActions() = default;
  NodeActions(const NodeActions&) = delete;
  NodeActions& operator=(const NodeActions&) = delete;
  ~NodeActions() { delete more_; }

  bool empty() const { return !first_.action; }
  size_t size() const { return empty() ? 0 : more_ ? 1 + more_->items.size() : 1; }
  RunningAction& operator[](size_t i) { return i == 0 ? first_ : more_->items[i - 1]; }
  void push(const RunningAction& running) {
    if (empty())
      first_ = running;
    else
      pushMore(running);
  }
  // Keeps the first `count` actions; the caller has taken the references
  // of the rest.
  void shrinkTo(size_t count);

  uint32_t position = 0;  // in the manager's list, while listed
  bool listed = false;    // in the manager's list, which then holds a reference to the node
  bool dirty = false;     // in the manager's dirty list: has dead actions to drop

 private:
  struct More : PooledAllocation {
    std::vector<RunningAction, PooledAllocator<RunningAction>> items;
  };
  void pushMore(const RunningAction& running);

  RunningAction first_{nullptr, 0};
  More* more_ = nullptr;
};

}  // namespace engine
