#pragma once
// Every sound the game asks for, by the name it uses, and how to make it.
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

struct SoundRecipe {
  const char* gameName;  // e.g. "music/btn.mp3"
  // Exactly one is set: a mono effect, or stereo music.
  Mono (*effect)();
  Stereo (*music)();
  bool loops;  // music that repeats seamlessly
};

const std::vector<SoundRecipe>& soundTable();

// Where the cooked file goes: the game name with ".ogg" for its extension.
std::string cookedPath(const std::string& gameName);

}  // namespace soundgen
