#pragma once
// Plays an armature's movements and reports their progress. A movement's
// frame advances by dt × the armature's frame rate on every update of the
// armature. Events, each delivered from update():
//   START          on the first update after play();
//   LOOP_COMPLETE  each time a looping movement wraps (frame = its length);
//   COMPLETE       once, on the update a non-looping movement reaches its
//                  last frame; the pose then holds that frame.
// A callback may play another movement; the old one then reports nothing
// more.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ArmatureData.h"

namespace engine {

class Armature;

// The values are the game's (it compares COMPLETE with 1).
enum MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation {
 public:
  using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string& movementId)>;

  // `armature` owns the animation and outlives it.
  ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data);

  // durationTo: frames to ease over from the current pose, -1 = the
  // movement's own "blend". loop: 0 = once, 1 = loop, -1 = the movement's
  // own. An unknown name logs one error line and changes nothing.
  void play(const std::string& movement, int durationTo = -1, int loop = -1);
  void playWithIndex(int index, int durationTo = -1, int loop = -1);
  // Freezes the pose; no more events.
  void stop();

  // The movement last played, "" before any and after stop().
  const std::string& getCurrentMovementID() const;
  bool isPlaying() const { return playing_; }
  // A non-looping movement reached its end.
  bool isComplete() const { return complete_; }
  float getCurrentFrame() const { return float(frame_); }
  int getMovementCount() const { return int(data_->movements.size()); }

  void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

  // Called by the armature each frame.
  void update(float dt);

 private:
  void applyPose();
  // False when the callback started or stopped a movement meanwhile.
  bool notify(MovementEventType type);

  Armature* armature_;  // non-owning: the owner
  std::shared_ptr<const ArmatureData> data_;
  const MovementData* movement_ = nullptr;
  MovementEventCallback callback_;
  std::vector<BonePose> blendFrom_;
  double frame_ = 0;         // within the movement, wraps when looping
  double playedFrames_ = 0;  // since play(), for the blend
  float blendFrames_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool complete_ = false;
  bool startPending_ = false;
  unsigned generation_ = 0;  // bumped by play and stop
};

}  // namespace engine
