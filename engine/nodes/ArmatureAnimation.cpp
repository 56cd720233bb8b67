/*
 * Advances one movement at a time and pushes its sampled pose into the armature. play() records
 * where the bones stand and resets two clocks: frame_ wraps with a loop, while playedFrames_ keeps
 * counting to drive the blend. update() reports a pending start, moves both clocks, applies the
 * pose and reports the end or each wrap. play() and stop() change generation_, which is how
 * update() learns after a callback that its movement is gone and must not be touched.
 */
#include "engine/nodes/ArmatureAnimation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/Armature.h"

namespace engine {
namespace {

// Frame times are sums of floats: within this of a whole frame counts as
// on it, so 10 updates at 1/60 s reach frame 10 of a 60 fps movement.
constexpr double kFrameSlack = 1e-4;

// Keeps rounding error from piling up across updates: 59.99995 becomes 60, while 59.9 stays as it
// is.
double snapToWholeFrame(double frame) {
  double whole = std::round(frame);
  return std::fabs(frame - whole) < kFrameSlack ? whole : frame;
}

BonePose poseOf(const Node* bone) {
  BonePose p;
  p.position = bone->getPosition();
  p.rotation = bone->getRotation();
  p.scaleX = bone->getScaleX();
  p.scaleY = bone->getScaleY();
  p.opacity = bone->getOpacity();
  return p;
}

// getCurrentMovementID returns a reference, so its empty answer needs an object that outlives the
// call.
const std::string kNoMovement;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data)
    : armature_(armature), data_(std::move(data)) {}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
  const MovementData* movement = data_->findMovement(name);
  if (!movement) {
    logError("Armature \"%s\": no movement named \"%s\"", data_->name.c_str(), name.c_str());
    return;
  }
  ++generation_;
  blendFrom_.clear();
  // Read from the nodes rather than from the old movement, so a play() in mid-blend starts from
  // the pose actually shown.
  for (const Node* bone : armature_->getBones()) blendFrom_.push_back(poseOf(bone));
  movement_ = movement;
  blendFrames_ = durationTo < 0 ? movement->blend : float(durationTo);
  loop_ = loop < 0 ? movement->loop : loop > 0;
  frame_ = 0;
  playedFrames_ = 0;
  playing_ = true;
  complete_ = false;
  startPending_ = true;
  applyPose();
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
  if (index < 0 || index >= getMovementCount()) {
    logError("Armature \"%s\": no movement number %d (it has %d)", data_->name.c_str(), index, getMovementCount());
    return;
  }
  play(data_->movements[size_t(index)].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
  ++generation_;
  movement_ = nullptr;
  playing_ = false;
  startPending_ = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const { return movement_ ? movement_->name : kNoMovement; }

bool ArmatureAnimation::notify(MovementEventType type) {
  if (!callback_) return true;
  unsigned before = generation_;
  std::string id = movement_->name;  // the callback may replace the movement
  callback_(armature_, type, id);
  return generation_ == before;
}

void ArmatureAnimation::update(float dt) {
  if (!playing_) return;
  if (startPending_) {
    startPending_ = false;
    if (!notify(START)) return;
  }
  double advance = double(dt) * data_->frameRate;
  playedFrames_ = snapToWholeFrame(playedFrames_ + advance);
  frame_ = snapToWholeFrame(frame_ + advance);
  const double length = movement_->frames;
  if (!loop_) {
    if (frame_ < length) {
      applyPose();
      return;
    }
    frame_ = length;
    applyPose();
    // Settled before the callback runs, so isComplete() is already true there and a play() made
    // inside it is not undone afterwards.
    playing_ = false;
    complete_ = true;
    notify(COMPLETE);
    return;
  }
  // One long update can wrap several times: with length 10, frame 25 goes to 15 and then 5, with
  // an event for each wrap.
  while (frame_ >= length) {
    frame_ = snapToWholeFrame(frame_ - length);
    applyPose();
    if (!notify(LOOP_COMPLETE)) return;
  }
  applyPose();
}

void ArmatureAnimation::applyPose() {
  std::vector<BonePose> pose = data_->poseAt(*movement_, float(frame_));
  // A blend of 0 frames fails the first test, so the division below never sees it. With 4 of 10
  // blend frames played, t is 0.4.
  if (playedFrames_ < blendFrames_ && blendFrom_.size() == pose.size()) {
    float t = float(playedFrames_ / blendFrames_);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = BonePose::lerp(blendFrom_[i], pose[i], t);
  }
  armature_->setPose(pose);
}

}  // namespace engine
