#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Director.h"

namespace engine {

// One long-lived thread that decodes files in the order they were asked for.
// Only plain data (paths, pixel vectors) crosses threads; textures are made
// on the main thread, since their reference counts are not atomic.
struct TextureCache::Worker {
  struct Job {
    std::string path;      // the game path: cache key and callback identity
    std::string fullPath;  // resolved on the main thread (FileUtils is not thread-safe)
    std::function<void(Texture*)> callback;
  };

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Job> jobs;
  bool busy = false;
  std::thread thread;

  void start() {
    thread = std::thread([this] { run(); });
  }

  void push(Job job) {
    std::lock_guard<std::mutex> lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
  }

  void waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
  }

  void run() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return !jobs.empty(); });
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      auto image = std::make_shared<DecodedImage>(decodeImageFile(job.fullPath));
      // Everything is moved along, so the callback (and whatever it holds)
      // is destroyed on the main thread, never here.
      Director::getInstance()->performInMainThread(
          [path = std::move(job.path), image = std::move(image), callback = std::move(job.callback)] {
            Texture* texture = TextureCache::getInstance()->adoptDecoded(path, *image);
            if (callback) callback(texture);
          });
      {
        std::lock_guard<std::mutex> lock(mutex);
        busy = false;
        if (jobs.empty()) idle.notify_all();
      }
    }
  }
};

TextureCache* TextureCache::getInstance() {
  // Lives for the whole process, like the director: its worker never stops.
  static TextureCache* instance = new TextureCache();
  return instance;
}

TextureCache::TextureCache() {
#ifdef __GLIBC__
  // glibc raises its mmap threshold to the size of each large block freed,
  // so once a decoded picture has been freed the next ones are carved from
  // the heap of the thread that decodes them, which keeps their pages when
  // they die. A fixed threshold gives each large picture pages of its own,
  // returned with it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

TextureCache::~TextureCache() {
  if (worker_ && worker_->thread.joinable()) worker_->thread.detach();
}

Texture* TextureCache::adoptDecoded(const std::string& path, DecodedImage& image) {
  // A sync load (or another async one) may have cached the same path meanwhile.
  if (Texture* cached = getTextureForKey(path)) return cached;
  if (!image.ok()) {
    logError("TextureCache: cannot decode '%s': %s", path.c_str(), image.error.c_str());
    return nullptr;
  }
  RefPtr<Texture> texture = Texture::createWithPixels(image.width, image.height, std::move(image.rgba), path);
  if (!texture) {
    logError("TextureCache: cannot decode '%s': empty picture", path.c_str());
    return nullptr;
  }
  textures_[path] = texture;
  return texture.get();
}

Texture* TextureCache::addImage(const std::string& path) {
  if (Texture* cached = getTextureForKey(path)) return cached;
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) {
    logError("TextureCache: cannot load '%s': file not found", path.c_str());
    return nullptr;
  }
  DecodedImage image = decodeImageFile(fullPath);
  return adoptDecoded(path, image);
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> callback) {
  Director* director = Director::getInstance();
  if (Texture* cached = getTextureForKey(path)) {
    RefPtr<Texture> keep(cached);
    director->performInMainThread([keep, callback] {
      if (callback) callback(keep.get());
    });
    return;
  }
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) {
    director->performInMainThread([path, callback] {
      logError("TextureCache: cannot load '%s': file not found", path.c_str());
      if (callback) callback(nullptr);
    });
    return;
  }
  if (!worker_) {
    worker_ = std::make_unique<Worker>();
    worker_->start();
  }
  worker_->push(Worker::Job{path, fullPath, std::move(callback)});
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
  if (!texture) return;
  textures_[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

size_t TextureCache::removeUnusedTextures(const std::string& prefix) {
  size_t dropped = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.compare(0, prefix.size(), prefix) == 0 && it->second->getReferenceCount() == 1) {
      it = textures_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
#ifdef __GLIBC__
  // What still lay in the decoding thread's heap (small pictures, the
  // decoder's leftovers) keeps its freed pages; give them back.
  if (dropped > 0) malloc_trim(0);
#endif
  return dropped;
}

void TextureCache::waitForPendingLoads() {
  if (worker_) worker_->waitUntilIdle();
}

}  // namespace engine
