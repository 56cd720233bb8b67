// artgen OUTPUT_DIR [--no-sheets]
// Draws every picture of the game into OUTPUT_DIR at its game path, writes
// artgen-manifest.txt (one path per line), artgen-map-levels.txt (level
// button spots on the map path) and the review contact sheets.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Preview.h"
#include "Scenery.h"

namespace fs = std::filesystem;
using artgen::Picture;

namespace {

// Called by several threads at once. Each call has its own canvas, and each failure checked here
// leaves as an exception carrying the path, which the worker collects.
void render(const Picture& p, const std::string& dir) {
  fs::path file = fs::path(dir) / p.path;
  std::error_code ec;
  // A folder that already exists is no error, so pictures that share one can each ask for it.
  fs::create_directories(file.parent_path(), ec);
  if (ec) throw std::runtime_error(file.parent_path().string() + ": cannot create folder (" + ec.message() + ")");
  artgen::Canvas canvas(p.width, p.height);
  p.draw(canvas.cr());
  // Cairo keeps the first error in the context and ignores later drawing, so one check after the
  // picture covers all of its calls.
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file.string() + ": drawing failed (" + cairo_status_to_string(cairo_status(canvas.cr())) +
                             ")");
  // The match is exact: any extension other than ".jpg" goes to the PNG writer.
  if (file.extension() == ".jpg")
    canvas.writeJpg(file.string());
  else
    canvas.writePng(file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen OUTPUT_DIR [--no-sheets]\n");
    return 2;
  }
  const std::string dir = argv[1];
  // The flag counts only as the second argument; other text there is ignored and the sheets are
  // drawn.
  const bool sheets = !(argc > 2 && std::string(argv[2]) == "--no-sheets");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    std::fprintf(stderr, "artgen: error: %s: cannot use as output folder (%s)\n", dir.c_str(),
                 ec ? ec.message().c_str() : "not a directory");
    return 1;
  }
  auto start = std::chrono::steady_clock::now();
  const std::vector<Picture> pictures = artgen::catalogue();

  // Hands out each index once. With 3 pictures and 2 threads, 0, 1 and 2 are drawn, then each
  // thread gets 3 or 4 and stops.
  std::atomic<size_t> next{0};
  std::mutex errorsLock;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i = next++; i < pictures.size(); i = next++) {
      // An exception leaving a thread function would end the program; caught here, it costs one
      // picture and the thread goes on.
      try {
        render(pictures[i], dir);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(errorsLock);
        errors.push_back(e.what());
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the count is unknown: 0 gives 1 thread, 8 gives 8, 64
  // gives 16.
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  for (unsigned i = 0; i < n; ++i) threads.emplace_back(worker);
  // After the joins no worker is left, so errors is read below without the lock.
  for (auto& t : threads) t.join();
  if (!errors.empty()) {
    // One line per distinct fault: a missing output folder fails every picture alike.
    std::set<std::string> distinct(errors.begin(), errors.end());
    for (const auto& e : distinct) std::fprintf(stderr, "artgen: error: %s\n", e.c_str());
    // Counts failed pictures, not the distinct texts printed above.
    std::fprintf(stderr, "artgen: %zu of %zu pictures were not written\n", errors.size(), pictures.size());
    return 1;
  }

  const std::string manifest = dir + "/artgen-manifest.txt";
  std::ofstream out(manifest);
  for (const Picture& p : pictures) out << p.path << '\n';
  out.close();
  // Closing flushes the buffer, so a failed last write shows only now; a failed open shows here
  // too.
  if (!out) {
    std::fprintf(stderr, "artgen: error: %s: cannot write manifest\n", manifest.c_str());
    return 1;
  }

  const std::string levels = dir + "/artgen-map-levels.txt";
  std::ofstream spots(levels);
  spots << "# level x y: level button centres on the map strip, origin bottom left\n";
  int level = 1;
  for (const artgen::Pt& p : artgen::mapLevelPositions()) spots << level++ << ' ' << p.x << ' ' << p.y << '\n';
  spots.close();
  if (!spots) {
    std::fprintf(stderr, "artgen: error: %s: cannot write level positions\n", levels.c_str());
    return 1;
  }

  int sheetCount = 0;
  if (sheets) {
    try {
      sheetCount = artgen::writeContactSheets(pictures, dir);
      artgen::writePreviews(dir);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: error: %s\n", e.what());
      return 1;
    }
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu pictures, %d contact sheets, %.2f s\n", pictures.size(), sheetCount, secs);
  return 0;
}
