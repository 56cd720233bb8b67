#include "SoundCooker.h"

#include <algorithm>

#include "Levels.h"
#include "VorbisWriter.h"

namespace soundgen {
namespace {

// Lossy coding can overshoot the input peak a little, so the ceiling sits
// below the -1 dBFS the files must respect.
constexpr float kPeakCeilingDb = -2.f;
constexpr float kEffectLoudnessDb = -13.f;
constexpr float kMusicRmsDb = -20.f;
constexpr float kJingleRmsDb = -17.f;
constexpr float kQuality = 0.3f;

}  // namespace

bool cookSound(const SoundRecipe& recipe, const std::filesystem::path& assetsDir, CookedSound& result,
               std::string& error) {
  result.path = cookedPath(recipe.gameName);
  const std::filesystem::path file = assetsDir / result.path;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = file.parent_path().string() + ": cannot create directory (" + ec.message() + ")";
    return false;
  }

  std::vector<const Mono*> channels;
  Mono mono;
  Stereo stereo;
  if (recipe.effect) {
    mono = recipe.effect();
    normaliseEffect(mono, kEffectLoudnessDb, kPeakCeilingDb);
    trimTail(mono);
    channels = {&mono};
    result.peakDb = gainToDb(peakOf(mono));
  } else {
    stereo = recipe.music();
    // A loop keeps its exact length; only one-shots lose their silent end.
    normaliseMusic(stereo, recipe.loops ? kMusicRmsDb : kJingleRmsDb, kPeakCeilingDb);
    channels = {&stereo.left, &stereo.right};
    result.peakDb = gainToDb(std::max(peakOf(stereo.left), peakOf(stereo.right)));
  }
  result.seconds = secondsAt(channels[0]->size());
  if (!writeOggVorbis(file.string(), channels, kQuality, recipe.gameName, error)) return false;
  result.bytes = std::filesystem::file_size(file, ec);
  return true;
}

}  // namespace soundgen
