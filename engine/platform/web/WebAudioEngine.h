#pragma once
// Plays music and effects through the page's Web Audio. Browsers let a page
// sound only after the player touched it, so the audio starts on the first
// touch or key: music asked for before then starts at that moment, effects
// asked for before then are not heard. Files are decoded by the browser on
// first use and kept; a file that is missing logs one error line here, one
// that cannot be decoded one in the page's log, and then plays nothing.
// While the page is hidden the audio is suspended.
#include <string>
#include <unordered_set>

#include "engine/audio/AudioEngine.h"

namespace engine {

class WebAudioEngine : public AudioEngine {
 public:
  WebAudioEngine();

  // Music counts as playing from play until stop, or until a track played
  // once has ended.
  bool isBackgroundMusicPlaying() const override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;

 protected:
  void startMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  unsigned startEffect(const EffectRequest& effect) override;

 private:
  // The file behind a game name, or "" with one error line the first time.
  std::string resolve(const std::string& path);

  std::unordered_set<std::string> missing_;  // reported already
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
