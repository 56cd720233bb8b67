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
    if (waiting.read.root->getNumberOfRunningActions() != int(waiting.rootActions)) {
      waiting.read.root->cleanup();
      waiting = Waiting();
      clear();
    }
  }
  if (!waiting.read.root) waiting.read = make_();
  if (recycling_ && waiting.read.root) {
    if (!waiting.made) waiting.made = std::make_unique<LayoutStockSnapshot>(waiting.read.root.get());
    lent_.push_back(Lent{waiting.read, std::move(waiting.made)});
  }
  return std::move(waiting.read);
}

void LayoutStock::fill(size_t count, size_t mostMade) {
  if (ready_.size() >= count) return;
  Conditions current = now(true);
  if (current.document != madeUnder_.document || !current.sameSetting(madeUnder_)) {
    clear();
    madeUnder_ = current;
  }
  // Handing reads out then costs no allocation.
  if (recycling_) lent_.reserve(count);
  // A file that cannot be read is its users' to report, when they read it.
  if (!current.document || current.document == refused_) return;
  for (size_t made = 0; ready_.size() < count && made < mostMade; ++made)
    if (!keep(make_(), nullptr)) {
      refused_ = current.document;
      return;
    }
}

bool LayoutStock::keep(Read read, std::unique_ptr<LayoutStockSnapshot> made) {
  if (!read.root) return false;
  if (anyScheduled(*Director::getInstance()->getScheduler(), read.root)) {
    read.root->cleanup();
    return false;
  }
  if (recycling_ && !made) made = std::make_unique<LayoutStockSnapshot>(read.root.get());
  size_t actions = size_t(read.root->getNumberOfRunningActions());
  ready_.push_back(Waiting{std::move(read), actions, std::move(made)});
  return true;
}

bool LayoutStock::done(const Lent& lent) {
  // The parent's hold and any user's are gone: only this list and the
  // snapshot hold it.
  return !lent.read.root->getParent() && lent.read.root->getReferenceCount() == 2;
}

size_t LayoutStock::reclaim(size_t count, size_t mostReset) {
  const Scheduler& scheduler = *Director::getInstance()->getScheduler();
  size_t reset = 0;
  size_t kept = 0;
  for (size_t i = 0; i < lent_.size(); ++i) {
    Lent& lent = lent_[i];
    // A timer stopped this frame leaves the scheduler on its next sweep.
    const bool back = done(lent) && !anyScheduled(scheduler, lent.read.root);
    if (back && ready_.size() >= count) {
      lent.read.root->cleanup();
      lent = Lent();  // let go: the last holds on the tree
      continue;
    }
    if (back && reset < mostReset) {
      lent.made->restore();
      ++reset;
      keep(std::move(lent.read), std::move(lent.made));
      continue;
    }
    if (kept != i) lent_[kept] = std::move(lent);
    ++kept;
  }
  lent_.resize(kept);
  return reset;
}

void LayoutStock::clear() {
  // Their held actions would keep them alive.
  for (Waiting& waiting : ready_) waiting.read.root->cleanup();
  ready_.clear();
  // Ones still out stay their users'; ones back are let go.
  for (Lent& lent : lent_)
    if (done(lent)) lent.read.root->cleanup();
  lent_.clear();
}

}  // namespace engine
