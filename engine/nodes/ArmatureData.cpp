/*
 * Reads an armature from JSON, checks it and samples its movements. buildArmature reads the bones
 * first, because parents and tracks name bones and are turned into indices on the spot, then the
 * movements with their tracks and keys. A reader that meets a fault throws JsonFault, which
 * abandons the whole armature. Sampling leans on those checks without repeating them: poseAt uses
 * a track's bone index as it stands, and BoneTrack::sample expects keys in strictly ascending
 * order.
 */
#include "engine/nodes/ArmatureData.h"

#include "engine/actions/Easing.h"
#include "engine/io/JsonFile.h"

namespace engine {

// Rotation is mixed as a plain number, not the shorter way round: halfway between 350 and 10
// degrees is 180.
BonePose BonePose::lerp(const BonePose& a, const BonePose& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  BonePose p;
  p.position = Vec2(mix(a.position.x, b.position.x), mix(a.position.y, b.position.y));
  p.rotation = mix(a.rotation, b.rotation);
  p.scaleX = mix(a.scaleX, b.scaleX);
  p.scaleY = mix(a.scaleY, b.scaleY);
  p.opacity = mix(a.opacity, b.opacity);
  return p;
}

// Finds the first key beyond the frame and eases towards it from the key before. With linear keys
// of value 0 at frame 0 and value 20 at frame 10, frame 5 gives t = 0.5 and the value 10.
Vec2 BoneTrack::sample(float frame) const {
  if (keys.empty()) return Vec2();
  if (frame <= keys.front().frame) return keys.front().value;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const BoneKeyframe& a = keys[i];
    const BoneKeyframe& b = keys[i + 1];
    // A frame exactly on a key belongs to the segment that starts there, with t at 0; on the last
    // key the loop runs out and its value is returned.
    if (frame >= b.frame) continue;
    float t = easeByName(a.easing.c_str(), (frame - a.frame) / (b.frame - a.frame));
    return a.value + (b.value - a.value) * t;
  }
  return keys.back().value;
}

// Returns -1 for an unknown name. While a file is being read the list is still growing, so a
// search finds only the bones read so far; the parent and duplicate checks build on that.
int ArmatureData::boneIndex(const std::string& bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return int(i);
  return -1;
}

// The pointer leads into the movements vector, so it holds only while that vector is unchanged.
// ArmatureAnimation keeps one across updates and holds the const data alive beside it.
const MovementData* ArmatureData::findMovement(const std::string& movement) const {
  for (const auto& m : movements)
    if (m.name == movement) return &m;
  return nullptr;
}

std::vector<BonePose> ArmatureData::restPose() const {
  std::vector<BonePose> pose;
  pose.reserve(bones.size());
  for (const auto& bone : bones) pose.push_back(bone.rest);
  return pose;
}

// Starts from the rest pose, so a property without a track keeps its rest value. Tracks are
// applied to rest, not to the pose so far: if two tracks drive the same property of a bone, the
// later one wins and they do not add up. A rest scale of 2 with a sampled 1.5 gives 3.
std::vector<BonePose> ArmatureData::poseAt(const MovementData& movement, float frame) const {
  std::vector<BonePose> pose = restPose();
  for (const BoneTrack& track : movement.tracks) {
    BonePose& p = pose[size_t(track.bone)];
    const BonePose& rest = bones[size_t(track.bone)].rest;
    Vec2 v = track.sample(frame);
    switch (track.property) {
      case BoneProperty::Position: p.position = rest.position + v; break;
      case BoneProperty::Rotation: p.rotation = rest.rotation + v.x; break;
      case BoneProperty::Scale:
        p.scaleX = rest.scaleX * v.x;
        p.scaleY = rest.scaleY * v.y;
        break;
      case BoneProperty::Opacity: p.opacity = v.x; break;
    }
  }
  return pose;
}

// --- reading -------------------------------------------------------------------

