#pragma once
// Per-frame updates and interval timers, keyed by (target, key). Timers
// may be added or removed from inside a callback; removals take effect at
// once, additions from the next frame. Paused targets keep their timers.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/SmallBlockPool.h"

namespace engine {

class Node;

class Scheduler {
 public:
  Scheduler();

  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();
  using Callback = std::function<void(float)>;

  // Called every frame with dt. One per target; a second call replaces it.
  void scheduleUpdate(const void* target, Callback fn, bool paused);
  // The same for a node's own update(dt), called without a callback object.
  void scheduleUpdate(Node* node, bool paused);
  void unscheduleUpdate(const void* target);

  // Fires after `delay`, then every `interval` (0 = every frame), repeat + 1
  // times in all (kRepeatForever: until unscheduled). The callback gets the
  // time since it last fired. Rescheduling the same key replaces the timer.
  void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);

  // System hooks run before the targets' updates each frame (the action
  // manager is one).
  void addSystemUpdate(Callback fn) { systemUpdates_.push_back(std::move(fn)); }

  void update(float dt);
  // Updates begun so far: what starts while this is N first moves in
  // update N + 1, wherever in a frame (or between frames) it started.
  uint64_t getUpdateCount() const { return updates_; }

  // Whether `target` holds any update or timer, alive or not yet swept.
  // Most nodes never schedule anything; their enter, exit and cleanup then
  // skip the scan of every entry.
  bool hasEntries(const void* target) const { return entriesPerTarget_.count(target) != 0; }

 private:
  struct Entry {
    const void* target = nullptr;
    std::string key;  // empty for the per-frame update
    Callback fn;
    Node* node = nullptr;  // set instead of fn for a node's own update
    bool isUpdate = false;
    bool paused = false;
    bool dead = false;
    float interval = 0, delay = 0;
    unsigned repeat = 0, fired = 0;
    double elapsed = 0;
    bool delayDone = false;
  };
  Entry* find(const void* target, const std::string& key, bool isUpdate);
  Entry* scan(const void* target, const std::string& key, bool isUpdate);
  Entry& add(const void* target, const std::string& key, bool isUpdate, bool paused);
  void sweep();
  void forget(const Entry& e);

  std::vector<Callback> systemUpdates_;
  std::vector<Entry> entries_;
  std::vector<Entry> pending_;  // added while updating
  // Entries held, dead or alive, in both lists. Pooled: effects that
  // schedule an update come and go by the dozen in a move.
  std::unordered_map<const void*, unsigned, std::hash<const void*>, std::equal_to<const void*>,
                     PooledAllocator<std::pair<const void* const, unsigned>>>
      entriesPerTarget_;
  bool updating_ = false;
  uint64_t updates_ = 0;
};

}  // namespace engine
