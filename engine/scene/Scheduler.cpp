/*
 * Runs per-frame updates and delayed or repeating callbacks for targets, all driven by update(dt).
 * Scheduling goes through add, which retires a live entry with the same target, key and kind and
 * then appends a new one, to entries_ normally or to pending_ while an update is running. Removal
 * only marks entries dead, so the loops in update can keep their indices and references while
 * callbacks change the schedule. At the end of update, dead entries are swept out and pending_ is
 * merged in. entriesPerTarget_ counts the entries in both lists, so a target without any is
 * dismissed with one look-up.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Room for a busy screen's timers and updates, so a move that starts many
// effects does not grow (and move) the lists.
constexpr size_t kReservedEntries = 256;

// The key of every per-frame update.
const std::string& noKey() {
  static const std::string none;
  return none;
}
}  // namespace

Scheduler::Scheduler() {
  entries_.reserve(kReservedEntries);
  pending_.reserve(kReservedEntries);
}

Scheduler::Entry* Scheduler::find(const void* target, const std::string& key, bool isUpdate) {
  return hasEntries(target) ? scan(target, key, isUpdate) : nullptr;
}

Scheduler::Entry* Scheduler::scan(const void* target, const std::string& key, bool isUpdate) {
  for (auto* list : {&entries_, &pending_})
    for (auto& e : *list)
      if (!e.dead && e.target == target && e.isUpdate == isUpdate && e.key == key) return &e;
  return nullptr;
}

Scheduler::Entry& Scheduler::add(const void* target, const std::string& key, bool isUpdate, bool paused) {
  // Made in place, with one look-up of the target: effects schedule their
  // update by the dozen in a move.
  unsigned& held = entriesPerTarget_[target];
  // The replaced entry stays in its list and in the count until the next sweep, so a target can
  // briefly count 2 for one live timer.
  if (held > 0)
    if (Entry* old = scan(target, key, isUpdate)) old->dead = true;
  ++held;
  // Growing entries_ during update could move the entry a loop still holds by reference.
  auto& list = updating_ ? pending_ : entries_;
  Entry& e = list.emplace_back();
  e.target = target;
  e.key = key;
  e.isUpdate = isUpdate;
  e.paused = paused;
  return e;
}

void Scheduler::scheduleUpdate(const void* target, Callback fn, bool paused) {
  add(target, noKey(), true, paused).fn = std::move(fn);
}

void Scheduler::scheduleUpdate(Node* node, bool paused) { add(node, noKey(), true, paused).node = node; }

void Scheduler::unscheduleUpdate(const void* target) {
  if (Entry* e = find(target, noKey(), true)) e->dead = true;
}

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
  Entry& e = add(target, key, false, paused);
  e.fn = std::move(fn);
  e.interval = interval;
  e.repeat = repeat;
  e.delay = delay;
  // Without a delay the timer starts in its interval phase: interval 2 first fires once the
  // elapsed time reaches 2, not at once.
  e.delayDone = delay <= 0;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Entry* e = find(target, key, false)) e->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return const_cast<Scheduler*>(this)->find(target, key, false) != nullptr;
}

void Scheduler::forget(const Entry& e) {
  auto it = entriesPerTarget_.find(e.target);
  if (it != entriesPerTarget_.end() && --it->second == 0) entriesPerTarget_.erase(it);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  if (!hasEntries(target)) return;
  for (auto* list : {&entries_, &pending_})
    for (auto& e : *list)
      if (e.target == target) e.dead = true;
}

// System updates are not entries, so they keep running.
void Scheduler::unscheduleAll() {
  for (auto* list : {&entries_, &pending_})
    for (auto& e : *list) e.dead = true;
}

// update skips paused entries before adding dt, so a timer resumes with the elapsed time it had.
void Scheduler::pauseTarget(const void* target) {
  if (!hasEntries(target)) return;
  for (auto* list : {&entries_, &pending_})
    for (auto& e : *list)
      if (e.target == target) e.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
  if (!hasEntries(target)) return;
  for (auto* list : {&entries_, &pending_})
    for (auto& e : *list)
      if (e.target == target) e.paused = false;
}

void Scheduler::sweep() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [this](const Entry& e) {
                                  // remove_if tests each entry exactly once, so the count drops
                                  // once per dead entry.
                                  if (e.dead) forget(e);
                                  return e.dead;
                                }),
                 entries_.end());
}

void Scheduler::update(float dt) {
  ++updates_;
  updating_ = true;
  for (auto& fn : systemUpdates_) fn(dt);
  // Updates first, then timers, each in the order they were scheduled.
  // Index loops: callbacks may schedule (into pending_) but never grow entries_.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.isUpdate || e.dead || e.paused) continue;
    if (e.node) {
      e.node->update(dt);
    } else {
      Callback fn = e.fn;  // the entry may be replaced by its own callback
      fn(dt);
    }
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.isUpdate || e.dead || e.paused) continue;
    e.elapsed += dt;
    if (!e.delayDone) {
      if (e.elapsed + 1e-6 < e.delay) continue;
      // The overshoot counts towards the first interval: with delay 0.5 and dt 0.2, the third
      // frame fires at 0.6 and leaves 0.1.
      e.elapsed -= e.delay;
      e.delayDone = true;
      float since = float(e.delay);
      Callback fn = e.fn;
      ++entries_[i].fired;
      fn(since);
      Entry& after = entries_[i];
      // With repeat 0, the first firing makes fired 1 and ends the timer.
      if (after.repeat != kRepeatForever && after.fired > after.repeat) after.dead = true;
      continue;
    }
    if (e.elapsed + 1e-6 < e.interval) continue;
    float since = float(e.interval > 0 ? e.interval : e.elapsed);
    // A timer fires at most once per update and keeps the surplus: interval 0.25 and dt 1 fire
    // once and leave 0.75 for later frames.
    e.elapsed = e.interval > 0 ? e.elapsed - e.interval : 0;
    Callback fn = e.fn;
    ++e.fired;
    fn(since);
    Entry& after = entries_[i];
    if (!after.dead && after.repeat != kRepeatForever && after.fired > after.repeat) after.dead = true;
  }
  updating_ = false;
  sweep();
  // Entries cancelled before they were merged only need their count released.
  for (auto& e : pending_) {
    if (e.dead)
      forget(e);
    else
      entries_.push_back(std::move(e));
  }
  pending_.clear();
}

}  // namespace engine
