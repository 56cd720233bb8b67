/*
 * Drives SDL_mixer, with one music track at a time and effects spread over a fixed set of
 * channels. Names are resolved to files, and decoded effects are cached by the game's name.
 * Failures are remembered too, so that a bad file is not tried again at each request. A table of
 * effect ids by channel links the ids given to callers to the channels that stopEffect() halts.
 */
#include "engine/audio/sdl/MixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {
constexpr int kChannels = 16;
}

std::unique_ptr<MixerAudioEngine> MixerAudioEngine::create() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logError("no audio: %s", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logError("no audio device: %s", Mix_GetError());
    // Undoes the earlier steps in reverse, since no engine exists yet whose destructor would do
    // it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerAudioEngine> engine(new MixerAudioEngine());
  // The index is the channel number, and 0 means that no effect is recorded there.
  engine->effectOnChannel_.assign(kChannels, 0);
  return engine;
}

MixerAudioEngine::~MixerAudioEngine() {
  // Playback stops before the music and chunks are freed, because the mixer reads from them while
  // they play. The device is closed only after that.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& entry : chunks_)
    if (entry.second) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioEngine::resolve(const std::string& path) {
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) logError("sound file %s not found", path.c_str());
  return full;
}

bool MixerAudioEngine::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() != 0; }
void MixerAudioEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }
void MixerAudioEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

void MixerAudioEngine::startMusic(const std::string& path, bool loop) {
  // Leaves music_ null, so a null further down means that this load failed. It comes before the
  // check for failed tracks, so asking for a bad track still silences the old one.
  stopMusic();
  if (failedMusic_.count(path)) return;
  std::string full = resolve(path);
  if (!full.empty()) {
    // By content, not by name: a cooked stand-in keeps whatever name it got.
    if (SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb")) music_ = Mix_LoadMUS_RW(file, 1);
    if (!music_) logError("cannot decode music %s: %s", path.c_str(), Mix_GetError());
  }
  if (!music_) {
    failedMusic_.insert(path);
    return;
  }
  // A failure here does not enter failedMusic_: the file was decoded, so a later request tries it
  // again.
  if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) logError("cannot play music %s: %s", path.c_str(), Mix_GetError());
}

void MixerAudioEngine::stopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

Mix_Chunk* MixerAudioEngine::chunkFor(const std::string& path) {
  auto found = chunks_.find(path);
  // The entry may hold null for a sound that failed before, which returns without a second log
  // line.
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  std::string full = resolve(path);
  if (!full.empty()) {
    // We close the file ourselves: the mixer forgets to when it cannot decode it.
    if (SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb")) {
      chunk = Mix_LoadWAV_RW(file, 0);
      SDL_RWclose(file);
    }
    if (!chunk) logError("cannot decode sound %s: %s", path.c_str(), Mix_GetError());
  }
  chunks_[path] = chunk;
  return chunk;
}

unsigned MixerAudioEngine::startEffect(const EffectRequest& effect) {
  Mix_Chunk* chunk = chunkFor(effect.path);
  if (!chunk) return 0;
  // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
  // once.
  int channel = Mix_PlayChannel(-1, chunk, effect.loop ? -1 : 0);
  if (channel < 0 || channel >= int(effectOnChannel_.size())) return 0;  // all channels busy
  float pan = std::clamp(effect.pan, -1.0f, 1.0f);
  // Panning only lowers the far side: pan 0.5 gives left 127 and right 255, and pan 0 leaves both
  // at 255.
  auto left = Uint8(255 * std::min(1.0f, 1.0f - pan));
  auto right = Uint8(255 * std::min(1.0f, 1.0f + pan));
  Mix_SetPanning(channel, left, right);
  // The volume stays with the channel after a sound ends, so it is set for each effect, even at
  // full gain.
  Mix_Volume(channel, int(MIX_MAX_VOLUME * std::clamp(effect.gain, 0.0f, 1.0f)));
  unsigned id = nextEffectId_++;
  // Replaces the id of the sound that used this channel before, so a late stopEffect() with that
  // old id cannot cut off the new sound.
  effectOnChannel_[channel] = id;
  return id;
}

void MixerAudioEngine::stopEffect(unsigned id) {
  // Without this check the search would match the first channel with no recorded effect.
  if (id == 0) return;
  auto channel = std::find(effectOnChannel_.begin(), effectOnChannel_.end(), id);
  if (channel == effectOnChannel_.end()) return;
  Mix_HaltChannel(int(channel - effectOnChannel_.begin()));
  *channel = 0;
}

void MixerAudioEngine::stopAllEffects() {
  Mix_HaltChannel(-1);
  std::fill(effectOnChannel_.begin(), effectOnChannel_.end(), 0u);
}

}  // namespace engine
