/*
 * Forwards the engine's audio calls to functions in the page's script, after turning each game
 * name into a full path. A name that resolves to nothing never reaches a play call: music is
 * stopped instead, and an effect gets id 0. Effect ids are handed out here and passed along, so a
 * later stop names the same number the page was given.
 */
#include "engine/platform/web/WebAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

extern "C" {
// WebAudio.js
void drupelle_audio_attach();
void drupelle_audio_play_music(const char* file, int loop);
void drupelle_audio_stop_music();
void drupelle_audio_pause_music(int paused);
int drupelle_audio_music_playing();
void drupelle_audio_play_effect(unsigned id, const char* file, int loop, float pitch, float pan, float gain);
void drupelle_audio_stop_effect(unsigned id);
void drupelle_audio_stop_all_effects();
}

namespace engine {

WebAudioEngine::WebAudioEngine() { drupelle_audio_attach(); }

std::string WebAudioEngine::resolve(const std::string& path) {
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  // The insert succeeds just once per path, so a missing sound asked for again and again logs a
  // single line.
  if (full.empty() && missing_.insert(path).second) logError("sound file %s not found", path.c_str());
  return full;
}

bool WebAudioEngine::isBackgroundMusicPlaying() const { return drupelle_audio_music_playing() != 0; }
void WebAudioEngine::pauseBackgroundMusic() { drupelle_audio_pause_music(1); }
void WebAudioEngine::resumeBackgroundMusic() { drupelle_audio_pause_music(0); }

void WebAudioEngine::startMusic(const std::string& path, bool loop) {
  std::string full = resolve(path);
  if (full.empty()) {
    // Without this stop, the earlier track would play on after a request for a missing one.
    drupelle_audio_stop_music();
    return;
  }
  drupelle_audio_play_music(full.c_str(), loop ? 1 : 0);
}

void WebAudioEngine::stopMusic() { drupelle_audio_stop_music(); }

unsigned WebAudioEngine::startEffect(const EffectRequest& effect) {
  std::string full = resolve(effect.path);
  if (full.empty()) return 0;
  // Ids start at 1, which leaves 0 to mean that nothing was started.
  unsigned id = nextEffectId_++;
  drupelle_audio_play_effect(id, full.c_str(), effect.loop ? 1 : 0, effect.pitch, effect.pan, effect.gain);
  return id;
}

void WebAudioEngine::stopEffect(unsigned id) { drupelle_audio_stop_effect(id); }

void WebAudioEngine::stopAllEffects() { drupelle_audio_stop_all_effects(); }

}  // namespace engine
