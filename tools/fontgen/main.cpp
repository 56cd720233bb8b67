// fontgen: bakes the game's bitmap fonts from DejaVu Sans Bold.
//   fontgen --out ASSETS_DIR [--font TTF]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FontBaker.h"
#include "FontLocator.h"
#include "FontStyle.h"
#include "GlyphRenderer.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "fontgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, fontPath;
  for (int i = 1; i < argc; ++i) {
    // An option in last place has no value to take and falls through to the unknown argument
    // message.
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      outDir = argv[++i];
    } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      fontPath = argv[++i];
    } else {
      return fail(std::string("unknown argument '") + argv[i] + "' (usage: fontgen --out ASSETS_DIR [--font TTF])");
    }
  }
  if (outDir.empty()) return fail("missing --out ASSETS_DIR");

  // A --font path that is missing comes back empty instead of falling back to the system font.
  const std::string ttf = fontgen::locateBoldFont(fontPath);
  if (ttf.empty()) {
    return fail((fontPath.empty() ? std::string("DejaVuSans-Bold.ttf") : fontPath) +
                ": font not found (install fonts-dejavu-core)");
  }
  // Each font bakes on its own thread with its own FreeType instance.
  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path assets(outDir);
  const auto& catalogue = fontgen::fontCatalogue();
  // Both vectors get their full size before a thread starts, so slots never move and each worker
  // writes just to its own index without a lock.
  std::vector<fontgen::BakedFont> baked(catalogue.size());
  std::vector<std::string> errors(catalogue.size());
  std::vector<std::thread> workers;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    // i is copied because the loop changes it; the rest is shared by reference and outlives the
    // threads, which are joined below.
    workers.emplace_back([&, i] {
      auto renderer = fontgen::GlyphRenderer::open(ttf, errors[i]);
      if (!renderer) return;
      if (!fontgen::bakeFont(*renderer, catalogue[i], assets, baked[i], errors[i])) {
        errors[i] = "fonts/" + catalogue[i].name + ".fnt: " + errors[i];
      }
    });
  }
  for (std::thread& t : workers) t.join();
  std::string manifest;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    // Errors are read after every thread has ended, in catalogue order, and the first one stops
    // the run before the manifest is written.
    if (!errors[i].empty()) return fail(errors[i]);
    manifest += baked[i].fntPath + "\n" + baked[i].pagePath + "\n";
  }
  const std::string manifestPath = (assets / "fontgen-manifest.txt").string();
  // The temporary stream closes at the end of this statement.
  std::ofstream(manifestPath) << manifest;
  if (!std::ifstream(manifestPath)) return fail(manifestPath + ": cannot write manifest");

  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("fontgen: %zu fonts in %.0f ms\n", catalogue.size(), ms);
  return 0;
}
