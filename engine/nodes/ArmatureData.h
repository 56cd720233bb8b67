#pragma once
// An armature as read from our JSON format (docs/armature-format.md): a
// tree of bones, each showing one picture, and named movements made of
// keyframe tracks. Plain data plus the sampling of a movement at a frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A bone's local transform in its parent bone's frame.
struct BonePose {
  Vec2 position;
  float rotation = 0;  // degrees clockwise
  float scaleX = 1, scaleY = 1;
  float opacity = 255;

  static BonePose lerp(const BonePose& a, const BonePose& b, float t);
};

struct BoneData {
  std::string name;
  std::string parent;  // empty for a root bone
  int parentIndex = -1;
  std::string picture;     // may be empty: a bone that only carries children
  Vec2 pivot{0.5f, 0.5f};  // the point of the picture on the joint, as fractions
  int z = 0;               // among the bone's siblings; the parent's picture is at 0
  BonePose rest;
};

enum class BoneProperty { Position, Rotation, Scale, Opacity };

struct BoneKeyframe {
  float frame = 0;
  Vec2 value;          // one number in x for rotation and opacity
  std::string easing;  // towards the next key (easeByName), empty = linear
};

// Position and rotation add to the rest pose, scale multiplies it, opacity
// replaces it. Before the first key the first value holds, after the last
// the last one.
struct BoneTrack {
  int bone = -1;
  BoneProperty property = BoneProperty::Position;
  std::vector<BoneKeyframe> keys;  // ascending frames

  Vec2 sample(float frame) const;
};

struct MovementData {
  std::string name;
  float frames = 1;  // duration; a loop wraps here
  bool loop = false;
  float blend = 0;  // frames to ease over from the previous pose
  std::vector<BoneTrack> tracks;
};

struct ArmatureData {
  std::string name;
  Size size;                    // the armature node's content size
  float frameRate = 60;         // frames per second of every movement
  std::vector<BoneData> bones;  // parents before their children
  std::vector<MovementData> movements;

  int boneIndex(const std::string& bone) const;
  const MovementData* findMovement(const std::string& movement) const;
  std::vector<BonePose> restPose() const;
  // Every bone's pose at `frame` of `movement`.
  std::vector<BonePose> poseAt(const MovementData& movement, float frame) const;
};

// `path` is found through FileUtils. A missing or malformed file logs one
// line naming it and the fault and gives nothing.
std::shared_ptr<const ArmatureData> loadArmatureData(const std::string& path);
std::shared_ptr<const ArmatureData> parseArmatureData(const std::string& json, const std::string& source);

}  // namespace engine
