/*
 * Finds the bold font file by trying the caller's path, then fixed directories, then a walk of the
 * system font tree; an empty string means none was found.
 */
#include "FontLocator.h"

#include <filesystem>

namespace fontgen {

std::string locateBoldFont(const std::string& preferred) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A preferred path that is not a regular file gives an empty result, with no fallback to another
  // font.
  if (!preferred.empty()) return fs::is_regular_file(preferred, ec) ? preferred : std::string();
  const char* const dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                              "/usr/local/share/fonts"};
  for (const char* dir : dirs) {
    fs::path candidate = fs::path(dir) / "DejaVuSans-Bold.ttf";
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  // Some installs nest the family one level deeper.
  for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == "DejaVuSans-Bold.ttf") return it->path().string();
  }
  return {};
}

}  // namespace fontgen
