/*
 * Maps property names to enum values, works out a track's value at a given time, and moves values
 * between tracks and nodes. valueAt yields a TrackValue that applyTrackValue writes to the node,
 * while readTrackValue packs a node's current state into the same layout, so it can be written
 * back later. For a sprite frame both cast the node to Sprite unchecked, so nodeHasTrackProperty
 * must have accepted the node first.
 */
#include "engine/io/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Frames of 1/60 s add up to slightly less than a key's decimal time.
constexpr float kKeyEpsilon = 1e-5f;

struct PropertyName {
  const char* name;
  TrackProperty property;
};

constexpr PropertyName kPropertyNames[] = {
    {"position", TrackProperty::Position},       {"scale", TrackProperty::Scale},
    {"scaleX", TrackProperty::ScaleX},           {"scaleY", TrackProperty::ScaleY},
    {"rotation", TrackProperty::Rotation},       {"opacity", TrackProperty::Opacity},
    {"visible", TrackProperty::Visible},         {"color", TrackProperty::Color},
    {"spriteFrame", TrackProperty::SpriteFrame},
};

float lerp(float a, float b, float u) { return a + (b - a) * u; }

// These have no in-between value, and lerp blends only x, y and z, so a blend would lose the
// picture path.
bool isStepped(TrackProperty property) {
  return property == TrackProperty::Visible || property == TrackProperty::SpriteFrame;
}

}  // namespace

// Clamping comes before the cast so that out-of-range numbers saturate instead of wrapping: 300
// gives 255, -4 gives 0, 127.5 rounds to 128.
uint8_t trackChannel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }

// The match is exact and case-sensitive; an unknown name leaves out untouched.
bool trackPropertyByName(const std::string& name, TrackProperty& out) {
  for (const auto& entry : kPropertyNames)
    if (name == entry.name) {
      out = entry.property;
      return true;
    }
  return false;
}

bool nodeHasTrackProperty(const Node* node, TrackProperty property) {
  return property != TrackProperty::SpriteFrame || dynamic_cast<const Sprite*>(node);
}

bool TimelineTrack::valueAt(float time, TrackValue& out) const {
  if (!keys) return false;
  const std::vector<TimelineKey>& list = *keys;
  if (list.empty() || time + kKeyEpsilon < list.front().time) return false;
  // Finds the last key already reached: with keys at 0, 1 and 2 s, time 1.5 stops at index 1. The
  // search starts afresh on each call, so times may come in any order.
  size_t i = 0;
  while (i + 1 < list.size() && list[i + 1].time <= time + kKeyEpsilon) ++i;
  const TimelineKey& from = list[i];
  // The key's value is taken whole past the last key, for stepped properties, and on the key
  // itself. The last case also covers a time just short of the key, where the fraction below would
  // be negative.
  if (i + 1 == list.size() || isStepped(property) || std::fabs(time - from.time) <= kKeyEpsilon) {
    out = from.value;
    return true;
  }
  const TimelineKey& to = list[i + 1];
  // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25 before easing. Key times must strictly
  // ascend, or the divisor could be zero.
  float u = ease(from.curve, (time - from.time) / (to.time - from.time));
  out = TrackValue{lerp(from.value.x, to.value.x, u), lerp(from.value.y, to.value.y, u),
                   lerp(from.value.z, to.value.z, u)};
  return true;
}

TrackValue readTrackValue(const Node* node, TrackProperty property) {
  switch (property) {
    case TrackProperty::Position: return {node->getPositionX(), node->getPositionY()};
    case TrackProperty::Scale: return {node->getScaleX(), node->getScaleY()};
    case TrackProperty::ScaleX: return {node->getScaleX()};
    case TrackProperty::ScaleY: return {node->getScaleY()};
    case TrackProperty::Rotation: return {node->getRotation()};
    case TrackProperty::Opacity: return {float(node->getOpacity())};
    case TrackProperty::Visible: return {node->isVisible() ? 1.0f : 0.0f};
    case TrackProperty::Color: {
      const Color3B& c = node->getColor();
      return {float(c.r), float(c.g), float(c.b)};
    }
    case TrackProperty::SpriteFrame: {
      const Texture* texture = static_cast<const Sprite*>(node)->getTexture();
      // No texture reads as an empty path, which applyTrackValue turns back into no texture.
      return TrackValue(texture ? texture->getKey() : std::string());
    }
  }
  return {};
}

void applyTrackValue(Node* node, TrackProperty property, const TrackValue& v) {
  switch (property) {
    case TrackProperty::Position: node->setPosition(v.x, v.y); break;
    case TrackProperty::Scale: node->setScale(v.x, v.y); break;
    case TrackProperty::ScaleX: node->setScaleX(v.x); break;
    // A single-number property keeps its number in x, even when it drives the y axis.
    case TrackProperty::ScaleY: node->setScaleY(v.x); break;
    case TrackProperty::Rotation: node->setRotation(v.x); break;
    case TrackProperty::Opacity: node->setOpacity(trackChannel(v.x)); break;
    case TrackProperty::Visible: node->setVisible(v.x != 0); break;
    case TrackProperty::Color: node->setColor(Color3B(trackChannel(v.x), trackChannel(v.y), trackChannel(v.z))); break;
    case TrackProperty::SpriteFrame: {
      auto* sprite = static_cast<Sprite*>(node);
      if (v.picture.empty())
        sprite->setTexture(static_cast<Texture*>(nullptr));
      else
        sprite->setSpriteFrame(v.picture);
      break;
    }
  }
}

}  // namespace engine
