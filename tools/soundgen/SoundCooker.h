#pragma once
// Renders one recipe, sets its level and writes the Ogg Vorbis file.
#include <filesystem>
#include <string>

#include "SoundTable.h"

namespace soundgen {

struct CookedSound {
  std::string path;  // relative to the assets directory
  double seconds = 0;
  float peakDb = 0;
  uintmax_t bytes = 0;
};

bool cookSound(const SoundRecipe& recipe, const std::filesystem::path& assetsDir, CookedSound& result,
               std::string& error);

}  // namespace soundgen
