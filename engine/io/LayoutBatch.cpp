#include "engine/io/LayoutBatch.h"

#include <algorithm>

#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the interval actions use

}  // namespace

LayoutBatch::LayoutBatch(std::string file, Ref* owner, LoaderRegistry loaders)
    : file_(std::move(file)), owner_(owner), loaders_(std::move(loaders)) {}

RefPtr<LayoutBatch> LayoutBatch::create(const std::string& file, Ref* owner, LoaderRegistry loaders) {
  return RefPtr<LayoutBatch>::adopt(new LayoutBatch(file, owner, std::move(loaders)));
}

void LayoutBatch::fill(size_t count, size_t mostMade) {
  // Starts then cost no allocation.
  playing_.reserve(std::max(playing_.capacity(), reads_.size() + count));
  for (size_t made = 0; free_.size() < count && made < mostMade; ++made)
    if (!makeRead()) return;
  for (const RefPtr<ParticleSystem>& system : bursts_) system->reserveBursts(count);
}

bool LayoutBatch::makeRead() {
  LayoutReader reader(loaders_);
  Read read;
  read.root = reader.readNodeGraphFromFile(file_, owner_);
  if (!read.root) return false;
  if (TimelineManager* timelines = reader.getAnimationManager()) {
    // The batch plays the timeline itself: the manager's held run goes.
    timelines->stopTimeline();
    std::shared_ptr<const Timeline> autoplay = timelines->getTimeline(timelines->getAutoplayTimelineName());
    if (autoplay && (!autoplay->tracks.empty() || !autoplay->callbacks.empty())) read.timeline = std::move(autoplay);
  }
  if (read.timeline && !startValuesTaken_) {
    startValuesTaken_ = true;
    for (const TimelineTrack& track : read.timeline->tracks) {
      TrackValue value;
      if (!track.valueAt(0, value)) value = readTrackValue(track.target(read.root), track.property);
      startValues_.push_back(std::move(value));
    }
  }
  if (read.timeline) {
    const std::vector<TimelineTrack>& tracks = read.timeline->tracks;
    read.starts.reserve(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
      const TrackValue& value = startValues_[i];
      read.starts.push_back(StartValue{tracks[i].target(read.root),
                                       tracks[i].property,
                                       value.x,
                                       value.y,
                                       {trackChannel(value.x), trackChannel(value.y), trackChannel(value.z)},
                                       uint32_t(i)});
    }
  }
  if (!emittersTaken_) {
    emittersTaken_ = true;
    takeEmitters(read.root, read.root, AffineTransform::identity());
  }
  // The burst systems emit for every read.
  read.root->findDescendant([](Node* node) {
    if (dynamic_cast<ParticleSystem*>(node)) node->setVisible(false);
    return false;
  });
  free_.push_back(uint32_t(reads_.size()));
  reads_.push_back(std::move(read));
  return true;
}

void LayoutBatch::takeEmitters(Node* root, Node* node, const AffineTransform& toRoot) {
  const AffineTransform here = node == root ? toRoot : toRoot.concat(node->getNodeToParentTransform());
  if (auto* system = dynamic_cast<ParticleSystem*>(node); system && node != root) {
    RefPtr<ParticleSystem> bursts = ParticleSystem::createForBursts(system->getConfig(), system->getTexture());
    if (bursts) {
      // From the root's position, in the batch's space: the root's own
      // scale and turn are the file's for every read.
      emitters_.push_back(Emitter{root->getNodeToParentTransform().apply(here.apply(Vec2())) - root->getPosition()});
      addChild(bursts);
      bursts_.push_back(bursts);
    }
  }
  for (const auto& child : node->getChildren()) takeEmitters(root, child, here);
}

Node* LayoutBatch::start(const Vec2& position) {
  if (free_.empty() && !makeRead()) return nullptr;
  const uint32_t index = free_.back();
  free_.pop_back();
  Read& read = reads_[index];
  Node* root = read.root.get();
  root->setPosition(position);
  for (size_t i = 0; i < emitters_.size(); ++i) bursts_[i]->burstAt(position + emitters_[i].offset);
  if (!read.timeline) {
    free_.push_back(index);
    return root;
  }
  for (const StartValue& value : read.starts) applyStart(value);
  read.elapsed = 0;
  read.nextCallback = 0;
  read.startUpdate = Director::getInstance()->getScheduler()->getUpdateCount();
  playing_.push_back(index);
  return root;
}

void LayoutBatch::applyStart(const StartValue& start) const {
  Node* node = start.node;
  switch (start.property) {
    case TrackProperty::Position: node->setPosition(start.x, start.y); break;
    case TrackProperty::Scale: node->setScale(start.x, start.y); break;
    case TrackProperty::ScaleX: node->setScaleX(start.x); break;
    case TrackProperty::ScaleY: node->setScaleY(start.x); break;
    case TrackProperty::Rotation: node->setRotation(start.x); break;
    case TrackProperty::Opacity: node->setOpacity(start.channels[0]); break;
    case TrackProperty::Visible: node->setVisible(start.x != 0); break;
    case TrackProperty::Color:
      node->setColor(Color3B(start.channels[0], start.channels[1], start.channels[2]));
      break;
    case TrackProperty::SpriteFrame: applyTrackValue(node, start.property, startValues_[start.track]); break;
  }
}

bool LayoutBatch::step(size_t index, float dt) {
  Read& read = reads_[index];
  const Timeline& timeline = *read.timeline;
  read.elapsed += dt;
  const bool ends = timeline.duration <= 0 || read.elapsed + kTimeEpsilon >= timeline.duration;
  const float now = ends ? timeline.duration : float(read.elapsed);
  Node* root = read.root.get();
  for (const TimelineTrack& track : timeline.tracks) {
    TrackValue value;
    if (track.valueAt(now, value)) applyTrackValue(track.target(root), track.property, value);
  }
  // A callback may start reads of this batch: the list may grow under us.
  RefPtr<Node> hold(root);
  std::shared_ptr<const Timeline> keep = read.timeline;
  for (size_t next = read.nextCallback; next < keep->callbacks.size(); ++next) {
    const TimelineCallbackKey& key = keep->callbacks[next];
    if (key.time > now + kTimeEpsilon) break;
    reads_[index].nextCallback = next + 1;
    if (key.callback) key.callback(root);
  }
  return ends;
}

void LayoutBatch::onEnter() {
  Node::onEnter();
  // Once for the level: an idle step costs next to nothing.
  scheduleUpdate();
}

void LayoutBatch::update(float dt) {
  if (playing_.empty()) return;
  RefPtr<Node> keepAlive(this);  // a callback may drop the last other hold
  const uint64_t now = Director::getInstance()->getScheduler()->getUpdateCount();
  const size_t count = playing_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = playing_[i];
    const bool ended = reads_[index].startUpdate < now && step(index, dt);
    if (ended)
      free_.push_back(index);
    else
      playing_[kept++] = index;
  }
  // Reads a callback started play on after the others.
  playing_.erase(playing_.begin() + std::ptrdiff_t(kept), playing_.begin() + std::ptrdiff_t(count));
}

void LayoutBatch::draw(DisplayList& list, const VisitState& state) {
  for (uint32_t index : playing_) reads_[index].root->visit(list, state);
}

}  // namespace engine
