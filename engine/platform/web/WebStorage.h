#pragma once
// The writable directory kept in the browser's IndexedDB: mounted and read
// in once at start, before anything opens the settings store, then copied
// back after every committed save. Copies never overlap; a save during one
// is copied right after it. Whatever went wrong is one error line in the
// page's log; the game then still runs on what it has in memory.
#include <functional>
#include <string>

namespace engine {

class WebStorage {
 public:
  // Mounts `dir` and reads the saved files into it; `ready(ok)` is called
  // once that is done (on a later turn of the page's event loop).
  static void mount(const std::string& dir, std::function<void(bool ok)> ready);
  // Copies the directory's current files into the browser's storage.
  static void persist();
};

}  // namespace engine
