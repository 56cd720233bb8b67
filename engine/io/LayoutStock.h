#pragma once
// Reads of one layout file made ahead of need, for a file read in bursts (a
// burst and a score per cleared candy, a candy per refilled cell): taking a
// read from the stock costs next to nothing, and the stock is filled when
// there is time. A stocked read is made exactly as its user would make it
// and waits detached, its autoplay timeline started but held, like any read
// until it is added to the running scene. So it is the read its user would
// make when taking it, as long as what a read depends on stays the same:
// the stock is dropped when the file, the search paths or the visible size
// change, or when the director dropped the held actions (a reset). A read
// that leaves an update or a timer behind is never kept: its place among
// the others would differ.
//
//   engine::LayoutStock fuses = engine::LayoutStock::ofReads("game/fuse.ccbi", this);
//   fuses.fill(9);                                   // at level start
//   engine::LayoutStock::Read fuse = fuses.take();   // in the move
//   fuses.fill(9, 1);                                // later frames, a read each
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/io/LoaderRegistry.h"
#include "engine/io/TimelineManager.h"

namespace engine {

struct LayoutDocument;

class LayoutStock {
 public:
  struct Read {
    RefPtr<Node> root;  // null when the file could not be read (its user was told why)
    RefPtr<TimelineManager> timelines;
  };
  // Makes one read the way its user does.
  using Make = std::function<Read()>;

  LayoutStock(std::string file, Make make);
  ~LayoutStock() { clear(); }
  LayoutStock(LayoutStock&&) = default;
  LayoutStock& operator=(LayoutStock&&) = delete;
  // Reads of `file` by a LayoutReader with these loaders, for `owner`
  // (non-owning: it must outlive the stock).
  static LayoutStock ofReads(const std::string& file, Ref* owner, LoaderRegistry loaders = LoaderRegistry());

  // A waiting read, or one made now when none waits.
  Read take();
  // Makes reads until `count` wait, at most `mostMade` of them.
  void fill(size_t count, size_t mostMade = std::numeric_limits<size_t>::max());
  void clear();
  size_t size() const { return ready_.size(); }
  const std::string& file() const { return file_; }

 private:
  // What the waiting reads were made under.
  struct Conditions {
    std::shared_ptr<const LayoutDocument> document;
    uint64_t searchPaths = 0;
    Size visibleSize;
    // All but the document, which costs a look at the file.
    bool sameSetting(const Conditions& other) const;
  };
  struct Waiting {
    Read read;
    size_t rootActions = 0;  // fewer at take: the director dropped them
  };
  Conditions now(bool withDocument) const;
  // Keeps `read` unless it left something scheduled.
  bool keep(Read read);

  std::string file_;
  Make make_;
  Conditions madeUnder_;
  std::deque<Waiting> ready_;
  // A document whose reads fail or cannot be kept is not tried again.
  std::shared_ptr<const LayoutDocument> refused_;
};

}  // namespace engine
