// soundgen: synthesises the game's sound effects and music as Ogg Vorbis.
//   soundgen --out ASSETS_DIR [--only GAME_NAME] [--verbose]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SoundCooker.h"
#include "SoundTable.h"

namespace {

// Returns the exit status, so callers can print and leave with one `return fail(...)`.
int fail(const std::string& message) {
  std::fprintf(stderr, "soundgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, only;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    // An option given last without its value fails the `i + 1 < argc` test and ends up in the
    // unknown argument branch.
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      outDir = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else if (std::strcmp(argv[i], "--verbose") == 0) {
      verbose = true;
    } else {
      return fail(std::string("unknown argument '") + argv[i] +
                  "' (usage: soundgen --out ASSETS_DIR [--only GAME_NAME] [--verbose])");
    }
  }
  if (outDir.empty()) return fail("missing --out ASSETS_DIR");

  // Holds pointers into the sound table, which must therefore stay in place until the manifest is
  // built.
  std::vector<const soundgen::SoundRecipe*> work;
  for (const soundgen::SoundRecipe& r : soundgen::soundTable()) {
    if (only.empty() || only == r.gameName) work.push_back(&r);
  }
  if (work.empty()) return fail(only + ": no such sound");

  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path assets(outDir);
  // Each recipe has its own slot at the same index as in `work`, so workers write without a lock.
  // Any reordering of `work` must happen before they start.
  std::vector<soundgen::CookedSound> cooked(work.size());
  std::vector<std::string> errors(work.size());
  // Workers take the next recipe as they finish; the long music pieces go
  // first so that no core is left with one at the end.
  std::stable_partition(work.begin(), work.end(), [](const soundgen::SoundRecipe* r) { return r->music != nullptr; });
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker; a worker stops once its index
    // is past the end.
    for (size_t i = next++; i < work.size(); i = next++) {
      // The result is not checked here, because a failed recipe leaves its message in `errors[i]`
      // for the loop after the join.
      soundgen::cookSound(*work[i], assets, cooked[i], errors[i]);
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, and then one thread runs. 8 cores
  // give 8 threads, 32 give 16.
  const unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  // Results may be read only after all workers have been joined.
  for (std::thread& t : pool) t.join();

  std::string manifest;
  uintmax_t bytes = 0;
  for (size_t i = 0; i < work.size(); ++i) {
    // The first error in work order ends the run before the manifest is written, though the other
    // sounds have been cooked by then.
    if (!errors[i].empty()) return fail(errors[i]);
    manifest += std::string(work[i]->gameName) + " " + cooked[i].path + "\n";
    bytes += cooked[i].bytes;
    if (verbose) {
      std::printf("%-36s %6.2f s %6.1f dBFS %7ju bytes\n", cooked[i].path.c_str(), cooked[i].seconds, cooked[i].peakDb,
                  cooked[i].bytes);
    }
  }
  // A run with --only knows just the chosen sound, and would replace the full manifest with that
  // one entry.
  if (only.empty()) {
    const std::string manifestPath = (assets / "soundgen-manifest.txt").string();
    std::ofstream(manifestPath) << manifest;
    if (!std::ifstream(manifestPath)) return fail(manifestPath + ": cannot write manifest");
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("soundgen: %zu sounds, %ju KiB in %.0f ms\n", work.size(), bytes / 1024, ms);
  return 0;
}
