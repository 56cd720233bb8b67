#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::TargetEntry* ActionManager::entryFor(const Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  TargetEntry* entry = entryFor(target);
  if (!entry) {
    auto owned = std::make_unique<TargetEntry>();
    owned->target = target;
    owned->paused = paused;
    owned->position = targets_.size();
    entry = owned.get();
    index_[target] = entry;
    targets_.push_back(std::move(owned));
  }
  entry->actions.push_back(Running{action, false, updating_});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // A running action knows its target: a timeline stopping its tracks then
  // costs no walk through every animated node.
  if (TargetEntry* entry = entryFor(action->getTarget()))
    if (killAction(*entry, action)) return;
  for (auto& entry : targets_)
    if (entry && killAction(*entry, action)) return;
}

bool ActionManager::killAction(TargetEntry& entry, Action* action) {
  for (auto& r : entry.actions)
    if (r.action.get() == action && !r.dead) {
      r.dead = true;
      r.action->stop();
      if (!updating_) sweep();
      return true;
    }
  return false;
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (TargetEntry* entry = entryFor(target))
    for (auto& r : entry->actions)
      if (!r.dead && r.action->getTag() == tag) {
        r.dead = true;
        r.action->stop();
        break;
      }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  TargetEntry* entry = entryFor(target);
  if (!entry) return;
  for (auto& r : entry->actions)
    if (!r.dead) {
      r.dead = true;
      r.action->stop();
    }
  if (updating_) return;
  // Only this entry changed: searching or sweeping the list per node made
  // removing many animated nodes quadratic. The entry leaves its place
  // empty for the next sweep.
  index_.erase(target);
  std::unique_ptr<TargetEntry> owned = std::move(targets_[entry->position]);
  owned.reset();  // releases the actions, then the target, once the lists are consistent
}

void ActionManager::removeAllActions() {
  for (auto& entry : targets_)
    if (entry)
      for (auto& r : entry->actions) r.dead = true;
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

void ActionManager::update(float dt) {
  updating_ = true;
  // Index loops: new targets and actions are appended and skipped this frame.
  size_t targetCount = targets_.size();
  for (size_t ti = 0; ti < targetCount; ++ti) {
    TargetEntry* entry = targets_[ti].get();
    if (!entry || entry->paused) continue;
    for (size_t ai = 0; ai < entry->actions.size(); ++ai) {
      if (entry->actions[ai].dead || entry->actions[ai].fresh) continue;
      RefPtr<Action> action = entry->actions[ai].action;
      action->step(dt);
      // The step may have stopped it (or all of the target's actions).
      if (!entry->actions[ai].dead && action->isDone()) {
        entry->actions[ai].dead = true;
        action->stop();
      }
    }
  }
  updating_ = false;
  for (auto& entry : targets_)
    if (entry)
      for (auto& r : entry->actions) r.fresh = false;
  sweep();
}

void ActionManager::sweep() {
  std::vector<RefPtr<Node>> released;  // drop targets only after the lists are consistent
  for (auto& entry : targets_) {
    if (!entry) continue;
    auto& acts = entry->actions;
    acts.erase(std::remove_if(acts.begin(), acts.end(), [](const Running& r) { return r.dead; }), acts.end());
  }
  auto it = std::remove_if(targets_.begin(), targets_.end(), [&](std::unique_ptr<TargetEntry>& e) {
    if (!e) return true;
    if (!e->actions.empty()) return false;
    index_.erase(e->target.get());
    released.push_back(std::move(e->target));
    return true;
  });
  targets_.erase(it, targets_.end());
  for (size_t i = 0; i < targets_.size(); ++i) targets_[i]->position = i;
  released.clear();
}

}  // namespace engine
