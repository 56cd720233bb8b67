/*
 * Keeps the record of what the game asked for and passes each request on to the installed backend
 * through startMusic(), stopMusic() and startEffect().
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioEngine.h"

namespace engine {
namespace {
std::unique_ptr<AudioEngine>& instance() {
  static std::unique_ptr<AudioEngine> engine = std::make_unique<NullAudioEngine>();
  return engine;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() { return instance().get(); }

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
  // The previous engine is destroyed here, so pointers obtained earlier from getInstance() must
  // not be used afterwards.
  instance() = engine ? std::move(engine) : std::make_unique<NullAudioEngine>();
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  currentMusic_ = path;
  currentMusicLoops_ = loop;
  startMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
  currentMusic_.clear();
  currentMusicLoops_ = false;
  stopMusic();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  // Recorded before the backend tries it, so a request that ends up returning 0 is listed too.
  effects_.push_back({path, loop, pitch, pan, gain});
  return startEffect(effects_.back());
}

}  // namespace engine
