#pragma once
// Reads of one effect layout kept for a whole level and drawn by one node,
// for effects started by the dozen (a burst and a score per cleared candy).
// Starting one shows a free read at a point and plays its autoplay
// timeline from the beginning; the batch's one update steps every playing
// read along it (the values, callbacks and timing of a read run by its own
// timeline manager: time-0 values at once, the first step on the next
// frame, callbacks on the frame that reaches them) and puts the read away
// on the frame its timeline ends, back at its time-0 values: a free read
// is ready to show, so a start writes only its position and its own few
// words. The file's particle systems become one burst system each, drawn
// after the reads; a file with nothing else to play needs one read only,
// to find its emitters, and its starts touch no read. So a start adds no
// node, builds no action and schedules nothing.
//
// Limits: reads never enter the scene, so their nodes run no actions,
// timers or touches of their own; a timeline plays once (its "next" is not
// followed); emitters are taken as unturned and unscaled in their read,
// and a read's root as the file places it.
// The reads are made for the search paths and visible size of the level.
//
//   auto puffs = engine::LayoutBatch::create("ui/puff.ccbi", this);
//   board->addChild(puffs, kEffectZ);
//   puffs->fill(81);                      // at level start
//   puffs->start(candy->getPosition());   // in the removal pass
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/LoaderRegistry.h"
#include "engine/io/Timeline.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutBatch : public Node {
 public:
  // Reads of `file` by a LayoutReader with these loaders, for `owner`
  // (non-owning: it must outlive the batch).
  static RefPtr<LayoutBatch> create(const std::string& file, Ref* owner, LoaderRegistry loaders = LoaderRegistry());

  // Makes reads until `count` are free, at most `mostMade` of them now.
  void fill(size_t count, size_t mostMade = std::numeric_limits<size_t>::max());
  // Shows a free read (made now when none is free) at `position`, in the
  // batch's space, and starts the file's bursts there. The read is the
  // caller's to set up (a text, a font) until its timeline ends; null when
  // the file cannot be read (the reader said why). A file with no timeline
  // to play shows nothing but its bursts: the one read it keeps comes back
  // as it is.
  Node* start(const Vec2& position);

  size_t getFreeCount() const { return free_.size(); }
  size_t getPlayingCount() const { return playing_.size(); }
  const std::string& getFile() const { return file_; }
  // The first read made, to look at what the file makes; null before.
  const Node* getFirstRead() const { return parts_.empty() ? nullptr : parts_.front().root.get(); }
  // The burst systems standing in for the file's emitters, in file order.
  const std::vector<RefPtr<ParticleSystem>>& getBurstSystems() const { return bursts_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(DisplayList& list, const VisitState& state) override;

 private:
  LayoutBatch(std::string file, Ref* owner, LoaderRegistry loaders);

  // A track's time-0 value, on its node in one read, in the setter's own
  // terms: a reset sets them without a look at the track.
  struct StartValue {
    Node* node;  // in the read's tree, which holds it
    TrackProperty property;
    float x, y;
    uint8_t channels[3];  // opacity in the first; a colour's three
    uint32_t track;       // into startValues_, for a picture
  };
  // Reads started in one update: they play the same timeline from the
  // same time with the same steps, so they keep one clock and end together.
  struct Run {
    uint64_t startUpdate;  // the scheduler update they started in
    uint32_t count;        // reads, next in playing_ after the earlier runs'
    uint32_t nextCallback = 0;
    double elapsed = 0;
  };
  // What holds a read and puts it back at time 0, kept apart from the
  // starts' memory.
  struct ReadParts {
    RefPtr<Node> root;
    std::shared_ptr<const Timeline> timeline;  // bound to this read's callbacks
    std::vector<StartValue> starts;
  };
  struct Emitter {
    Vec2 offset;  // from the read's position, in the batch's space
  };
  bool makeRead();
  void applyStarts(const ReadParts& parts) const;
  void applyStart(const StartValue& start) const;
  void takeEmitters(Node* root, Node* node, const AffineTransform& toRoot);
  // Steps the run whose reads begin at playing_[first] one frame; true on
  // the frame its timeline ends.
  bool step(size_t run, size_t first, float dt);

  std::string file_;
  Ref* owner_;  // non-owning, see create
  LoaderRegistry loaders_;
  std::vector<Node*> roots_;      // of each read, held by parts_: all a start reads of it
  std::vector<ReadParts> parts_;  // by roots_' order
  // Learnt from the first read: whether reads have a timeline to play, as
  // every read of one file does alike.
  bool plays_ = false;
  std::vector<uint32_t> free_;      // indices into roots_, the last one next
  std::vector<uint32_t> playing_;   // in start order, which is draw order
  std::vector<Run> runs_;           // of playing_, in its order
  std::vector<TrackValue> values_;  // a step's, one per track
  std::vector<bool> valued_;        // whether a step's track sets its value
  // What each track's property shows at time 0 of a fresh read, the same
  // for every read: its first key, or the file's value where it starts later.
  std::vector<TrackValue> startValues_;
  bool startValuesTaken_ = false;
  std::vector<Emitter> emitters_;
  std::vector<RefPtr<ParticleSystem>> bursts_;  // by emitters_' order, children of the batch
  bool emittersTaken_ = false;
};

}  // namespace engine
