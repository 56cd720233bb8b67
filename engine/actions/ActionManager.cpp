#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {

namespace {
// Enough for every animated node of a play screen, all of which may leave
// at once (the screen closing) and come back with the next level.
constexpr size_t kMaxSpareEntries = 4096;
// Room for a busy screen's animated nodes from the start.
constexpr size_t kReservedTargets = 512;
}  // namespace

namespace {
std::unique_ptr<ActionTargetEntry> freshEntry() {
  auto entry = std::make_unique<ActionTargetEntry>();
  entry->actions.reserve(4);
  return entry;
}
}  // namespace

ActionManager::ActionManager() {
  targets_.reserve(kReservedTargets);
  // Made once for the process: the first move of a level animates more
  // nodes at once than any before it, and would make them then.
  spare_.reserve(kReservedTargets);
  while (spare_.size() < kReservedTargets) spare_.push_back(freshEntry());
}

ActionManager::TargetEntry* ActionManager::makeEntry(Node* target, bool paused) {
  std::unique_ptr<TargetEntry> owned;
  if (!spare_.empty()) {
    owned = std::move(spare_.back());
    spare_.pop_back();
  } else {
    owned = freshEntry();
  }
  owned->target = target;
  owned->paused = paused;
  owned->position = targets_.size();
  TargetEntry* entry = owned.get();
  target->actionEntry_ = entry;
  targets_.push_back(std::move(owned));
  return entry;
}

void ActionManager::retire(std::unique_ptr<TargetEntry> entry) {
  // Out of every list and unknown to its node: whatever the releases run
  // (destructors, captured nodes going) cannot reach it.
  entry->actions.clear();
  entry->target.reset();
  entry->paused = false;
  entry->dirty = false;
  if (spare_.size() < kMaxSpareEntries) spare_.push_back(std::move(entry));
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  TargetEntry* entry = entryFor(target);
  if (!entry) entry = makeEntry(target, paused);
  entry->actions.push_back(Running{action, false, updating_ ? updates_ : 0});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // A running action knows its target, and a stopped one has none: a
  // timeline stopping its finished tracks then walks no other node.
  if (!action->getTarget()) return;
  if (TargetEntry* entry = entryFor(action->getTarget()))
    if (killAction(*entry, action)) return;
  for (auto& entry : targets_)
    if (entry && killAction(*entry, action)) return;
}

bool ActionManager::killAction(TargetEntry& entry, Action* action) {
  for (auto& r : entry.actions)
    if (r.action.get() == action && !r.dead) {
      kill(entry, r);
      if (!updating_) sweep();
      return true;
    }
  return false;
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (TargetEntry* entry = entryFor(target))
    for (auto& r : entry->actions)
      if (!r.dead && r.action->getTag() == tag) {
        kill(*entry, r);
        break;
      }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  TargetEntry* entry = entryFor(target);
  if (!entry) return;
  // Outside an update the entry goes at once, so its actions need not wait
  // in the dirty list.
  const bool now = !updating_ && !sweeping_;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    Running& r = entry->actions[i];
    if (r.dead) continue;
    if (!now) {
      kill(*entry, r);
      continue;
    }
    r.dead = true;
    r.action->stop();
  }
  if (updating_ || sweeping_) return;
  // Only this entry changed: searching or sweeping the list per node made
  // removing many animated nodes quadratic. The entry leaves its place
  // empty for the next sweep.
  entry->target->actionEntry_ = nullptr;
  if (entry->dirty) dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), entry), dirty_.end());
  std::unique_ptr<TargetEntry> owned = std::move(targets_[entry->position]);
  ++holes_;
  retire(std::move(owned));  // releases the actions, then the target, once the lists are consistent
}

void ActionManager::removeAllActions() {
  for (auto& entry : targets_)
    if (entry)
      for (auto& r : entry->actions) {
        r.dead = true;
        markDirty(*entry);
      }
  if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (TargetEntry* entry = entryFor(target))
    for (auto& r : entry->actions)
      if (!r.dead && r.action->getTag() == tag) return r.action.get();
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  TargetEntry* entry = entryFor(target);
  if (!entry) return 0;
  return size_t(std::count_if(entry->actions.begin(), entry->actions.end(),
                              [](const Running& r) { return !r.dead; }));
}

void ActionManager::pauseTarget(const Node* target) {
  if (TargetEntry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (TargetEntry* entry = entryFor(target)) entry->paused = false;
}

void ActionManager::kill(TargetEntry& entry, Running& running) {
  running.dead = true;
  running.action->stop();
  markDirty(entry);
}

void ActionManager::markDirty(TargetEntry& entry) {
  if (entry.dirty) return;
  entry.dirty = true;
  dirty_.push_back(&entry);
}

void ActionManager::update(float dt) {
  updating_ = true;
  ++updates_;
  // Index loops: new targets and actions are appended and skipped this frame.
  size_t targetCount = targets_.size();
  for (size_t ti = 0; ti < targetCount; ++ti) {
    TargetEntry* entry = targets_[ti].get();
    if (!entry || entry->paused) continue;
    for (size_t ai = 0; ai < entry->actions.size(); ++ai) {
      if (entry->actions[ai].dead || entry->actions[ai].addedIn == updates_) continue;
      RefPtr<Action> action = entry->actions[ai].action;
      action->step(dt);
      // The step may have stopped it (or all of the target's actions).
      if (!entry->actions[ai].dead && action->isDone()) kill(*entry, entry->actions[ai]);
    }
  }
  updating_ = false;
  sweep();
}

void ActionManager::sweep() {
  // Only entries that lost actions change: most animated nodes keep
  // theirs for many frames, and a walk through all of them per frame was
  // a good part of a quiet frame. A nested sweep (a released action
  // stopping others) leaves the work to this one.
  if (sweeping_) return;
  sweeping_ = true;
  // Targets are dropped only after the lists are consistent; a sweep run
  // by those drops finds a list of its own.
  std::vector<std::unique_ptr<TargetEntry>> released = std::move(released_);
  released_.clear();
  // In list order, as a full walk would release them.
  std::sort(dirty_.begin(), dirty_.end(),
            [](const TargetEntry* a, const TargetEntry* b) { return a->position < b->position; });
  for (size_t i = 0; i < dirty_.size(); ++i) {
    TargetEntry* entry = dirty_[i];
    entry->dirty = false;
    auto& acts = entry->actions;
    acts.erase(std::remove_if(acts.begin(), acts.end(), [](const Running& r) { return r.dead; }), acts.end());
    if (!acts.empty()) continue;
    entry->target->actionEntry_ = nullptr;
    released.push_back(std::move(targets_[entry->position]));
    ++holes_;
  }
  dirty_.clear();
  if (holes_ > 0) {
    size_t kept = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
      if (!targets_[i]) continue;
      if (kept != i) {
        targets_[kept] = std::move(targets_[i]);
        targets_[kept]->position = kept;
      }
      ++kept;
    }
    targets_.resize(kept);
    holes_ = 0;
  }
  sweeping_ = false;
  for (auto& entry : released) retire(std::move(entry));
  released.clear();
  if (released_.empty()) released_ = std::move(released);
}

}  // namespace engine