namespace {

// A number for both axes, or [x, y].
Vec2 scaleValue(const Json& v, const std::string& what) {
  if (v.is_number()) return Vec2(toNumber(v, what), toNumber(v, what));
  if (!v.is_array() || v.size() != 2) throw JsonFault(what + " must be a number or [x, y]");
  return Vec2(toNumber(v[0], what), toNumber(v[1], what));
}

float opacityValue(const Json& v, const std::string& what) {
  float o = toNumber(v, what);
  if (o < 0 || o > 255) throw JsonFault(what + " must lie in 0..255");
  return o;
}

// The key "name" is accepted but not read here; buildArmature has already read it and fills it in
// afterwards.
BoneData readBone(const Json& o, const ArmatureData& armature) {
  if (!o.is_object()) throw JsonFault("must be an object");
  rejectUnknownKeys(o, {"name", "parent", "picture", "pivot", "z", "position", "rotation", "scale", "opacity"});
  BoneData b;
  b.parent = stringField(o, "parent", "");
  if (!b.parent.empty()) {
    // Only bones already read are searched, and this one is not among them yet. A bone naming
    // itself, a later bone or a cycle therefore fails here, which lets Armature::init create the
    // nodes in a single pass.
    b.parentIndex = armature.boneIndex(b.parent);
    if (b.parentIndex < 0) throw JsonFault("parent " + inQuotes(b.parent) + " is not a bone listed before it");
  }
  b.picture = stringField(o, "picture", "");
  b.pivot = vec2Field(o, "pivot", b.pivot);
  b.z = intField(o, "z", 0);
  b.rest.position = vec2Field(o, "position", Vec2());
  b.rest.rotation = numberField(o, "rotation", 0);
  if (o.contains("scale")) {
    Vec2 s = scaleValue(o["scale"], "\"scale\"");
    b.rest.scaleX = s.x;
    b.rest.scaleY = s.y;
  }
  if (o.contains("opacity")) b.rest.opacity = opacityValue(o["opacity"], "\"opacity\"");
  return b;
}

// A track without "property" arrives here as an empty name and is refused like any unknown one.
BoneProperty propertyNamed(const std::string& name) {
  if (name == "position") return BoneProperty::Position;
  if (name == "rotation") return BoneProperty::Rotation;
  if (name == "scale") return BoneProperty::Scale;
  if (name == "opacity") return BoneProperty::Opacity;
  throw JsonFault("\"property\" must be position, rotation, scale or opacity, not " + inQuotes(name));
}

BoneKeyframe readKey(const Json& k, BoneProperty property, float duration) {
  if (!k.is_array() || k.size() < 2 || k.size() > 3)
    throw JsonFault("must be [frame, value] or [frame, value, easing]");
  BoneKeyframe key;
  key.frame = toNumber(k[0], "the frame");
  // Frame 0 and the full length are both allowed. In a loop of 60 frames a key at 60 is only eased
  // towards, because reaching 60 wraps to frame 0.
  if (key.frame < 0 || key.frame > duration) throw JsonFault("frame " + k[0].dump() + " lies outside the movement");
  switch (property) {
    case BoneProperty::Position: {
      if (!k[1].is_array() || k[1].size() != 2) throw JsonFault("a position must be [x, y]");
      key.value = Vec2(toNumber(k[1][0], "a position"), toNumber(k[1][1], "a position"));
      break;
    }
    case BoneProperty::Scale: key.value = scaleValue(k[1], "a scale"); break;
    case BoneProperty::Rotation: key.value = Vec2(toNumber(k[1], "a rotation"), 0); break;
    case BoneProperty::Opacity: key.value = Vec2(opacityValue(k[1], "an opacity"), 0); break;
  }
  if (k.size() == 3) {
    if (!k[2].is_string()) throw JsonFault("the easing must be a name");
    key.easing = k[2].get<std::string>();
  }
  return key;
}

// The property has to be known before the keys are read, since it decides what shape each key's
// value must have.
BoneTrack readTrack(const Json& o, const ArmatureData& armature, float duration) {
  if (!o.is_object()) throw JsonFault("must be an object");
  rejectUnknownKeys(o, {"bone", "property", "keys"});
  BoneTrack t;
  std::string bone = stringField(o, "bone", "");
  t.bone = armature.boneIndex(bone);
  if (t.bone < 0) throw JsonFault("no bone named " + inQuotes(bone));
  t.property = propertyNamed(stringField(o, "property", ""));
  const Json& keys = requiredField(o, "keys");
  if (!keys.is_array() || keys.empty()) throw JsonFault("\"keys\" must be a non-empty list");
  for (size_t i = 0; i < keys.size(); ++i) {
    inContext("key " + std::to_string(i + 1), [&] { t.keys.push_back(readKey(keys[i], t.property, duration)); });
    // Equal frames are refused too, because sample divides by the distance between neighbouring
    // keys: frames 0, 10, 10 fail at key 3.
    if (i > 0 && t.keys[i].frame <= t.keys[i - 1].frame)
      throw JsonFault("key " + std::to_string(i + 1) + " does not come after the one before it");
  }
  return t;
}

// The length is read before the tracks because each key's frame is checked against it. The name is
// left for buildArmature to fill in.
MovementData readMovement(const Json& o, const ArmatureData& armature) {
  if (!o.is_object()) throw JsonFault("must be an object");
  rejectUnknownKeys(o, {"name", "frames", "loop", "blend", "tracks"});
  MovementData m;
  m.frames = toNumber(requiredField(o, "frames"), "\"frames\"");
  // A shorter loop would wrap thousands of times in one update.
  if (m.frames < 1) throw JsonFault("\"frames\" must be at least 1");
  m.loop = boolField(o, "loop", false);
  m.blend = numberField(o, "blend", 0);
  if (m.blend < 0) throw JsonFault("\"blend\" must not be negative");
  // A missing list counts as empty, giving a movement that holds the rest pose for its length. The
  // conditional produces a temporary, which the const reference keeps alive until the function
  // returns.
  const Json& tracks = o.contains("tracks") ? o["tracks"] : Json::array();
  if (!tracks.is_array()) throw JsonFault("\"tracks\" must be a list");
  for (size_t i = 0; i < tracks.size(); ++i)
    inContext("track " + std::to_string(i + 1), [&] { m.tracks.push_back(readTrack(tracks[i], armature, m.frames)); });
  return m;
}

// Far above what a puppet needs; names are looked up by scanning, so a file
// listing thousands would take minutes to read.
constexpr size_t kMostBones = 256, kMostMovements = 256;
// Every update advances a movement by its frames per second; faster than
// this a loop would wrap thousands of times in one update.
constexpr float kFastestFrameRate = 1000;

// Fills the armature in place, so each lookup by name sees what has been read before it. Since a
// fault leaves by exception, a half-filled armature is never returned.
std::shared_ptr<ArmatureData> buildArmature(const Json& o) {
  if (!o.is_object()) throw JsonFault("the armature must be a JSON object");
  rejectUnknownKeys(o, {"armature", "size", "frameRate", "bones", "movements"});
  auto a = std::make_shared<ArmatureData>();
  a->name = stringField(o, "armature", "");
  if (a->name.empty()) throw JsonFault("missing \"armature\" (its name)");
  Vec2 size = vec2Field(o, "size", Vec2());
  a->size = Size(size.x, size.y);
  a->frameRate = numberField(o, "frameRate", a->frameRate);
  if (a->frameRate <= 0 || a->frameRate > kFastestFrameRate)
    throw JsonFault("\"frameRate\" must be above 0 and at most " + std::to_string(int(kFastestFrameRate)));

  const Json& bones = requiredField(o, "bones");
  if (!bones.is_array() || bones.empty()) throw JsonFault("\"bones\" must be a non-empty list");
  if (bones.size() > kMostBones) throw JsonFault("\"bones\" lists more than " + std::to_string(kMostBones));
  for (size_t i = 0; i < bones.size(); ++i) {
    // The name is read ahead of the rest so that it can label the bone's context below. An entry
    // that is not an object counts as nameless and is reported by its position, counted from 1.
    std::string name = bones[i].is_object() ? stringField(bones[i], "name", "") : "";
    if (name.empty()) throw JsonFault("bone " + std::to_string(i + 1) + " has no \"name\"");
    if (a->boneIndex(name) >= 0) throw JsonFault("two bones are named " + inQuotes(name));
    inContext("bone " + inQuotes(name), [&] {
      BoneData bone = readBone(bones[i], *a);
      bone.name = name;
      a->bones.push_back(std::move(bone));
    });
  }

  const Json& movements = o.contains("movements") ? o["movements"] : Json::array();
  if (!movements.is_array()) throw JsonFault("\"movements\" must be a list");
  if (movements.size() > kMostMovements)
    throw JsonFault("\"movements\" lists more than " + std::to_string(kMostMovements));
  for (size_t i = 0; i < movements.size(); ++i) {
    std::string name = movements[i].is_object() ? stringField(movements[i], "name", "") : "";
    if (name.empty()) throw JsonFault("movement " + std::to_string(i + 1) + " has no \"name\"");
    if (a->findMovement(name)) throw JsonFault("two movements are named " + inQuotes(name));
    inContext("movement " + inQuotes(name), [&] {
      // All bones are in place by now, so a track may refer to any of them, whatever their order
      // in the file.
      MovementData movement = readMovement(movements[i], *a);
      movement.name = name;
      a->movements.push_back(std::move(movement));
    });
  }
  return a;
}

}  // namespace

// The pointer is set only when buildArmature returns, so a fault on the way leaves it null.
std::shared_ptr<const ArmatureData> loadArmatureData(const std::string& path) {
  std::shared_ptr<const ArmatureData> data;
  readJsonContent(path, [&](const Json& o) { data = buildArmature(o); });
  return data;
}

// Takes text already in memory through the same checks as loadArmatureData, with null again as the
// result of a fault.
std::shared_ptr<const ArmatureData> parseArmatureData(const std::string& json, const std::string& source) {
  std::shared_ptr<const ArmatureData> data;
  parseJsonContent(json, source, [&](const Json& o) { data = buildArmature(o); });
  return data;
}

}  // namespace engine
