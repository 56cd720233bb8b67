#pragma once
// Music and sound effects that honour the player's switches. Stopping the
// music is left to callers, on the audio engine directly.
#include <string>

class MusicDefine {
 public:
  // Plays only with the sound switch on; pitch, pan and gain are ignored.
  static void playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                         float gain = 1.0f);
  // Starts `path` only with the music switch on and nothing playing yet.
  static void playBackgroundMusic(const std::string& path, bool loop);
  static void playGameBgMusic();
  static void preLoadMusic() {}
};
