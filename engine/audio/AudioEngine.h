#pragma once
// Background music and sound effects. Every backend remembers what the game
// asked for (tests and the state dump read it, whatever the backend), then
// plays it its own way. Paths are the game's names ("music/btn.mp3"); a
// backend resolves them. A missing file logs one error and plays nothing.
// Main thread only.
#include <deque>
#include <memory>
#include <string>

namespace engine {

struct EffectRequest {
  std::string path;
  bool loop = false;
  float pitch = 1, pan = 0, gain = 1;
};

class AudioEngine {
 public:
  // Never null: a NullAudioEngine until setInstance() installs another.
  static AudioEngine* getInstance();
  // Takes ownership; null goes back to a fresh NullAudioEngine.
  static void setInstance(std::unique_ptr<AudioEngine> engine);

  virtual ~AudioEngine() = default;

  void playBackgroundMusic(const std::string& path, bool loop);
  void stopBackgroundMusic();
  virtual bool isBackgroundMusicPlaying() const = 0;
  // For the loops' background hooks; the game itself keeps music running.
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;

  // Returns an id for stopEffect; 0 when nothing could be played.
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;

  // The track last started and not stopped since ("" when none).
  const std::string& getCurrentMusic() const { return currentMusic_; }
  bool isCurrentMusicLooping() const { return currentMusicLoops_; }
  // Every effect asked for, oldest first (grows until cleared). Kept in
  // chunks: a long session's record grows without ever being copied whole,
  // which as one array cost a frame a copy of every sound played so far.
  const std::deque<EffectRequest>& getEffectRequests() const { return effects_; }
  void clearRequests() { effects_.clear(); }

 protected:
  virtual void startMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual unsigned startEffect(const EffectRequest& effect) = 0;

 private:
  std::string currentMusic_;
  bool currentMusicLoops_ = false;
  std::deque<EffectRequest> effects_;
};

}  // namespace engine
