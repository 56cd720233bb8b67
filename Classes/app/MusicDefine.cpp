/*
 * Each call asks DataHandle for the player's switch before it reaches the audio engine, so callers
 * need not check it themselves.
 */
#include "app/MusicDefine.h"

#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"

void MusicDefine::playEffect(const std::string& path, bool loop, float, float, float) {
  if (!DataHandle::getInstance()->getSoundOn()) return;
  engine::AudioEngine::getInstance()->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void MusicDefine::playBackgroundMusic(const std::string& path, bool loop) {
  if (!DataHandle::getInstance()->getBgmOn()) return;
  auto* audio = engine::AudioEngine::getInstance();
  // Music already playing is kept even if path names another track.
  if (audio->isBackgroundMusicPlaying()) return;
  audio->playBackgroundMusic(path, loop);
}

void MusicDefine::switchBgmOn(const char* music) {
  DataHandle* data = DataHandle::getInstance();
  // Turned over first, so getBgmOn() below reads the new state: from on it now gives false, and
  // the music stops.
  data->switchBgmOn();
  auto* audio = engine::AudioEngine::getInstance();
  if (!data->getBgmOn()) {
    audio->stopBackgroundMusic();
  } else if (music && *music && !audio->isBackgroundMusicPlaying()) {
    audio->playBackgroundMusic(music, true);
  }
}

void MusicDefine::playGameBgMusic() { playBackgroundMusic("music/game_background_snd_1.mp3", true); }
