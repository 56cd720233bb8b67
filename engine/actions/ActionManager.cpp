#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {

namespace {
// Room for a busy screen's animated nodes from the start.
constexpr size_t kReservedTargets = 512;
}  // namespace

ActionManager::ActionManager() {
  targets_.reserve(kReservedTargets);
  dirty_.reserve(kReservedTargets);
  released_.reserve(kReservedTargets);
  dropped_.reserve(kReservedTargets);
}

// What is left goes as a sweep drops it: the actions, then the nodes.
ActionManager::~ActionManager() { removeAllActions(); }

Action* ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return action;
  if (!target->actions_) target->actions_ = new NodeActions;
  NodeActions& actions = *target->actions_;
  if (!actions.listed) {
    // Held while it has actions, and last in the list as a node new to them.
    target->retain();
    actions.listed = true;
    actions.position = uint32_t(targets_.size());
    targets_.push_back(target);
  }
  action->retain();
  actions.push(RunningAction::added(action, updating_ ? updates_ : 0));
  action->startWithTarget(target);
  return action;
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // A running action knows its target, and a stopped one has none: a
  // timeline stopping its finished tracks then walks no other node.
  Node* target = action->getTarget();
  if (!target) return;
  if (listed(target) && killAction(target, action)) return;
  for (Node* node : targets_)
    if (node && killAction(node, action)) return;
}

bool ActionManager::killAction(Node* target, Action* action) {
  NodeActions& actions = *target->actions_;
  for (size_t i = 0; i < actions.size(); ++i) {
    RunningAction& r = actions[i];
    if (r.action == action && !r.dead()) {
      kill(target, r);
      if (!updating_) sweep();
      return true;
    }
  }
  return false;
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (NodeActions* actions = listed(target))
    for (size_t i = 0; i < actions->size(); ++i) {
      RunningAction& r = (*actions)[i];
      if (!r.dead() && r.action->getTag() == tag) {
        kill(const_cast<Node*>(target), r);
        break;
      }
    }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  NodeActions* actions = listed(target);
  if (!actions) return;
  Node* node = const_cast<Node*>(target);
  if (updating_ || sweeping_) {
    for (size_t i = 0; i < actions->size(); ++i)
      if (!(*actions)[i].dead()) kill(node, (*actions)[i]);
    return;
  }
  // A stop may stop other actions, whose sweep can drop the node.
  RefPtr<Node> keep(node);
  for (size_t i = 0; i < actions->size(); ++i) {
    RunningAction& r = (*actions)[i];
    if (r.dead()) continue;
    r.kill();
    r.action->stop();
  }
  if (!actions->listed) return;
  // Only this node changed: searching or sweeping the list per node made
  // removing many animated nodes quadratic. The node leaves its place
  // empty for the next sweep.
  targets_[actions->position] = nullptr;
  ++holes_;
  actions->listed = false;
  if (actions->dirty) {
    actions->dirty = false;
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), node), dirty_.end());
  }
  // Out of every list first: whatever the releases run (destructors,
  // captured nodes going) finds the node without actions.
  if (actions->size() == 1) {
    Action* only = (*actions)[0].action;
    actions->shrinkTo(0);
    only->release();
  } else {
    const size_t base = dropped_.size();
    for (size_t i = 0; i < actions->size(); ++i) dropped_.push_back((*actions)[i].action);
    actions->shrinkTo(0);
    for (size_t i = base; i < dropped_.size(); ++i) dropped_[i]->release();
    dropped_.resize(base);
  }
  node->release();  // the list's hold; `keep` lets go last
}

void ActionManager::removeAllActions() {
  for (Node* node : targets_) {
    if (!node) continue;
    NodeActions& actions = *node->actions_;
    for (size_t i = 0; i < actions.size(); ++i) actions[i].kill();
    markDirty(node);
  }
  if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (NodeActions* actions = listed(target))
    for (size_t i = 0; i < actions->size(); ++i) {
      RunningAction& r = (*actions)[i];
      if (!r.dead() && r.action->getTag() == tag) return r.action;
    }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  NodeActions* actions = listed(target);
  if (!actions) return 0;
  size_t running = 0;
  for (size_t i = 0; i < actions->size(); ++i) running += !(*actions)[i].dead();
  return running;
}

void ActionManager::kill(Node* target, RunningAction& running) {
  running.kill();
  running.action->stop();
  markDirty(target);
}

void ActionManager::markDirty(Node* target) {
  NodeActions& actions = *target->actions_;
  if (actions.dirty) return;
  actions.dirty = true;
  dirty_.push_back(target);
}

void ActionManager::update(float dt) {
  updating_ = true;
  ++updates_;
  // Index loops: new targets and actions are appended and skipped this
  // frame; nothing leaves the lists before the sweep.
  size_t targetCount = targets_.size();
  for (size_t ti = 0; ti < targetCount; ++ti) {
    Node* target = targets_[ti];
    if (!target) continue;
    // Off the running scene its actions wait.
    if (!target->isRunning()) continue;
    NodeActions& actions = *target->actions_;
    for (size_t ai = 0; ai < actions.size(); ++ai) {
      if (actions[ai].dead() || actions[ai].addedIn(updates_)) continue;
      Action* action = actions[ai].action;
      action->retain();
      action->step(dt);
      // The step may have stopped it (or all of the target's actions).
      if (!actions[ai].dead() && action->isDone()) kill(target, actions[ai]);
      action->release();
    }
  }
  updating_ = false;
  sweep();
}

void ActionManager::dropDead(NodeActions& actions) {
  const size_t base = dropped_.size();
  const size_t count = actions.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const RunningAction r = actions[i];
    if (r.dead()) {
      dropped_.push_back(r.action);
      continue;
    }
    if (kept != i) actions[kept] = r;
    ++kept;
  }
  actions.shrinkTo(kept);
  for (size_t i = base; i < dropped_.size(); ++i) dropped_[i]->release();
  dropped_.resize(base);
}

void ActionManager::sweep() {
  // Only nodes that lost actions change: most animated nodes keep theirs
  // for many frames, and a walk through all of them per frame was a good
  // part of a quiet frame. A nested sweep (a released action stopping
  // others) leaves the work to this one.
  if (sweeping_) return;
  sweeping_ = true;
  // Nodes are released only after the lists are consistent; a sweep run
  // by those releases finds a list of its own.
  std::vector<Node*> released = std::move(released_);
  released_.clear();
  // In list order, as a full walk would release them.
  std::sort(dirty_.begin(), dirty_.end(),
            [](const Node* a, const Node* b) { return a->actions_->position < b->actions_->position; });
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Node* target = dirty_[i];
    NodeActions& actions = *target->actions_;
    actions.dirty = false;
    // Marked again by a release after this sweep had emptied it.
    if (!actions.listed) continue;
    dropDead(actions);
    if (!actions.empty()) continue;
    actions.listed = false;
    targets_[actions.position] = nullptr;
    released.push_back(target);
    ++holes_;
  }
  dirty_.clear();
  if (holes_ > 0) {
    size_t kept = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
      Node* target = targets_[i];
      if (!target) continue;
      if (kept != i) {
        targets_[kept] = target;
        target->actions_->position = uint32_t(kept);
      }
      ++kept;
    }
    targets_.resize(kept);
    holes_ = 0;
  }
  sweeping_ = false;
  for (Node* target : released) target->release();
  released.clear();
  if (released_.empty()) released_ = std::move(released);
}

}  // namespace engine
