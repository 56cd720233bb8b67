/*
 * Keeps a queue of layout reads made ahead of use. fill() adds reads at the back under recorded
 * conditions, and take() hands out the front one or makes a read on the spot when none waits. Both
 * compare the recorded conditions with the present ones and drop the whole queue on a difference.
 * take() leaves the document out of that comparison, so a changed file is noticed at the next
 * fill().
 */
#include "engine/io/LayoutStock.h"

#include "engine/io/FileUtils.h"
#include "engine/io/LayoutDocumentCache.h"
#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

bool anyScheduled(const Scheduler& scheduler, const Node* node) {
  if (scheduler.hasEntries(node)) return true;
  for (const auto& child : node->getChildren())
    if (anyScheduled(scheduler, child)) return true;
  return false;
}

}  // namespace

bool LayoutStock::Conditions::sameSetting(const Conditions& other) const {
  return searchPaths == other.searchPaths && visibleSize == other.visibleSize;
}

LayoutStock::LayoutStock(std::string file, Make make) : file_(std::move(file)), make_(std::move(make)) {}

LayoutStock LayoutStock::ofReads(const std::string& file, Ref* owner, LoaderRegistry loaders) {
  // The lambda holds its own copies of the name and the registry, but `owner` stays a bare
  // pointer.
  return LayoutStock(file, [file, owner, loaders] {
    LayoutReader reader(loaders);
    Read read;
    read.root = reader.readNodeGraphFromFile(file, owner);
    read.timelines = reader.getAnimationManager();
    return read;
  });
}

LayoutStock::Conditions LayoutStock::now(bool withDocument) const {
  Conditions conditions;
  if (withDocument) conditions.document = LayoutDocumentCache::get(file_);
  conditions.searchPaths = FileUtils::getInstance()->getSearchPathsVersion();
  conditions.visibleSize = Director::getInstance()->getVisibleSize();
  return conditions;
}

LayoutStock::Read LayoutStock::take() {
  if (!ready_.empty() && !madeUnder_.sameSetting(now(false))) clear();
  Waiting waiting;
  if (!ready_.empty()) {
    waiting = std::move(ready_.front());
    ready_.pop_front();
    // A differing count means the held actions are gone, so the reads behind this one are dropped
    // too. Resetting `waiting` leaves its root null, which makes the code below produce a fresh
    // read.
    if (waiting.read.root->getNumberOfRunningActions() != int(waiting.rootActions)) {
      waiting.read.root->cleanup();
      waiting = Waiting();
      clear();
    }
  }
  if (!waiting.read.root) waiting.read = make_();
  return std::move(waiting.read);
}

void LayoutStock::fill(size_t count, size_t mostMade) {
  if (ready_.size() >= count) return;
  Conditions current = now(true);
  if (current.document != madeUnder_.document || !current.sameSetting(madeUnder_)) {
    clear();
    madeUnder_ = current;
  }
  // A file that cannot be read is its users' to report, when they read it.
  if (!current.document || current.document == refused_) return;
  for (size_t made = 0; ready_.size() < count && made < mostMade; ++made)
    if (!keep(make_())) {
      // One failure ends the filling for this document; only a different document object gets
      // another try.
      refused_ = current.document;
      return;
    }
}

bool LayoutStock::keep(Read read) {
  if (!read.root) return false;
  if (anyScheduled(*Director::getInstance()->getScheduler(), read.root)) {
    read.root->cleanup();
    return false;
  }
  // Counted before the move below empties `read`.
  size_t actions = size_t(read.root->getNumberOfRunningActions());
  ready_.push_back(Waiting{std::move(read), actions});
  return true;
}

void LayoutStock::clear() {
  // Their held actions would keep them alive.
  for (Waiting& waiting : ready_) waiting.read.root->cleanup();
  ready_.clear();
}

}  // namespace engine
