#pragma once
// Decoded pictures keyed by the game path they were asked for. addImage
// decodes at once; addImageAsync decodes on one background worker and hands
// the result to the main thread at the start of a later frame, never inside
// the call, and always completes (with null when the file is missing or not
// a picture). Both share one cache. Main thread only, apart from the worker.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct DecodedImage;

class TextureCache {
 public:
  static TextureCache* getInstance();

  // Null (after one error line) when the file is missing or not a picture.
  Texture* addImage(const std::string& path);
  void addImageAsync(const std::string& path, std::function<void(Texture*)> callback);

  Texture* getTextureForKey(const std::string& key) const;
  // Puts `texture` under `key`, replacing whatever was there.
  void addTexture(Texture* texture, const std::string& key);
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  // Drops the pictures whose key starts with `prefix` (a folder, or one
  // file) and that nothing but the cache holds; a later use decodes them
  // again. Their memory goes back to the system at once. Returns how many
  // were dropped.
  size_t removeUnusedTextures(const std::string& prefix);
  size_t getTextureCount() const { return textures_.size(); }

  // Blocks until the worker has decoded everything asked so far and posted
  // the completions; they still arrive with the next frame.
  void waitForPendingLoads();
  // For platforms without threads (a browser page): later addImageAsync
  // calls wait for the loop to call decodePending() on the main thread;
  // completions still come at the start of a later frame. Off goes back to
  // the worker thread for later calls.
  void decodeOnMainThread(bool onMainThread);
  // Decodes waiting files for about `seconds` (at least one file, if any).
  void decodePending(double seconds);

  ~TextureCache();

  // The decoder behind addImageAsync (a thread, or the main thread).
  struct Worker;

 private:
  TextureCache();
  // Main thread: turns a decoded file into a cached texture (or logs why not).
  Texture* adoptDecoded(const std::string& path, DecodedImage& image);

  std::unordered_map<std::string, RefPtr<Texture>> textures_;
  // Each made on first use; both live as long as the process.
  std::unique_ptr<Worker> threadWorker_, mainThreadWorker_;
  bool onMainThread_ = false;
};

}  // namespace engine
