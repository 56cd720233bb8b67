#pragma once
// Plays music and effects through SDL_mixer (OGG, MP3, WAV). Names are
// resolved through FileUtils, so a missing ".mp3" finds its cooked ".ogg".
// A file that is missing or cannot be decoded logs one error line the
// first time and then plays nothing. Effects keep their decoded chunks for
// the life of the engine. SDL_mixer has no pitch control: pitch is ignored.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudioEngine : public AudioEngine {
 public:
  // Opens the default audio device; null with one error line when there is
  // none (the caller then keeps the null engine).
  static std::unique_ptr<MixerAudioEngine> create();
  ~MixerAudioEngine() override;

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
  MixerAudioEngine() = default;
  // The file behind a game name, or "" with one error line.
  static std::string resolve(const std::string& path);
  Mix_Chunk* chunkFor(const std::string& path);

  _Mix_Music* music_ = nullptr;
  std::unordered_set<std::string> failedMusic_;         // reported already
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: failed, reported
  std::vector<unsigned> effectOnChannel_;               // the id each channel plays
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
