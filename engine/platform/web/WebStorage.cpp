/*
 * Hands mounting and saving to the page's script; the ready handler waits in one static slot,
 * because the script's callback carries nothing but a status.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

extern "C" {
// WebStorage.js
void drupelle_storage_mount(const char* dir, void (*ready)(int ok));
void drupelle_storage_persist();
}

namespace engine {
namespace {

std::function<void(bool)>& pendingReady() {
  static std::function<void(bool)> ready;
  return ready;
}

void onMounted(int ok) {
  std::function<void(bool)> ready = std::move(pendingReady());
  if (ready) ready(ok != 0);
}

}  // namespace

void WebStorage::mount(const std::string& dir, std::function<void(bool ok)> ready) {
  // Stored before the mount starts, so the callback finds it.
  pendingReady() = std::move(ready);
  drupelle_storage_mount(dir.c_str(), &onMounted);
}

void WebStorage::persist() { drupelle_storage_persist(); }

}  // namespace engine
