#pragma once
// Plays nothing, but keeps the state a real backend would report: music
// counts as playing from play until stop (a track asked to play once never
// ends here), so "start music only when none plays" behaves as on the
// desktop. Effects get fresh ids. Headless runs and --mute use it.
#include <set>

#include "engine/audio/AudioEngine.h"

namespace engine {

class NullAudioEngine : public AudioEngine {
 public:
  bool isBackgroundMusicPlaying() const override { return playing_; }
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  void stopEffect(unsigned id) override { loopingEffects_.erase(id); }
  void stopAllEffects() override { loopingEffects_.clear(); }
  // Looping effects started and not stopped yet (tests check stop logic).
  size_t getLoopingEffectCount() const { return loopingEffects_.size(); }

 protected:
  void startMusic(const std::string&, bool) override { playing_ = true; }
  void stopMusic() override { playing_ = false; }
  unsigned startEffect(const EffectRequest& effect) override {
    unsigned id = nextId_++;
    if (effect.loop) loopingEffects_.insert(id);
    return id;
  }

 private:
  bool playing_ = false;
  unsigned nextId_ = 1;
  std::set<unsigned> loopingEffects_;
};

}  // namespace engine
