#pragma once
// A timeline of a layout document, as read: keyframe tracks that animate
// one property of one node each, and named callbacks at given times. Plain
// data; TimelineManager runs it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/base/Ref.h"
#include "engine/io/LayoutBinding.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TrackProperty { Position, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Color, SpriteFrame };

// A keyed value: numbers in x (pairs in x, y; colours in x, y, z; flags
// 1/0); a sprite frame's picture path in picture.
struct TrackValue {
  TrackValue() = default;
  TrackValue(float x_, float y_ = 0, float z_ = 0) : x(x_), y(y_), z(z_) {}
  explicit TrackValue(std::string picture_) : picture(std::move(picture_)) {}

  float x = 0, y = 0, z = 0;
  std::string picture;
};

struct TimelineKey {
  float time = 0;
  TrackValue value;
  std::string easing;                   // of the segment that starts at this key; empty = linear
  EaseCurve curve = EaseCurve::Linear;  // the easing's curve, found when read
};

struct TimelineTrack {
  std::string nodeId;
  TrackProperty property = TrackProperty::Position;
  // Ascending times. Shared by every read of the document: a read links
  // its own copy of the track, and the keys never change once parsed.
  std::shared_ptr<const std::vector<TimelineKey>> keys;
  // The animated node once the document is read. The root is not held
  // here (it owns the manager that owns this track): onRoot says so.
  RefPtr<Node> node;
  bool onRoot = false;

  Node* target(Node* root) const { return onRoot ? root : node.get(); }
  // The value at `time`; false before the first key, where the track
  // leaves the property as it is. Exact at key times; between keys eased
  // by the earlier key's easing; flags and pictures step from key to key.
  bool valueAt(float time, TrackValue& out) const;
};

struct TimelineCallbackKey {
  float time = 0;
  std::string name;
  std::string target;         // "owner" or "root"
  TimelineCallback callback;  // empty when nobody resolved the name
};

struct Timeline {
  std::string name;
  float duration = 0;
  bool autoplay = false;
  std::string next;  // run when this one completes (itself: loops)
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineCallbackKey> callbacks;  // ascending times
};

using TimelineList = std::vector<std::shared_ptr<Timeline>>;

// Property names as layouts write them ("position", "scaleX", ...).
bool trackPropertyByName(const std::string& name, TrackProperty& out);
// Whether the node has the property (a sprite frame needs a Sprite).
bool nodeHasTrackProperty(const Node* node, TrackProperty property);
TrackValue readTrackValue(const Node* node, TrackProperty property);
void applyTrackValue(Node* node, TrackProperty property, const TrackValue& value);
// A keyed number as a colour or opacity channel, rounded and clamped.
uint8_t trackChannel(float value);

}  // namespace engine
