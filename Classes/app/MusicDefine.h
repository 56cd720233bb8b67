#pragma once
// Music and sound effects that honour the player's switches.
#include <string>

class MusicDefine {
 public:
  // Plays only with the sound switch on; pitch, pan and gain are ignored.
  static void playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                         float gain = 1.0f);
  // Starts `path` only with the music switch on and nothing playing yet.
  static void playBackgroundMusic(const std::string& path, bool loop);
  static void playGameBgMusic();
  // Turns the music switch over (and saves it); the music follows: `music`
  // starts looping when the switch turns on and nothing plays, and whatever
  // plays stops when it turns off. `music` may be null.
  static void switchBgmOn(const char* music);
  static void preLoadMusic() {}
};
